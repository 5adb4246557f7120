/*
 * Writes a processor config into a temporary folder and checks the entries that CProcessorMgr
 * builds from it. Each item becomes an entry named by the folder path joined with the item text.
 * No entry has an open module, and every driver slot stays at its default. A batch reports status
 * 1 when there is any entry and 0 when there are none, and reports 0 while offline.
 */
#include "devices/processors/ProcessorDriverFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <optional>

namespace {

struct CONFIG_CASE {
    const char* name;
    std::optional<std::string> xml;
    std::vector<std::string> files;
};

// Shows the case name in failure messages instead of the struct's bytes.
void PrintTo(const CONFIG_CASE& c, std::ostream* out)
{
    *out << c.name;
}

// Compares the table's bytes with a default-constructed one, so every slot must still hold its
// default null.
bool AllSlotsNull(const ProcessorDriverTable& table)
{
    const ProcessorDriverTable empty;
    return std::memcmp(&table, &empty, sizeof table) == 0;
}

class ProcessorConfigTest : public ProcessorDriverTest, public testing::WithParamInterface<CONFIG_CASE> {};

} // namespace

TEST_P(ProcessorConfigTest, EachListedFileIsAnEntryWithoutModuleAndFailsTheBatch)
{
    // The NoFile case writes no config at all.
    if (GetParam().xml)
        WriteConfig(*GetParam().xml);
    CProcessorMgr processors(folder.Folder());

    std::vector<std::string> names;
    for (const auto& entry : processors.Entries()) {
        names.push_back(entry->name);
        EXPECT_FALSE(entry->module.IsOpen());
        EXPECT_TRUE(AllSlotsNull(*entry->table));
    }
    std::vector<std::string> expected;
    for (const std::string& file : GetParam().files)
        expected.push_back(folder.Folder() + file);
    EXPECT_EQ(names, expected);

    // An entry without a module fails the batch, so any listed file gives status 1.
    const RESULT_STATUS batch(MODULE_SERVER, expected.empty() ? 0 : 1);
    EXPECT_EQ(processors.BeginBatch(), batch);
    EXPECT_EQ(processors.EndBatch(true, 0), batch);
    // Offline, no driver is asked, so nothing fails.
    SetOffline(true);
    EXPECT_EQ(processors.BeginBatch(), RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(processors.EndBatch(false, 0), RESULT_STATUS(MODULE_SERVER, 0));
}

// Any root element is accepted and CDATA text, including its space, is kept; malformed XML, an
// empty list or no list gives no entries.
INSTANTIATE_TEST_SUITE_P(Files, ProcessorConfigTest,
    testing::Values(
        CONFIG_CASE{"TwoItems",
            "<processor version=\"3\"><processorConfig><item>a.so</item><item>b.so</item></processorConfig>"
            "</processor>",
            {"a.so", "b.so"}},
        CONFIG_CASE{"AnyRootAndCData",
            "<config><processorConfig><item><![CDATA[c d.so]]></item></processorConfig></config>", {"c d.so"}},
        CONFIG_CASE{"NoFile", std::nullopt, {}},
        CONFIG_CASE{"NotXml", "<processor version=\"3\"><processorConfig><item>a.so</item>", {}},
        CONFIG_CASE{"EmptyList", "<processor version=\"3\"><processorConfig/></processor>", {}},
        CONFIG_CASE{"NoList", "<processor version=\"3\"/>", {}}),
    [](const testing::TestParamInfo<CONFIG_CASE>& info) { return std::string(info.param.name); });
