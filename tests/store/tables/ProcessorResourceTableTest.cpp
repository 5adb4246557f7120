/*
 * Exercises CProcessorResourceTable against the fixture database by inserting a fully populated
 * processor, then reading, listing, modifying and deleting it, directly and through its group.
 * Results are checked as raw rows in KOLM_PROCESSOR, BHPROCESSOR_SIGBORADS, INCHANNELPORT and
 * OUTCHANNELPORT. The ProcessorTable fixture wraps the table in Insert and Read helpers built on
 * the shared TableCalls functions. RowsOf gathers every row keyed by one OID, so a refused or
 * failed write can be compared with a snapshot taken before it. Cases that expect errors run under
 * CapturedDebugOutput.
 */
#include "support/DeviceChannels.h"
#include "store/ResourceDbFixture.h"
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/GroupResourceTable.h"
#include "store/tables/ProcessorResourceTable.h"
#include "store/rows/ResDbStatus.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Group that Insert uses by default, and the group the modify test expects an update of an unknown
// OID to create in.
constexpr const char* PROCESSOR_ROOT = "KOLM_PROCESSOR.ROOT.ID";

SIGNAL_BOARD Board(const std::string& ip, int x, int y, unsigned slot, unsigned channel)
{
    return SIGNAL_BOARD{ip, GRID_INDEX{x, y}, slot, channel};
}

// Sets every stored field: two display boards, one backup board, two collect IPs, one input and
// two outputs. softversion gets a value only so the round trip can show it comes back empty.
PROCESSOR_RESOURCE Processor(const std::string& oid, const std::string& name)
{
    PROCESSOR_RESOURCE processor;
    processor.oid = oid;
    processor.type = RT_PROCESSOR;
    processor.name = name;
    processor.model = "VP-4000";
    processor.ctrlstring = "tcp://10.0.0.7:5000";
    processor.commversion = "2.1";
    processor.softversion = "not stored";
    processor.row = 2;
    processor.column = 3;
    processor.unitwidth = 1920;
    processor.unitheight = 1080;
    processor.beginindex = GRID_INDEX{1, 0};
    processor.endindex = GRID_INDEX{3, 1};
    processor.display = {Board("10.0.1.1", 0, 0, 1, 2), Board("10.0.1.2", 1, 0, 1, 3)};
    processor.displaybackup = {Board("10.0.2.1", 0, 0, 4, 1)};
    processor.collect = {"10.0.3.1", "10.0.3.2"};
    processor.inport = {Input(1, {6}, {{"KOLM_SIGNAL.a", RT_SIGNAL, 0}})};
    processor.outport = {Output(1, {6}, {1}), Output(2, {6}, {1})};
    return processor;
}

class ProcessorTable : public ResourceDbTest {
protected:
    // Inserts as ADMIN under the given group and returns only the status.
    RESULT_STATUS Insert(const ZOLT_RESOURCE& processor, const std::string& group = PROCESSOR_ROOT)
    {
        return InsertResource(processors, db, ADMIN, group, processor);
    }
    // Tests assert the returned pointer is non-null before they read fields from it.
    std::shared_ptr<PROCESSOR_RESOURCE> Read(const std::string& oid)
    {
        return ReadDetailed<PROCESSOR_RESOURCE>(processors, db, oid);
    }
    // Every row of a processor: its own, its boards and its channels.
    RAW_ROWS RowsOf(const std::string& oid) const
    {
        // All four tables are filtered on the same OID column, so the result covers the processor
        // row, its board rows and both channel-port tables. The OID goes into the condition as a
        // quoted literal.
        return RawTables({"KOLM_PROCESSOR", "BHPROCESSOR_SIGBORADS", "INCHANNELPORT", "OUTCHANNELPORT"},
            "OID = '" + oid + "'");
    }

    CProcessorResourceTable processors;
};

