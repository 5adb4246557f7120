/*
 * Runs a scheme's items in an endless loop on its own thread, paused and resumed through a run
 * event and ended through a stop event. ToggleRun starts the thread on first use and flips the run
 * event. Before each item, the loop waits for run or stop, reports the item's position, loads a
 * scene item onto the wall, then waits the item's time, and a stop during that wait ends the
 * thread. Stop, also called by the destructor, clears run, sets stop and joins.
 */
#include "gui/dialogs/schemes/KOLMPlanRunner.h"

#include "gui/dialogs/editors/SceneCommands.h"
#include "platform/Clock.h"

namespace {

constexpr std::chrono::milliseconds kAfterScene{5};

} // namespace

CKOLMPlanRunner::CKOLMPlanRunner(std::shared_ptr<const PLAN_RESOURCE> scheme,
    std::function<void(int position)> itemStarted, std::function<void(const QString& line)> sceneLoaded)
    : scheme_(std::move(scheme)), itemStarted_(std::move(itemStarted)), sceneLoaded_(std::move(sceneLoaded))
{
}

CKOLMPlanRunner::~CKOLMPlanRunner()
{
    Stop();
}

bool CKOLMPlanRunner::ToggleRun()
{
    if (!scheme_ || scheme_->sequence.empty())
        return false;
    if (!thread_.joinable())
        thread_ = CProgramThread([this] { Run(); });
    // Only this thread sets and resets the run event, so a poll tells its state.
    if (run_.Wait(0)) {
        run_.Reset();
        return false;
    }
    run_.Set();
    return true;
}

void CKOLMPlanRunner::Stop()
{
    run_.Reset();
    stop_.Set();
    if (thread_.joinable())
        thread_.join();
}

bool CKOLMPlanRunner::WaitForRun()
{
    // Index 1 is the run event, so the loop continues only while run is set; the stop event, at
    // index 0, ends it.
    return CEvent::WaitForMultiple({&stop_, &run_}, false, INFINITE_WAIT) == 1;
}

void CKOLMPlanRunner::Run()
{
    const std::list<PLAN_STEP>& items = scheme_->sequence;
    int position = 0;
    auto item = items.begin();
    while (WaitForRun()) {
        itemStarted_(position);
        RunItem(*item);
        // Stored as int; a delay item holds up to 0xFFFFFFFF ms.
        const std::chrono::milliseconds wait = item->action == PLAN_ACTION_APPLY_MODE
            ? kAfterScene
            : std::chrono::milliseconds(static_cast<uint32_t>(item->milliseconds));
        // A pause takes effect only between items, since this wait watches the stop event alone.
        if (GetClock().WaitForEvent(stop_, wait))
            return;
        ++position;
        if (++item == items.end()) {
            item = items.begin();
            position = 0;
        }
    }
}

void CKOLMPlanRunner::RunItem(const PLAN_STEP& item)
{
    if (item.action != PLAN_ACTION_APPLY_MODE)
        return;
    if (const std::shared_ptr<MODE_RESOURCE> scene = ReadScene(item.id))
        sceneLoaded_(SceneLoadLine(*scene, LoadSceneOnWall(*scene)));
}
