/*
 * Checks the vocabulary's name tables against fixed expectations. kTables gives each table's row
 * count, its default name and value for misses, and a code the table lacks. From it the tests
 * check that every row's name maps back to its code in any ASCII case and that misses return the
 * defaults. Other tests check that chosen rows keep their exact names and that the named lookup
 * helpers read the right tables.
 */
#include "model/vocabulary/ProtocolVocabulary.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"

#include <gtest/gtest.h>

namespace {

// One row of expectations per table, and table is a function returning a reference to that table.
struct TableCase {
    const char* label;
    const CEnumNameMap& (*table)();
    size_t rows;
    const char* defaultName;
    uint32_t defaultValue;
    uint32_t codeNotInTable;
};

// Counts must change along with the tables, and codeNotInTable must stay absent from its table, or
// the defaults test fails.
const TableCase kTables[] = {
    {"resource types", ResourceTypeTable, 28, "RT_NOTSUPPORTED", 0, 0x100D},
    {"root identifiers", ResourceRootIdTable, 26, "RT_NOTSUPPORTED", 0, RT_DVR},
    {"signal types", SignalTypeTable, 20, "UNKNOWN", 0, 10},
    {"window types", WindowTypeTable, 8, "WT_NONE", 0, 8},
    {"plan actions", PlanActionTable, 5, "None", 0, 5},
    {"weekdays", WeekdayTable, 7, "", 0, 7},
    {"booleans", BoolTable, 2, "", 0, 2},
    {"request codes", RequestCodeTable, 125, "COMMAND_UNKNOWN", 0, 0x6426},
    {"message codes", MessageCodeTable, 34, "MESSAGE_NONE", 0, 0x10000},
    {"PTZ commands", PtzCommandTable, 18, "PTZ_NONE", 0, 18},
};

} // namespace

TEST(Vocabulary, EveryTableHasItsRowCountAndEveryRowRoundTripsInAnyLetterCase)
{
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.label);
        const CEnumNameMap& table = c.table();
        EXPECT_EQ(table.RowCount(), c.rows);
        // Going from code to name and back also requires names to be unique within a table,
        // because a repeated name can map back to only one code.
        for (const uint32_t code : table.Values()) {
            const std::string name = table.GetName(code);
            SCOPED_TRACE(name);
            EXPECT_EQ(table.GetValue(name), code);
            // Lower and upper case forms must give the same code, so name lookup ignores ASCII
            // case.
            EXPECT_EQ(table.GetValue(ToLowerAscii(name)), code);
            EXPECT_EQ(table.GetValue(ToUpperAscii(name)), code);
        }
    }
}

TEST(Vocabulary, UnknownCodesAndNamesAnswerTheTableDefaults)
{
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.label);
        const CEnumNameMap& table = c.table();
        EXPECT_EQ(table.GetName(c.codeNotInTable), c.defaultName);
        // 0xFFFFFFFF is expected to be absent from every table.
        EXPECT_EQ(table.GetName(0xFFFFFFFF), c.defaultName);
        EXPECT_EQ(table.GetValue("NO_SUCH_NAME"), c.defaultValue);
        // An empty name must match no row and gives the default value.
        EXPECT_EQ(table.GetValue(""), c.defaultValue);
    }
}