TEST_F(ProcessorTable, EachBoardListReadsBackOnlyItsOwnRows)
{
    const PROCESSOR_RESOURCE written = Processor("KOLM_PROCESSOR.1", "Left");
    ASSERT_EQ(Insert(written), ResDbStatus(RESDB_OK));
    // Collect boards become BORAD_TYPE 'COLLECT' rows holding only the IP, so SLOT reads as <null>
    // and CHANNEL, X and Y as -1.
    EXPECT_THAT(Raw("SELECT IP, SLOT, CHANNEL, X, Y FROM BHPROCESSOR_SIGBORADS WHERE BORAD_TYPE = 'COLLECT' ORDER BY IP;"),
        ElementsAre(ElementsAre("10.0.3.1", "<null>", "-1", "-1", "-1"),
            ElementsAre("10.0.3.2", "<null>", "-1", "-1", "-1")));
    // Clearing BEGIN_X outside the table shows that a NULL column reads back as 0. The written
    // beginindex {1, 0} returns as {0, 0}, while the untouched endindex matches.
    Exec("UPDATE KOLM_PROCESSOR SET BEGIN_X = NULL;");

    const auto read = Read("KOLM_PROCESSOR.1");
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->name, read->model, read->ctrlstring, read->commversion),
        std::tie(written.name, written.model, written.ctrlstring, written.commversion));
    EXPECT_EQ(std::tie(read->row, read->column, read->unitwidth, read->unitheight), std::tuple(2, 3, 1920, 1080));
    EXPECT_EQ(read->beginindex, (GRID_INDEX{0, 0}));
    EXPECT_EQ(read->endindex, written.endindex);
    // softversion was written as "not stored" but reads back empty.
    EXPECT_EQ(read->softversion, "");
    // Boards may come back in any order, hence the unordered matchers.
    EXPECT_THAT(read->display, testing::UnorderedElementsAreArray(written.display));
    EXPECT_THAT(read->displaybackup, ElementsAre(written.displaybackup.front()));
    EXPECT_THAT(read->collect, testing::UnorderedElementsAre("10.0.3.1", "10.0.3.2"));
    EXPECT_EQ(Describe(read->inport), Describe(written.inport));
    EXPECT_EQ(Describe(read->outport), Describe(written.outport));

    ZOLT_RESOURCE_LIST brief;
    // This listing returns exactly BASE_PROCESSOR_RESOURCE, not the derived type, yet it still
    // fills the display and collect board lists.
    ASSERT_EQ(processors.ListAll(db, ADMIN, false, brief), ResDbStatus(RESDB_OK));
    ASSERT_EQ(brief.size(), 1u);
    EXPECT_EQ(typeid(*brief.front()), typeid(BASE_PROCESSOR_RESOURCE));
    const auto& plain = dynamic_cast<const BASE_PROCESSOR_RESOURCE&>(*brief.front());
    EXPECT_EQ(plain.display.size(), 2u);
    EXPECT_EQ(plain.collect.size(), 2u);
}

