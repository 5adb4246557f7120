/*
 * Tests for CNDecollatorResourceTable: a decoder's layout is a list of output ports, each with a
 * grid size and windows keyed by input, stored in NDECOLLATOR and NDECOLLATOR_WINDOW. The tests
 * check the round trip, update and delete. They also check that incomplete rows are skipped on
 * read, that repeats on one port collapse, and that a refused window row undoes the whole decoder.
 */
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/NDecollatorResourceTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The parameters put outport first, while the DECOLLATOR_OUTPUT initializer takes rows, columns,
// outport, windows in that order.
DECOLLATOR_OUTPUT Port(int outport, int rows, int columns, std::list<DECOLLATOR_WINDOW> windows)
{
    return DECOLLATOR_OUTPUT{rows, columns, outport, std::move(windows)};
}

NDECOLLATOR_RESOURCE Decoder(std::list<DECOLLATOR_OUTPUT> layout)
{
    NDECOLLATOR_RESOURCE decoder;
    decoder.oid = "KOLM_NDECOLLATOR.1";
    decoder.type = RT_NDECOLLATOR;
    decoder.name = "Decoder";
    decoder.decollator = std::move(layout);
    return decoder;
}

class DecoderTable : public ResourceDbTest {
protected:
    RESULT_STATUS Insert(const NDECOLLATOR_RESOURCE& decoder)
    {
        return InsertResource(decoders, db, ADMIN, "KOLM_NDECOLLATOR.ROOT.ID", decoder);
    }
    std::list<DECOLLATOR_OUTPUT> ReadLayout()
    {
        const auto read = ReadDetailed<NDECOLLATOR_RESOURCE>(decoders, db, "KOLM_NDECOLLATOR.1");
        return read ? read->decollator : std::list<DECOLLATOR_OUTPUT>{};
    }
    RAW_ROWS Layout() const { return RawTables({"NDECOLLATOR", "NDECOLLATOR_WINDOW"}); }

    CNDecollatorResourceTable decoders;
};

TEST_F(DecoderTable, EachOutputPortReadsBackWithItsOwnWindows)
{
    const std::list<DECOLLATOR_OUTPUT> layout = {Port(2, 1, 1, {{7, WND_RECT{0, 0, 1920, 1080}}}),
        Port(1, 2, 2, {{3, WND_RECT{0, 0, 960, 540}}})};
    ASSERT_EQ(Insert(Decoder(layout)), ResDbStatus(RESDB_OK));
    // Ports come back ordered by port number: port 1 first, although port 2 was written first.
    EXPECT_THAT(ReadLayout(), ElementsAre(layout.back(), layout.front()));

    // The update replaces the whole layout with one windowless port, and the delete then leaves no
    // layout rows.
    NDECOLLATOR_RESOURCE changed = Decoder({Port(1, 3, 3, {})});
    EXPECT_EQ(UpdateResource(decoders, db, changed), ResDbStatus(RESDB_OK));
    EXPECT_THAT(ReadLayout(), ElementsAre(changed.decollator.front()));
    EXPECT_EQ(DeleteResource(decoders, db, ADMIN, changed).status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(Layout(), IsEmpty());
}

TEST_F(DecoderTable, UnsetGridsAndWindowsAreNotRead)
{
    ASSERT_EQ(Insert(Decoder({Port(1, 1, 2, {{1, WND_RECT{0, 0, 10, 10}}, {2, WND_RECT{-1, 0, 10, 10}}})})),
        ResDbStatus(RESDB_OK));
    Exec("INSERT INTO NDECOLLATOR VALUES ('KOLM_NDECOLLATOR.1', NULL, 2, 5);");
    Exec("INSERT INTO NDECOLLATOR_WINDOW VALUES ('KOLM_NDECOLLATOR.1', 5, 1, 0, 0, 10, 10);");
    Exec("INSERT INTO NDECOLLATOR_WINDOW VALUES ('KOLM_NDECOLLATOR.1', 1, 3, 0, NULL, 10, 10);");

    // Only port 1 with input 1 is expected. The window at left -1 is not read, and neither are the
    // rows added by hand, each of which has a NULL or points at a grid that is not read.
    EXPECT_THAT(ReadLayout(), ElementsAre(Port(1, 1, 2, {{1, WND_RECT{0, 0, 10, 10}}})));
}

// Port 1 is given twice and input 4 twice on it. The read shows one port 1 with the later grid
// (3x3), the later rectangle for input 4, and input 5.
TEST_F(DecoderTable, AnInputShownTwiceOnOnePortIsStoredOnce)
{
    ASSERT_EQ(Insert(Decoder({Port(1, 2, 2, {{4, WND_RECT{0, 0, 10, 10}}, {4, WND_RECT{20, 20, 30, 30}}}),
                  Port(1, 3, 3, {{5, WND_RECT{1, 1, 5, 5}}})})),
        ResDbStatus(RESDB_OK));
    EXPECT_THAT(ReadLayout(), ElementsAre(Port(1, 3, 3, {{4, WND_RECT{20, 20, 30, 30}}, {5, WND_RECT{1, 1, 5, 5}}})));
}

TEST_F(DecoderTable, AFailingLayoutRowUndoesTheDecoder)
{
    // Refusing the input 9 window row makes the insert fail; no decoder row or layout row remains.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON NDECOLLATOR_WINDOW WHEN NEW.INPORT = 9 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    CapturedDebugOutput output;
    EXPECT_EQ(Insert(Decoder({Port(1, 1, 1, {{9, WND_RECT{0, 0, 1, 1}}})})), ResDbStatus(RESDB_FAILED));
    EXPECT_THAT(Raw("SELECT * FROM KOLM_NDECOLLATOR;"), IsEmpty());
    EXPECT_THAT(Layout(), IsEmpty());
}

} // namespace
