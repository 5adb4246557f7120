/*
 * Sets up the event-handler fixture. The constructor makes "W1" and then "W2" hold "P1", installs
 * the recording walls, points the alarm report hooks at the walls' journal, and fills the
 * code-to-handler map with the journaling snapshot seam. As a result, walls, reports and restores
 * land in one ordered journal. The destructor uninstalls the walls and hooks, so no global state
 * leaks into the next test.
 */
#include "devices/processors/ProcessorEventFixture.h"

namespace {

// The hooks get their source as an untyped pointer, and this reads it as the std::string device
// name. A source of any other type must never reach the hooks.
const std::string& Device(const void* source)
{
    return *static_cast<const std::string*>(source);
}

} // namespace

ProcessorEventTest::CJournalSnapshot::CJournalSnapshot(const std::string& path,
                                                       std::shared_ptr<CRecordingEventWalls::CJournal> journal)
    : CSnapshotSeam(path, {"P1"}), journal_(std::move(journal))
{
    // Something to restore, so the restore runs when "P1" is ready.
    Snapshot().window.emplace_back();
}

void ProcessorEventTest::CJournalSnapshot::StartRequestServer()
{
    // Each time the seam reaches this step, a line goes into the same journal, placed between the
    // wall and report lines.
    journal_->Add("snapshot restored");
}

ProcessorEventTest::ProcessorEventTest()
{
    walls->Hold("P1", {"W1", "W2"});
    InstallProcessorEventWalls(walls);
    const std::shared_ptr<CRecordingEventWalls::CJournal> journal = walls->journal;
    // The lambdas hold their own copy of the journal's shared_ptr, so they do not depend on the
    // fixture's member order. Each returns 0.
    CAlarmEventReport::GetInstance().SetHooks(
        [journal](const void* source, const WARN_INFO* warn) {
            journal->Add("report warning " + Device(source) + " " + warn->MsgDescb);
            return 0;
        },
        [journal](const void* source, const EVENT_INFO* event) {
            journal->Add("report event " + Device(source) + " " + event->DeviceName);
            return 0;
        });
    FillProcessorEventHandlers(handlers, snapshot);
}

ProcessorEventTest::~ProcessorEventTest()
{
    InstallProcessorEventWalls(nullptr);
    CAlarmEventReport::GetInstance().SetHooks(nullptr, nullptr);
}

void ProcessorEventTest::Dispatch(uint32_t code, const std::string& device, CProSdkMsg& event)
{
    // An ASSERT in a helper returns only from Dispatch, not from the test. The failing code is
    // streamed into the message.
    ASSERT_TRUE(handlers.contains(code)) << code;
    handlers.at(code)(device, event);
}

std::vector<std::string> OnBothWalls(const std::string& handler)
{
    // For "X" this gives {"W1 X P1 shared", "W2 X P1 shared"}, in the order the constructor set up
    // the holders.
    return {"W1 " + handler + " P1 shared", "W2 " + handler + " P1 shared"};
}

CProEventMsg Event(uint32_t kind)
{
    CProEventMsg event;
    event.event.DeviceName = "D7";
    event.event.MsgDescb = "text";
    event.kind = kind;
    return event;
}
