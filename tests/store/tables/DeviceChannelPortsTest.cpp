/*
 * Tests the channel-port storage shared by device tables, through CMatrixResourceTable and the
 * static CZOLTDeviceResourceTable read and write functions. Each input channel is stored as one
 * INCHANNELPORT row per headwater, and outputs as OUTCHANNELPORT rows tagged with a channel type.
 * Reads group these rows back into channels. Many rows are written with plain SQL so that the read
 * rules meet NULL or -1 channels, unknown type names and rows that disagree. Brief records carry
 * summaries: row counts and a single signal type for the inputs, or 255 when they differ.
 */
#include "support/DeviceChannels.h"
#include "store/ResourceDbFixture.h"
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/MatrixResourceTable.h"
#include "store/rows/ResDbStatus.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Signal-type numbers matching the names: ARGB/ reads as 5 and DRGB/ as 6.
constexpr int ARGB = 5;
constexpr int DRGB = 6;

class DeviceChannelPorts : public ResourceDbTest {
protected:
    // A matrix row written with plain SQL, so that its channel rows can be anything.
    void AddMatrixRow(const std::string& oid, const std::string& extra = "NULL")
    {
        // extra goes into the SQL unquoted, so callers pass a quoted literal or NULL.
        Exec("INSERT INTO KOLM_MATRIX (OID, NAME, MODEL, EXTRA) VALUES ('" + oid + "', 'name of " + oid + "', 'm', "
            + extra + ");");
    }
    // Rows given as the values after OID: CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT, DESC,
    // OUTPUTCOUNT for inputs; CHANNEL, OUTPUT, AVAILABLEINPUT, CHANNEL_TYPE for outputs.
    void AddInputRows(const std::string& oid, const std::vector<std::string>& rows)
    {
        for (const std::string& values : rows)
            Exec("INSERT INTO INCHANNELPORT VALUES ('" + oid + "', " + values + ");");
    }
    void AddOutputRows(const std::string& oid, const std::vector<std::string>& rows)
    {
        for (const std::string& values : rows)
            Exec("INSERT INTO OUTCHANNELPORT VALUES ('" + oid + "', " + values + ");");
    }
    // The brief records of all matrices, by identifier.
    std::map<std::string, std::shared_ptr<ZOLT_DEVICE_RESOURCE>> BriefMatrices()
    {
        ZOLT_RESOURCE_LIST list;
        EXPECT_EQ(matrices.ListAll(db, ADMIN, false, list), ResDbStatus(RESDB_OK));
        std::map<std::string, std::shared_ptr<ZOLT_DEVICE_RESOURCE>> byId;
        for (const ZOLT_RESOURCE_PTR& record : list)
            byId[record->oid] = std::dynamic_pointer_cast<ZOLT_DEVICE_RESOURCE>(record);
        return byId;
    }

    CMatrixResourceTable matrices;
};

TEST_F(DeviceChannelPorts, AnInputFedByTwoHeadwatersIsTwoRowsAndOneChannel)
{
    MATRIX_RESOURCE matrix;
    matrix.oid = "KOLM_MATRIX.m";
    matrix.type = RT_MATRIX;
    matrix.name = "Main switch";
    // Channel 1 fed by a signal and by channel 3 of another matrix, with description "feed" and
    // output count 2.
    matrix.inport = {Input(1, {DRGB}, {{"KOLM_SIGNAL.a", RT_SIGNAL, 0}, {"KOLM_MATRIX.b", RT_MATRIX, 3}}, "feed", 2)};
    ASSERT_EQ(InsertResource(matrices, db, ADMIN, "KOLM_MATRIX.ROOT.ID", matrix), ResDbStatus(RESDB_OK));

    // Descending HEADWATER_TYPE puts the signal row first; each row repeats channel, types,
    // description and count.
    EXPECT_THAT(Raw("SELECT CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT, DESC, OUTPUTCOUNT "
                    "FROM INCHANNELPORT ORDER BY HEADWATER_TYPE DESC;"),
        ElementsAre(ElementsAre("1", "KOLM_SIGNAL.a", "KOLM_SIGNAL", "0", "DRGB/", "feed", "2"),
            ElementsAre("1", "KOLM_MATRIX.b", "KOLM_MATRIX", "3", "DRGB/", "feed", "2")));

    const auto read = ReadDetailed<MATRIX_RESOURCE>(matrices, db, "KOLM_MATRIX.m");
    ASSERT_TRUE(read);
    // The two rows group back into one channel that holds both headwaters in row order.
    EXPECT_EQ(Describe(read->inport), "1 [6] 'feed' x2 <KOLM_SIGNAL.a 3:0> <KOLM_MATRIX.b 4097:3>");
    EXPECT_EQ(read->inportcount, 1);
    // The detailed count is channels (1) while the brief count is rows (2).
    EXPECT_EQ(BriefMatrices().at("KOLM_MATRIX.m")->inportcount, 2);
}