TEST_F(ProcessorTable, AddingNeverReplacesAnotherProcessor)
{
    ASSERT_EQ(Insert(Processor("KOLM_PROCESSOR.1", "P")), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = RowsOf("KOLM_PROCESSOR.1");

    CapturedDebugOutput output;
    // A second processor with a new OID but the same name is refused.
    const RESULT_STATUS sameName = Insert(Processor("KOLM_PROCESSOR.2", "P"));
    EXPECT_EQ(sameName, ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_EQ(sameName.Value(), 1125904201814018u);
    // OID uniqueness ignores case, so 'kolm_processor.1' collides with 'KOLM_PROCESSOR.1'.
    EXPECT_EQ(Insert(Processor("kolm_processor.1", "Q")), ResDbStatus(RESDB_OID_NOT_UNIQUE));
    // Neither refusal touches the existing rows or leaves partial rows for KOLM_PROCESSOR.2.
    EXPECT_EQ(RowsOf("KOLM_PROCESSOR.1"), before);
    EXPECT_THAT(RowsOf("KOLM_PROCESSOR.2"), IsEmpty());
}

TEST_F(ProcessorTable, AModifyRewritesInPlaceOrCreatesInTheRootGroup)
{
    PROCESSOR_RESOURCE processor = Processor("KOLM_PROCESSOR.1", "Left");
    // Uses a non-root group so the update can show that it keeps that group.
    ASSERT_EQ(Insert(processor, "KOLM_GROUP.hall"), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Insert(Processor("KOLM_PROCESSOR.2", "Right")), ResDbStatus(RESDB_OK));

    processor.name = "Left renamed";
    // Drops one display board and every collect IP. Afterwards only the NORMAL and DISP_BAK board
    // types remain, so the board rows follow the new record.
    processor.display.pop_back();
    processor.collect.clear();
    UPDATE_RESULT result = UpdateResourceInGroup(processors, db, processor);
    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(result.group, "KOLM_GROUP.hall");
    EXPECT_THAT(Raw("SELECT NAME, GROUPID FROM KOLM_PROCESSOR WHERE OID = 'KOLM_PROCESSOR.1';"),
        ElementsAre(ElementsAre("Left renamed", "KOLM_GROUP.hall")));
    EXPECT_THAT(RawValues("SELECT BORAD_TYPE FROM BHPROCESSOR_SIGBORADS WHERE OID = 'KOLM_PROCESSOR.1' ORDER BY 1;"),
        ElementsAre("DISP_BAK", "NORMAL"));

    // Updating an OID that does not exist creates it in PROCESSOR_ROOT and reports that group.
    result = UpdateResourceInGroup(processors, db, Processor("KOLM_PROCESSOR.new", "New"));
    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(result.group, PROCESSOR_ROOT);
    EXPECT_THAT(RawValues("SELECT GROUPID FROM KOLM_PROCESSOR WHERE OID = 'KOLM_PROCESSOR.new';"),
        ElementsAre(PROCESSOR_ROOT));

    CapturedDebugOutput output;
    const RAW_ROWS right = RowsOf("KOLM_PROCESSOR.2");
    // Renaming the new processor to "Right", the name KOLM_PROCESSOR.2 holds, is refused, and
    // KOLM_PROCESSOR.2's rows stay unchanged.
    EXPECT_EQ(UpdateResource(processors, db, Processor("KOLM_PROCESSOR.new", "Right")), ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_EQ(RowsOf("KOLM_PROCESSOR.2"), right);
}

TEST_F(ProcessorTable, DeletingHandsBackTheStoredProcessorAndLeavesNoRows)
{
    ASSERT_EQ(Insert(Processor("KOLM_PROCESSOR.1", "Left")), ResDbStatus(RESDB_OK));
    // These hand-inserted rows, an output port 9 and a board of type 'OTHER', check that deletion
    // removes every row for the OID.
    Exec("INSERT INTO OUTCHANNELPORT VALUES ('KOLM_PROCESSOR.1', 9, 'DRGB/', '', 'Window');");
    Exec("INSERT INTO BHPROCESSOR_SIGBORADS (OID, IP, BORAD_TYPE) VALUES ('KOLM_PROCESSOR.1', '10.0.9.9', 'OTHER');");

    const DELETE_RESULT result
        = DeleteResource(processors, db, ADMIN, ZOLT_RESOURCE("KOLM_PROCESSOR.1", RT_PROCESSOR, ""));
    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(RowsOf("KOLM_PROCESSOR.1"), IsEmpty());
    // furtherDeleted holds the processor as stored before deletion. Its outport count is still 2
    // even with the extra port row added above.
    ASSERT_EQ(result.furtherDeleted.size(), 1u);
    const auto stored = std::dynamic_pointer_cast<PROCESSOR_RESOURCE>(result.furtherDeleted.front());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Left");
    EXPECT_EQ(stored->display.size(), 2u);
    EXPECT_EQ(stored->outport.size(), 2u);
}

TEST_F(ProcessorTable, AFailingBoardRowLeavesTheProcessorAsItWas)
{
    PROCESSOR_RESOURCE processor = Processor("KOLM_PROCESSOR.1", "Left");
    ASSERT_EQ(Insert(processor), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = RowsOf("KOLM_PROCESSOR.1");
    // The trigger aborts any board insert whose IP is 'bad', so the update below fails while
    // writing boards. The snapshot comparison shows that the rename and the cleared inputs were
    // undone as well.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON BHPROCESSOR_SIGBORADS WHEN NEW.IP = 'bad' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    CapturedDebugOutput output;
    processor.name = "Renamed";
    processor.inport.clear();
    processor.collect.push_back("bad");
    EXPECT_EQ(UpdateResource(processors, db, processor), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(RowsOf("KOLM_PROCESSOR.1"), before);
    // A plain ZOLT_DEVICE_RESOURCE is not a processor record, so Update reports RESDB_NOT_CHANGED
    // and does not fail.
    EXPECT_EQ(UpdateResource(processors, db, ZOLT_DEVICE_RESOURCE()), ResDbStatus(RESDB_NOT_CHANGED));
}

TEST_F(ProcessorTable, AGroupDeletionListsEachProcessorOnceAsStored)
{
    // The group row is created by hand with LEAF 'KOLM_PROCESSOR', which marks its members as
    // processors.
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) "
         "VALUES ('KOLM_GROUP.hall', 'Hall', 'KOLM_PROCESSOR', 'KOLM_PROCESSOR.ROOT.ID');");
    ASSERT_EQ(Insert(Processor("KOLM_PROCESSOR.1", "Left"), "KOLM_GROUP.hall"), ResDbStatus(RESDB_OK));

    CGroupResourceTable groups;
    // Deleting the group through CGroupResourceTable also removes its processor and reports it
    // once, as a full PROCESSOR_RESOURCE.
    const DELETE_RESULT result = DeleteResource(groups, db, ADMIN, ZOLT_RESOURCE("KOLM_GROUP.hall", RT_GROUP, ""));
    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    ASSERT_EQ(result.furtherDeleted.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PROCESSOR_RESOURCE>(result.furtherDeleted.front()));
    EXPECT_THAT(RowsOf("KOLM_PROCESSOR.1"), IsEmpty());
}

} // namespace