TEST(Vocabulary, RowsKeepTheirExactNames)
{
    struct Row {
        const CEnumNameMap& (*table)();
        uint32_t code;
        const char* name;
    };
    const Row rows[] = {
        {ResourceTypeTable, RT_NOTSUPPORTED, "RT_NOTSUPPORTED"},
        {ResourceTypeTable, RT_VWALL, "KOLM_VWALL"},
        {ResourceTypeTable, RT_MDEVICE_LAYOUT, "KOLM_MDEVICE_LAYOUT"},
        {ResourceTypeTable, RT_THIRDRESOURCESERVER, "KOLM_THIRDRESOURCESERVER"},
        {ResourceTypeTable, RT_UNITLOOP, "KOLM_UNITLOOP"},
        {ResourceTypeTable, RT_BHPROCNDECOLLATOR, "KOLM_BHPROCNDECOLLATOR"},
        {ResourceRootIdTable, RT_GROUP, "KOLM_GROUP.ROOT.ID"},
        {ResourceRootIdTable, RT_UNITNDECOLLATOR, "KOLM_UNITNDECOLLATOR.ROOT.ID"},
        {SignalTypeTable, 4, "YPbPr"},
        {SignalTypeTable, 9, "Dual-Link"},
        {SignalTypeTable, 22, "Quarter-Pic"},
        {SignalTypeTable, 255, "MIX"},
        {WindowTypeTable, 7, "WT_PREVIEW"},
        {PlanActionTable, 4, "ApplyMode"},
        {WeekdayTable, 0, "Sun"},
        {WeekdayTable, 6, "Sat"},
        {RequestCodeTable, 0x1, "COMMAND_KEEP_LIFE"},
        {RequestCodeTable, 0xA001, "COMMAD_GETRES_BYSPATH"},
        {RequestCodeTable, 0x6416, "COMMAND_LED_RECVCARD_PICUTRE_TEST_PROPERY_GET"},
        {RequestCodeTable, 0x6704, "COMMAND_LED_LOOP_OPTION"},
        {MessageCodeTable, 0x10104, "MESSAGE_MOVE_RESOURCE"},
        {MessageCodeTable, 0x20004, "LED_MSG_RECVCARD_OPTIONVALUE_CHANGE"},
        {PtzCommandTable, 17, "PTZ_FAN_PWRON"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.table().GetName(row.code), row.name);
    }
}

TEST(Vocabulary, NamedLookUpsUseTheirTables)
{
    // Name lookup ignores case, and an unknown name gives 0.
    EXPECT_EQ(GetResourceTypeByName("kolm_signal"), static_cast<uint32_t>(RT_SIGNAL));
    EXPECT_EQ(GetResourceTypeByName("KOLM_NOTHING"), 0u);
    // Codes the root-id table lacks give its default name, while RT_NOTSUPPORTED gives its own row
    // with the .ROOT.ID ending.
    EXPECT_EQ(GetResourceRootIdName(RT_DVR), "RT_NOTSUPPORTED");
    EXPECT_EQ(GetResourceRootIdName(RT_BHPROCNDECOLLATOR), "RT_NOTSUPPORTED");
    EXPECT_EQ(GetResourceRootIdName(RT_NOTSUPPORTED), "RT_NOTSUPPORTED.ROOT.ID");
    EXPECT_EQ(GetResourceRootIdName(RT_SIGNAL), "KOLM_SIGNAL.ROOT.ID");
    EXPECT_EQ(GetSignalTypeName(10), "UNKNOWN");
    EXPECT_EQ(GetSignalTypeName(7), "HDMI");
    // hdmi-4k is a row worth 128, while HDMI-8K is not a row and gives 0.
    EXPECT_EQ(GetSignalTypeByName("hdmi-4k"), 128u);
    EXPECT_EQ(GetSignalTypeByName("HDMI-8K"), 0u);
    EXPECT_EQ(GetWindowTypeByName("wt_dvp"), 6u);
    EXPECT_EQ(GetWindowTypeByName("WT_OTHER"), 0u);
    EXPECT_EQ(GetBoolName(true), "true");
    EXPECT_EQ(GetBoolName(false), "false");
    // Only true and false, in any case, are read as names, so yes and 1 give false like any
    // unknown name.
    EXPECT_TRUE(GetBoolByName("TRUE"));
    EXPECT_FALSE(GetBoolByName("false"));
    EXPECT_FALSE(GetBoolByName("yes"));
    EXPECT_FALSE(GetBoolByName("1"));
}

TEST(Vocabulary, MessageNoneIsOnlyADefault)
{
    // 0x10000 is no row of the message table, so its name is the default, and that default name
    // maps back to 0, not to 0x10000.
    EXPECT_EQ(MessageCodeTable().GetName(0x10000), "MESSAGE_NONE");
    EXPECT_EQ(MessageCodeTable().GetValue("MESSAGE_NONE"), 0u);
}