TEST_F(DeviceChannelPorts, TheBriefSummaryNamesTheInputsSignalType)
{
    struct SummaryCase {
        const char* oid;
        std::vector<std::string> outputs;
        int expected;
    };
    // Inputs disagreeing, or one text naming two types, summarize as 255; all DRGB as DRGB; no
    // inputs or an empty text as 0.
    const SummaryCase cases[] = {
        {"KOLM_MATRIX.one-text-two-types", {"ARGB/DRGB/"}, 255},
        {"KOLM_MATRIX.all-drgb", {"DRGB/", "DRGB/"}, DRGB},
        {"KOLM_MATRIX.two-texts", {"ARGB/", "DRGB/"}, 255},
        {"KOLM_MATRIX.no-inputs", {}, 0},
        {"KOLM_MATRIX.empty-text", {""}, 0},
    };
    for (const SummaryCase& summary : cases) {
        AddMatrixRow(summary.oid);
        int channel = 0;
        for (const std::string& output : summary.outputs)
            AddInputRows(summary.oid, {std::to_string(++channel) + ", NULL, NULL, -1, '" + output + "', '', 1"});
    }
    AddOutputRows("KOLM_MATRIX.all-drgb", {"1, 'DRGB/', '', 'NORMAL'", "1, 'DRGB/', '', 'Signal'"});

    const auto brief = BriefMatrices();
    for (const SummaryCase& summary : cases) {
        const auto& record = brief.at(summary.oid);
        ASSERT_TRUE(record) << summary.oid;
        EXPECT_EQ(record->output, summary.expected) << summary.oid;
        EXPECT_EQ(record->inportcount, static_cast<int>(summary.outputs.size())) << summary.oid;
    }
    // The brief output count counts both rows even though only one is NORMAL.
    EXPECT_EQ(brief.at("KOLM_MATRIX.all-drgb")->outportcount, 2);
}

TEST_F(DeviceChannelPorts, StoredRowsReadBackByTheReadRules)
{
    struct ReadCase {
        const char* what;
        std::vector<std::string> inputRows;
        std::vector<std::string> outputRows;
        std::string inputs;
        std::string outputs;
    };
    // Channels NULL and -1 are dropped; an output's NULL channel reads -1; NULL headwater channel
    // reads 0 and NULL count 1; headwater types ignore case, and a row with an unknown type loses
    // its headwater but still sets description and count; a channel's first row gives its types
    // and its last the description and count; only outputs typed exactly NORMAL land in outport.
    const ReadCase cases[] = {
        {"channels NULL and -1 are no inputs",
            {"NULL, NULL, NULL, -1, 'ARGB/', '', 1", "-1, NULL, NULL, -1, 'ARGB/', '', 1",
                "2, NULL, NULL, -1, 'DRGB/', 'two', 1"},
            {}, "2 [6] 'two' x1", ""},
        {"an output without channel number", {}, {"NULL, 'ARGB/', '1/2/', 'NORMAL'", "3, 'ARGB/', '1/2/', 'NORMAL'"}, "",
            "-1 [] from {} | 3 [5] from {1 2}"},
        {"NULL output count and headwater channel", {"1, 'KOLM_SIGNAL.a', 'KOLM_SIGNAL', NULL, 'VIDEO/', 'd', NULL"}, {},
            "1 [1] 'd' x1 <KOLM_SIGNAL.a 3:0>", ""},
        {"an unknown headwater type still sets description and count",
            {"1, 'KOLM_SIGNAL.a', 'kolm_signal', 4, 'VIDEO/', 'first', 2",
                "1, 'KOLM_SIGNAL.b', 'NO_SUCH_TABLE', 5, 'VIDEO/', 'last', 7"},
            {}, "1 [1] 'last' x7 <KOLM_SIGNAL.a 3:4>", ""},
        {"the first row of a channel gives its types, the last its description",
            {"1, 'KOLM_SIGNAL.a', 'KOLM_SIGNAL', 0, 'ARGB/', 'first', 1",
                "1, 'KOLM_SIGNAL.b', 'KOLM_SIGNAL', 0, 'DRGB/HDMI/', 'last', 3"},
            {}, "1 [5] 'last' x3 <KOLM_SIGNAL.a 3:0> <KOLM_SIGNAL.b 3:0>", ""},
        {"outputs of another type are not NORMAL outputs", {}, {"1, 'ARGB/', '', 'Signal'", "2, 'ARGB/', '', 'normal'"},
            "", "2 [5] from {}"},
    };
    // Each case gets a fresh oid so rows of different cases never mix.
    int device = 0;
    for (const ReadCase& rule : cases) {
        const std::string oid = "KOLM_MATRIX." + std::to_string(++device);
        AddMatrixRow(oid);
        AddInputRows(oid, rule.inputRows);
        AddOutputRows(oid, rule.outputRows);
        const auto read = ReadDetailed<MATRIX_RESOURCE>(matrices, db, oid);
        ASSERT_TRUE(read) << rule.what;
        EXPECT_EQ(Describe(read->inport), rule.inputs) << rule.what;
        EXPECT_EQ(Describe(read->outport), rule.outputs) << rule.what;
    }
}

