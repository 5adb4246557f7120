/*
 * Tests loading the SDK option table from LCDSDKConfig.xml and the driver host's view of the
 * option, OSD key, model and operation tables. It also covers the scoped model rows,
 * GetMiscConfigText, replacing the option table while a driver thread reads it, and the name
 * arrays that drivers compare against. InitTables builds the operation, model and OSD key tables
 * and then copies the operation table. Tests call it before loading the config and reading through
 * CubeDriverHost.
 */
#include "SdkFolderTest.h"
#include "cubedrv/frames/CubeNameTables.h"
#include "cubesdk/tables/CubeModelRegistry.h"
#include "cubesdk/tables/CubeOperationTable.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/tables/MiscConfig.h"
#include "cubesdk/tables/OsdKeyTable.h"
#include "cubesdk/tables/SdkConfig.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

namespace {

// A file with the single parameter SendCmdDelay = 3 and empty group sections.
const std::string kSendCmdDelayOnly =
    "<?xml version=\"1.0\"?><LCDSDKConfig><param><item oid=\"SendCmdDelay\" value=\"3\"/></param>"
    "<group/><radiogroup/></LCDSDKConfig>";

class SdkConfigTest : public SdkFolderTest {
protected:
    static void InitTables()
    {
        BuildOperationTable();
        BuildCubeModelRegistry();
        BuildOsdKeyTable();
        CopyOperationTable();
    }
};

TEST_F(SdkConfigTest, TheOptionTableHoldsExactlyTheFileOrElseTheFiveDefaults)
{
    struct Case {
        const char* name;
        std::optional<std::string> fileName;
        std::string content;
        SDK_OPTION_TABLE expected;
    };
    // A missing or unparsable file yields the five defaults. A parsable file yields exactly its
    // own parameters, with no defaults merged in. The file name matches in any letter case, the
    // root element name is not checked, a later duplicate wins, and group and radiogroup items
    // stay out of the table.
    const Case cases[] = {
        {"no file", std::nullopt, "", DefaultSdkOptions()},
        {"not XML", "LCDSDKConfig.xml", "<param><item", DefaultSdkOptions()},
        {"one param", "LCDSDKConfig.xml", kSendCmdDelayOnly, {{"SendCmdDelay", "3"}}},
        {"name in other case", "lcdsdkconfig.XML", kSendCmdDelayOnly, {{"SendCmdDelay", "3"}}},
        {"later param wins, groups left out", "LCDSDKConfig.xml",
            "<VResource><param><item oid=\"A\" value=\"1\"/><item oid=\"A\" value=\"2\"/></param>"
            "<group><item oid=\"G\"/></group><radiogroup><item oid=\"R\" value=\"x\"/></radiogroup></VResource>",
            {{"A", "2"}}},
    };
    for (const Case& c : cases) {
        // The folder is recreated for each case so no earlier case's file remains.
        std::filesystem::remove_all(dir_.Path() / "CubeSDK_XML");
        std::filesystem::create_directory(dir_.Path() / "CubeSDK_XML");
        if (c.fileName)
            WriteFileBytes(SdkFile(*c.fileName), c.content);
        // A stale entry shows that loading replaces the whole table instead of merging into it.
        ReplaceSdkOptions({{"stale", "value"}});
        LoadSdkConfig();
        EXPECT_EQ(SdkOptions(), c.expected) << c.name;
    }
    EXPECT_EQ(DefaultSdkOptions().at("SysDelayAfterOpenWnd"), "10");
    EXPECT_EQ(DefaultSdkOptions().at("DEFAULT_CHANNEL"), "DEFAULT_CHANNEL_TESTPATTERN");
    EXPECT_EQ(DefaultSdkOptions().size(), 5u);
}

TEST_F(SdkConfigTest, DriversReadTheTablesThroughTheInstalledHost)
{
    WriteFileBytes(SdkFile("LCDSDKConfig.xml"), kSendCmdDelayOnly);
    InitTables();
    LoadSdkConfig();
    const ICubeDriverHost& host = CubeDriverHost();

    EXPECT_EQ(host.ConfigValue("SendCmdDelay"), "3");
    EXPECT_FALSE(host.ConfigValue("SysDelayAfterOpenWnd")) << "a file's table gets no defaults merged in";
    // The folder path comes from the work path the fixture set, with a trailing slash.
    EXPECT_EQ(host.ConfigFolder(), dir_.Folder() + "CubeSDK_XML/");

    // VIDEOCTRL_CONTRAST_ADD and RGBCTRL_CONTRAST_ADD share one code, so codes are not unique
    // across names.
    const std::pair<const char*, uint16_t> keys[] = {
        {"VIDEOCTRL_CONTRAST_ADD", 0x0725},
        {"RGBCTRL_CONTRAST_ADD", 0x0725},
        {"BACKLIGHT_SUB", 0x0833},
        {"VIRTUALKEY_EXIT", 0xD621},
        {"SYSSETTING_FANTURNOFF", 0x0032},
        {"VIDEOCTRL_VSIZEPOS_SUB", 0x083B},
        {"VIRTUALKEY_STOP", 0xBC21},
    };
    for (const auto& [name, code] : keys)
        EXPECT_EQ(host.OsdKeyCode(name), code) << name;
    // Key names are matched with their exact case.
    EXPECT_FALSE(host.OsdKeyCode("virtualkey_exit"));
    EXPECT_EQ(OsdKeyTable().size(), 79u);
    // Counts the _ADD keys whose _SUB partner has code (ADD & 0xFF) + 0x0800. For example, 0x0725
    // pairs with 0x0825. Because at() throws on a missing key, every _ADD key must have a _SUB
    // partner for this to finish.
    const auto pairs = std::ranges::count_if(OsdKeyTable(), [](const auto& key) {
        return key.first.ends_with("_ADD") && OsdKeyTable().at(key.first.substr(0, key.first.size() - 4) + "_SUB") ==
                                                  (key.second & 0xFF) + 0x0800;
    });
    EXPECT_EQ(pairs, 22);

    // Model code 0 resolves to QK7140. Lookup by model name is case-sensitive.
    EXPECT_EQ(host.FindLcdModelByCode(0)->name, host.FindCubeModel("QK7140")->name);
    EXPECT_EQ(host.FindCubeModel("QK7140")->type, "LCD");
    EXPECT_FALSE(host.FindCubeModel("qk7140"));

    ASSERT_EQ(CubeModelRegistry().size(), 1u);
    const CUBE_MODEL_INFO& info = CubeModelRegistry().at("QK7140");
    // Field order of a registry row: model, family, link, flag, note, then width, height and the
    // three numbered values.
    EXPECT_EQ(std::tie(info.model, info.family, info.link, info.flag, info.note),
        std::make_tuple("QK7140", "LCD", "Tavik", "false", ""));
    EXPECT_EQ(std::tie(info.width, info.height, info.firstValue, info.secondValue, info.thirdValue),
        std::make_tuple(1920, 1080, 10000u, 2000u, 0u));
}

TEST_F(SdkConfigTest, OperationNamesCompareExactlyAndTheLookupCopiesTheTable)
{
    InitTables();
    // Operation names with their numbers. The copy made by InitTables must equal the built table.
    const CUBE_OPERATION_TABLE expected = {{"CubePower", 0}, {"OSDMENU", 17}, {"FrameAdjust", 1001},
        {"ColorreviseRGBTemp", 1027}, {"AddressCode", 1038}, {"BacklightSetting", 1033}, {"SignalOrigin", 1032},
        {"SaveMode", 1035}, {"LoadMode", 1036}};
    EXPECT_EQ(CubeOperationTable(), expected);
    EXPECT_EQ(CubeOperationLookup(), expected);
    // The lookup copy keeps exact-case keys.
    EXPECT_FALSE(CubeOperationLookup().contains("cubepower"));
}

TEST_F(SdkConfigTest, ATestSeamRegistersFurtherModelsUntilItEnds)
{
    InitTables();
    LoadSdkConfig();
    {
        // The ninth field, 3, is the code FindLcdModelByCode(3) finds, in the same way QK7140's 0
        // answers code 0. Both rows vanish when models goes out of scope.
        const CScopedCubeModels models({{"LCD-55", "LCD", "Tavik", "false", 1920, 1080, 0, 0, 3, ""},
            {"WUD-70", "WUD", "Tavik", "false", 1400, 1050, 0, 0, 0, ""}});
        EXPECT_EQ(CubeDriverHost().FindLcdModelByCode(3)->name, "LCD-55");
        EXPECT_EQ(CubeDriverHost().FindCubeModel("WUD-70")->type, "WUD");
    }
    EXPECT_FALSE(CubeDriverHost().FindCubeModel("WUD-70"));
    EXPECT_EQ(CubeModelRegistry().size(), 1u);
}

TEST_F(SdkConfigTest, TheConfigTextIsRefusedWhenTheFileIsMissingOrNotXml)
{
    std::string text = "untouched";
    // A missing file and a file that is not XML both fail with CUBESDK_NO_SDK_CONFIG, and text
    // keeps its old content.
    EXPECT_EQ(GetMiscConfigText(text), RESULT_STATUS(MODULE_CUBESDK, CUBESDK_NO_SDK_CONFIG));
    WriteFileBytes(SdkFile("LCDSDKConfig.xml"), "not xml at all");
    EXPECT_EQ(GetMiscConfigText(text), RESULT_STATUS(MODULE_CUBESDK, CUBESDK_NO_SDK_CONFIG));
    EXPECT_EQ(text, "untouched");

    WriteFileBytes(SdkFile("LCDSDKConfig.xml"), kSendCmdDelayOnly);
    EXPECT_EQ(GetMiscConfigText(text), RESULT_STATUS(MODULE_CUBESDK, 0));
    // The returned text drops the XML declaration but keeps the root element and every section.
    EXPECT_EQ(text, "<LCDSDKConfig><param><item oid=\"SendCmdDelay\" value=\"3\"/></param><group/><radiogroup/>"
                    "</LCDSDKConfig>");
}

TEST_F(SdkConfigTest, DriversReadingWhileTheTableIsReplacedSeeWholeValues)
{
    InitTables();
    LoadSdkConfig();
    std::atomic<bool> done{false};
    // The reader accepts only no value, "1" from the defaults, or the whole long string. Any
    // partly copied value makes the check fail while the main thread swaps tables 400 times.
    std::thread reader([&] {
        while (!done) {
            const std::optional<std::string> value = CubeDriverHost().ConfigValue("SendCmdDelay");
            EXPECT_TRUE(!value || *value == "1" || *value == "22222222222222222222") << value.value_or("");
        }
    });
    for (int i = 0; i < 200; ++i) {
        ReplaceSdkOptions({{"SendCmdDelay", "22222222222222222222"}});
        ReplaceSdkOptions(DefaultSdkOptions());
    }
    done = true;
    reader.join();
}

TEST(SdkNameTables, TheDriversCompareAgainstTheSdkNames)
{
    // Each name must be present in CHANNEL_PROPERTY_NAMES. The gain and video standard arrays must
    // match these exact names in this exact order, spelling included.
    for (const char* name : {"V3.Decoloration", "ManualGainValue", "V3.SigIndex", "Format", "V3.LDESpAbs",
             "V3.FDESpAbs", "V3.LTPAbsVal", "V3.FTPAbsVal"})
        EXPECT_NE(std::ranges::find(CHANNEL_PROPERTY_NAMES, name), CHANNEL_PROPERTY_NAMES.end()) << name;
    EXPECT_TRUE(std::ranges::equal(GAIN_MODE_NAMES,
        std::to_array<std::string_view>({"Automatic", "Forbidded", "Manual-1", "Manual-2", "Manual-3"})));
    EXPECT_TRUE(std::ranges::equal(VIDEO_STANDARD_NAMES, std::to_array<std::string_view>({"AUTO", "NTSC", "PAL", "SECAM"})));
}

} // namespace
