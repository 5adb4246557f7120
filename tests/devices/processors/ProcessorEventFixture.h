#pragma once

#include "core/logs/AlarmEventReport.h"
#include "core/server/SnapshotSeam.h"
#include "devices/processors/ProSdkMsg.h"
#include "devices/processors/ProcessorEventHandlers.h"
#include "devices/processors/RecordingEventWalls.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The journal lines of a wall handler on W1 and W2 for "P1".
std::vector<std::string> OnBothWalls(const std::string& handler);
// An event message about "D7" with the display text "text".
CProEventMsg Event(uint32_t kind);

// The event rows over recording walls (installed, "P1" held by "W1" then "W2"), report hooks and a snapshot
// manager waiting for "P1" that all write into the walls' journal: "report event <device> <record's device
// text>", "report warning <device> <record's description>", "snapshot restored".
class ProcessorEventTest : public testing::Test {
protected:
    ProcessorEventTest();
    ~ProcessorEventTest() override;

    // Runs the row of the code, which must exist.
    void Dispatch(uint32_t code, const std::string& device, CProSdkMsg& event);
    std::vector<std::string> Journal() { return walls->journal->Lines(); }

    class CJournalSnapshot : public CSnapshotSeam {
    public:
        CJournalSnapshot(const std::string& path, std::shared_ptr<CRecordingEventWalls::CJournal> journal);

    protected:
        void StartRequestServer() override;

    private:
        std::shared_ptr<CRecordingEventWalls::CJournal> journal_;
    };

    TempDir folder;
    std::shared_ptr<CRecordingEventWalls> walls = std::make_shared<CRecordingEventWalls>();
    CJournalSnapshot snapshot{folder.File("snapshot.xml"), walls->journal};
    PROCESSOR_EVENT_MAP handlers;
};
