#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

// An action due at a second of the day. Nothing in the program fires the actions yet: their lists are built
// and replaced, and an action runs only when Execute is called.
class TimeAction {
public:
    TimeAction(uint32_t dueTime, std::string actionText) : time(dueTime), text(std::move(actionText)) {}
    virtual ~TimeAction() = default;
    virtual void Execute() {}

    uint32_t time;
    std::string text;
};

// Screen protection of the wall whose id is the text: starts its protection thread when the SDK holds the wall.
class ScreenProtect : public TimeAction {
public:
    using TimeAction::TimeAction;
    void Execute() override;
};

// Loading the show mode whose id is the text on all cubes of every wall with LCD cubes; results are dropped.
class AutoShowMode : public TimeAction {
public:
    using TimeAction::TimeAction;
    void Execute() override;
};

using TIME_ACTION_LIST = std::list<std::unique_ptr<TimeAction>>;

TIME_ACTION_LIST& ScreenProtectActions();
TIME_ACTION_LIST& ShowModeActions();

// When the notice of a protection starting at that second of the day is due: the notice period earlier,
// within the same day or the day before.
uint32_t ScreenProtectActionTime(uint32_t startTime, int32_t advanceNofiyTime);

// Appends one action per start time (ascending) of every wall (in wall-id order) whose protection is not
// forbidden. The list is not cleared first.
void RebuildScreenProtectActions();