TEST_F(DeviceChannelPorts, AnExtraColumnThatIsNoDocumentReadsAsNoParameters)
{
    // NULL, empty, non-XML and truncated EXTRA all read as no parameters while the other columns
    // still read.
    for (const char* extra : {"NULL", "''", "'not xml'", "'<VResource version=\"1\"><VData'"}) {
        Exec("DELETE FROM KOLM_MATRIX;");
        AddMatrixRow("KOLM_MATRIX.x", extra);
        const auto read = ReadDetailed<MATRIX_RESOURCE>(matrices, db, "KOLM_MATRIX.x");
        ASSERT_TRUE(read) << extra;
        EXPECT_TRUE(read->extra.empty()) << extra;
        EXPECT_EQ(read->model, "m") << extra;
    }
}

TEST_F(DeviceChannelPorts, ChannelArraysWriteTheirListColumns)
{
    // Input 1 has two types and no headwater; input 2 has no types and the same headwater twice.
    std::vector<SPATH_INPUT_DYNAMIC> inputs
        = {Input(1, {ARGB, DRGB}), Input(2, {}, {{"KOLM_SIGNAL.a", RT_SIGNAL, 0}, {"KOLM_SIGNAL.a", RT_SIGNAL, 0}})};
    CZOLTDeviceResourceTable::WriteInputChannels(db, "KOLM_MATRIX.w", inputs);
    CZOLTDeviceResourceTable::WriteOutputChannels(
        db, "KOLM_MATRIX.w", "Window", {Output(4, {ARGB}, {1, 2, 5}), Output(4, {DRGB}, {9}), Output(5, {})});

    // A channel with no headwater is still one row, with NULL headwater and channel -1; the
    // repeated headwater ends up as one row, and an empty type set writes an empty text.
    EXPECT_THAT(Raw("SELECT CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT FROM INCHANNELPORT "
                    "ORDER BY CHANNEL;"),
        ElementsAre(ElementsAre("1", "<null>", "<null>", "-1", "ARGB/DRGB/"),
            ElementsAre("2", "KOLM_SIGNAL.a", "KOLM_SIGNAL", "0", "")));
    // Both outputs on channel 4 are written but only the later one remains, and every row takes
    // the given channel type.
    EXPECT_THAT(Raw("SELECT CHANNEL, OUTPUT, AVAILABLEINPUT, CHANNEL_TYPE FROM OUTCHANNELPORT ORDER BY CHANNEL;"),
        ElementsAre(ElementsAre("4", "DRGB/", "9/", "Window"), ElementsAre("5", "", "", "Window")));

    std::vector<SPATH_INPUT_DYNAMIC> read;
    int signalType = -1;
    CZOLTDeviceResourceTable::ReadInputChannels(db, "KOLM_MATRIX.w", read, signalType);
    EXPECT_EQ(Describe(read), "1 [5 6] '' x1 | 2 [] '' x1 <KOLM_SIGNAL.a 3:0>");
    // The channels read back include one with two types, so the summary is 255.
    EXPECT_EQ(signalType, 255);
}

} // namespace
