#pragma once

#include "model/records/PlanRecords.h"
#include "platform/Event.h"
#include "platform/ProgramThread.h"

#include <QString>

#include <functional>
#include <memory>

// Runs a scheme's items in a loop on a thread of its own: a scene item has the cubes of the scene's wall load the
// scene, a delay item waits its time. Pausing takes effect after the item in progress; stopping at once, since
// every wait also watches the stop event.
class CKOLMPlanRunner {
public:
    // itemStarted is called on the runner's thread with the position (from 0) of each item as it starts, and
    // sceneLoaded after each scene load with the status line of what the cubes did, as a recall tells it. The
    // scheme must not change while the runner lives.
    CKOLMPlanRunner(std::shared_ptr<const PLAN_RESOURCE> scheme, std::function<void(int position)> itemStarted,
        std::function<void(const QString& line)> sceneLoaded);
    ~CKOLMPlanRunner();
    CKOLMPlanRunner(const CKOLMPlanRunner&) = delete;
    CKOLMPlanRunner& operator=(const CKOLMPlanRunner&) = delete;

    // Runs when paused or not yet started, pauses when running; true when it runs now. A scheme without items
    // never runs.
    bool ToggleRun();
    // Ends the run and waits for the thread.
    void Stop();

private:
    void Run();
    // Waits while paused; false when stopped.
    bool WaitForRun();
    void RunItem(const PLAN_STEP& item);

    std::shared_ptr<const PLAN_RESOURCE> scheme_;
    std::function<void(int)> itemStarted_;
    std::function<void(const QString&)> sceneLoaded_;
    CEvent stop_{true, false};
    CEvent run_{true, false};
    CProgramThread thread_;
};
