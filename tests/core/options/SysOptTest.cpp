/*
 * Tests the individual option kinds: how each one turns its stored text into a flag, number or
 * mode, its editing description as UI XML, validation, and reads that happen while another thread
 * writes. They also test how the CSysOptMgr singleton keeps options by name. Each test clears the
 * manager before and after it runs and works on the file given by its ServerConfigScope, so values
 * set through SetServerConfigValue are what the constructors load.
 */
#include "core/options/APShareProtocol.h"
#include "core/options/BexSPAsEp.h"
#include "core/options/BoolOption.h"
#include "core/diagnostics/DebugLog.h"
#include "core/options/DebugLogOpt.h"
#include "core/options/GroupOption.h"
#include "core/options/IntOption.h"
#include "core/options/ProParamMaxRepeatCount.h"
#include "core/options/ResMatchMode.h"
#include "core/options/ServerConfig.h"
#include "core/options/SysOptMgr.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "core/ServerConfigScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <sstream>
#include <thread>

namespace {

const RESULT_STATUS kOptionStored(MODULE_SERVER, 0);

// Renders an option's editing description to a string for exact comparison.
std::string UiXml(const ISysOpt& option)
{
    std::ostringstream out;
    option.GetUiXml(out);
    return out.str();
}

class SysOptTest : public ::testing::Test {
protected:
    void SetUp() override { CSysOptMgr::GetInstance().Clear(); }
    void TearDown() override { CSysOptMgr::GetInstance().Clear(); }

    ServerConfigScope scope;
};

// A text to set and what it should read as; for flags, 1 stands for set.
struct VALUE_CASE {
    std::string value;
    int expected;
};

TEST_F(SysOptTest, BoolOptionSetsItsFlagOnlyForTrueInAnyCaseAndStoresEveryText)
{
    CBoolOption option("PREEMPTIVE", "false");
    EXPECT_FALSE(option.GetFlag());
    // Only "true", in any case, sets the flag; "yes" and "1" do not, and each text is still stored
    // as given.
    for (const VALUE_CASE& c : std::vector<VALUE_CASE>{{"TRUE", 1}, {"true", 1}, {"yes", 0}, {"1", 0}, {"false", 0}}) {
        EXPECT_EQ(option.SetValue(c.value), kOptionStored);
        EXPECT_EQ(option.GetFlag(), c.expected == 1) << c.value;
        EXPECT_EQ(option.GetValue(), c.value);
        std::string stored;
        // Every SetValue also reaches the file, not just the option's memory.
        GetServerConfigString("PREEMPTIVE", nullptr, stored);
        EXPECT_EQ(stored, c.value);
    }
    // A default of "true" sets the flag already at construction.
    EXPECT_TRUE(CBoolOption("ShowAllWndWhenApplyMode", "true").GetFlag());
}

TEST_F(SysOptTest, RepeatCountIsAtLeastOneAndHasNoUpperLimit)
{
    CProParamMaxRepeatCount option;
    EXPECT_EQ(option.GetName(), "PPARAM.MAX");
    EXPECT_EQ(option.GetCount(), 1);
    // Anything below 1 or not a number reads as 1; "12abc" reads its leading digits as 12, and
    // 20000 is kept although the description advertises a maximum of 10000.
    for (const VALUE_CASE& c : std::vector<VALUE_CASE>{
             {"0", 1}, {"-5", 1}, {"abc", 1}, {"", 1}, {"7", 7}, {"20000", 20000}, {"12abc", 12}}) {
        option.SetValue(c.value);
        EXPECT_EQ(option.GetCount(), c.expected) << c.value;
        EXPECT_EQ(option.GetValue(), c.value);
    }
    // The description shows the stored text, not the parsed count.
    EXPECT_EQ(UiXml(option), "<item oid=\"PPARAM.MAX\" type=\"int\" value=\"12abc\" ui=\"edit\"><default>1</default>"
                             "<min>1</min><max>10000</max></item>");
}

TEST_F(SysOptTest, IntOptionReadsLeadingDigitsAndClampsToThirtyTwoBits)
{
    CIntOption option("CloseWndDelay", "250");
    EXPECT_EQ(option.GetInt(), 250);
    // Leading spaces and a '+' or '-' sign are accepted and trailing letters ignored; "x9" has no
    // leading digits and reads 0.
    for (const VALUE_CASE& c : std::vector<VALUE_CASE>{{"  -17ms", -17},
                                                        {"+8", 8},
                                                        {"x9", 0},
                                                        {"99999999999", 2147483647},
                                                        {"-99999999999", -2147483647 - 1}}) {
        option.SetValue(c.value);
        EXPECT_EQ(option.GetInt(), c.expected) << c.value;
    }
}

TEST_F(SysOptTest, ResourceMatchModeNamesGiveTheirModesAndAnyOtherTextGivesOne)
{
    CResMatchMode option;
    // The mode is 2 before any value is set.
    EXPECT_EQ(option.GetMode(), 2);
    // Mode names match in any case; any other text, including "", reads as 1.
    for (const VALUE_CASE& c : std::vector<VALUE_CASE>{{"WITHIN-MATCH", 3},
                                                        {"end-match", 4},
                                                        {"Begin-Match", 2},
                                                        {"whole-name", 1},
                                                        {"", 1}}) {
        option.SetValue(c.value);
        EXPECT_EQ(option.GetMode(), c.expected) << c.value;
        EXPECT_EQ(option.GetValue(), c.value);
    }
}

TEST_F(SysOptTest, TheRequestDispatchersInitRegistersTheMatchModeFromTheFile)
{
    // Stored before Init, so the option that Init registers loads it from the file.
    SetServerConfigValue("Resource-Match-Mode", "end-match");
    CZOLTReqDispatcher::GetInstance().Init();
    std::string value;
    EXPECT_EQ(CSysOptMgr::GetInstance().GetValue("Resource-Match-Mode", value), kOptionStored);
    EXPECT_EQ(value, "end-match");
    // Uninit runs even when the expectations above fail, since EXPECT does not end the test.
    CZOLTReqDispatcher::GetInstance().Uninit();
}

TEST_F(SysOptTest, ApShareProtocolFlagsHipcInAnyCase)
{
    CAPShareProtocol option;
    EXPECT_FALSE(option.IsHipc());
    // "hipc" in any case sets the flag, and any other text clears it.
    option.SetValue("hipc");
    EXPECT_TRUE(option.IsHipc());
    option.SetValue("AP");
    EXPECT_FALSE(option.IsHipc());
}

TEST_F(SysOptTest, SpAsEpMirrorsItsFlagAtConstructionAndAtEveryChange)
{
    SetServerConfigValue("SP-As-EP", "TRUE");
    // Cleared first, so only the constructor's load of "TRUE" from the file can make it true.
    SPAsEpFlag() = false;
    CBexSPAsEp option;
    EXPECT_TRUE(SPAsEpFlag());
    option.SetValue("false");
    EXPECT_FALSE(SPAsEpFlag());
}

TEST_F(SysOptTest, DebugOptionInstallsTheSameSilentLoggerForEveryValue)
{
    // Clears the global logger, so the logger read next can only be the one the constructor
    // installs.
    SetDebugLog(nullptr);
    CDebugLogOpt option;
    const std::shared_ptr<CDebugLog> first = GetDebugLog();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_EQ(option.GetValue(), "DEBUG_NONE");

    option.SetValue("DEBUG_CONSOLE");
    const std::shared_ptr<CDebugLog> second = GetDebugLog();
    ASSERT_TRUE(second);
    // Each set installs a new logger object, and it stays disabled for both values.
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsEnabled());
    SetDebugLog(nullptr);
}

// Options are read from any thread while the options dialog sets them (clean under ThreadSanitizer too).
TEST_F(SysOptTest, AValueReadWhileAnotherThreadSetsItIsAlwaysAWholeValue)
{
    CIntOption number("NUMBER", "1");
    CBoolOption flag("FLAG", "false");
    CDebugLogOpt debug;
    // Installed before the reader starts looking, so only a swap can make it disappear.
    debug.SetValue("DEBUG_NONE");
    // 300 sevens are far past INT32_MAX, so GetInt reads that text as INT32_MAX and the plain "1"
    // as 1.
    const std::string values[] = {"1", std::string(300, '7')};
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 40; ++i) {
            number.SetValue(values[i % 2]);
            // The last pass is i = 39, which is odd, so the writer ends with the long text and a
            // set flag, as checked after join.
            flag.SetValue(i % 2 == 0 ? "false" : "true");
            debug.SetValue("DEBUG_NONE");
        }
        done = true;
    });
    bool whole = true;
    // The reader keeps checking until the writer finishes; one failed check keeps whole false.
    while (!done.load()) {
        const std::string value = number.GetValue();
        whole = whole && (value == values[0] || value == values[1]);
        const std::string xml = UiXml(number);
        whole = whole && (xml.find(values[0]) != std::string::npos || xml.find(values[1]) != std::string::npos);
        const int32_t read = number.GetInt(); // once: the writer may change it between two reads
        whole = whole && (read == 1 || read == INT32_MAX);
        // Read only so that the flag's accesses race with the writer, for ThreadSanitizer to
        // check.
        flag.GetFlag();
        whole = whole && GetDebugLog() != nullptr;
    }
    writer.join();
    EXPECT_TRUE(whole);
    EXPECT_EQ(number.GetValue(), values[1]);
    EXPECT_TRUE(flag.GetFlag());
    SetDebugLog(nullptr);
}

TEST_F(SysOptTest, EditingDescriptionsHaveTheirFixedFormsWithEveryTextEscaped)
{
    CLocalSysOpt plain("TAVIK", "Tavik://127.0.0.1:5962");
    // A plain string option is described as an edit field with its default.
    EXPECT_EQ(UiXml(plain), "<item oid=\"TAVIK\" type=\"string\" value=\"Tavik://127.0.0.1:5962\" ui=\"edit\">"
                            "<default>Tavik://127.0.0.1:5962</default></item>");

    CBoolOption choice("@Develop-Offline-Debug", "false");
    // A flag option is a combo box offering exactly false and true.
    EXPECT_EQ(UiXml(choice), "<item oid=\"@Develop-Offline-Debug\" type=\"string\" value=\"false\" ui=\"combox\">"
                             "<default>false</default><option><item oid=\"false\">false</item>"
                             "<item oid=\"true\">true</item></option></item>");

    CLocalSysOpt odd("a\"b", "<x>&");
    // In descriptions '<', '>', '&' and the double quote are all escaped.
    EXPECT_EQ(UiXml(odd), "<item oid=\"a&quot;b\" type=\"string\" value=\"&lt;x&gt;&amp;\" ui=\"edit\">"
                          "<default>&lt;x&gt;&amp;</default></item>");

    CGroupOption group;
    group.AddChild("MARROW");
    group.AddChild("Tavik");
    group.AddChild("x\"y");
    group.AddChild("TAVIK");
    group.RemoveChild("tavik");
    // The group's oid is always @Develop-Debug; after RemoveChild("tavik") neither Tavik nor TAVIK
    // is listed, and the child's quote is escaped.
    EXPECT_EQ(UiXml(group), "<item oid=\"@Develop-Debug\"><list><item oid=\"MARROW\" />"
                            "<item oid=\"x&quot;y\" /></list></item>");
}

TEST_F(SysOptTest, ARejectedValueChangesNeitherTheValueNorTheFile)
{
    class CRejectingOption : public CLocalSysOpt {
    public:
        // Built with a name only, and given its default in the body.
        CRejectingOption() : CLocalSysOpt("STRICT") { SetDefault("good"); }
        RESULT_STATUS Validate(const std::string& value) override
        {
            // "bad" gets a non-zero status, and anything else passes.
            return RESULT_STATUS(MODULE_SERVER, value == "bad" ? 0x1012 : 0);
        }
    };
    // The file holds the rejected text before the option is constructed.
    SetServerConfigValue("STRICT", "bad");
    const std::string before = ReadFileBytes(scope.File());

    CRejectingOption option;
    // Loading runs Validate too, so the rejected stored value gives way to the default.
    EXPECT_EQ(option.GetValue(), "good") << "a rejected stored value gives way to the default";
    EXPECT_EQ(option.SetValue("bad"), RESULT_STATUS(MODULE_SERVER, 0x1012));
    EXPECT_EQ(option.GetValue(), "good");
    // A rejected SetValue leaves the file byte for byte as it was.
    EXPECT_EQ(ReadFileBytes(scope.File()), before);
}

TEST_F(SysOptTest, ManagerKeepsValueOptionsAndGroupsByNameAndIgnoresOtherKinds)
{
    // A radio group kind: it has a name, but the manager does not serve it as a value.
    class CRadioGroup : public ISysOptRadioGroup {
    public:
        std::string GetName() const override { return "RADIO"; }
        std::ostream& GetUiXml(std::ostream& out) const override { return out; }
    };
    CSysOptMgr& manager = CSysOptMgr::GetInstance();
    auto first = std::make_shared<CLocalSysOpt>("NAME", "first");
    auto second = std::make_shared<CLocalSysOpt>("NAME", "second");
    manager.Add(first);
    // The second option under the same name replaces the first in the manager.
    manager.Add(second);
    manager.Add(std::make_shared<CRadioGroup>());

    std::string value;
    EXPECT_EQ(manager.GetValue("NAME", value), kOptionStored);
    EXPECT_EQ(value, "second");
    EXPECT_EQ(first->GetValue(), "first") << "the creator still holds the replaced option";
    EXPECT_EQ(manager.GetValue("name", value), RESULT_STATUS(MODULE_SERVER, 1)) << "names are case-sensitive";
    EXPECT_EQ(manager.GetValue("RADIO", value), RESULT_STATUS(MODULE_SERVER, 1));

    // Adding to a group that does not exist still registers the option but does not create the
    // group.
    manager.AddToGroup("@Develop-Debug", std::make_shared<CLocalSysOpt>("ORPHAN", "o"));
    EXPECT_EQ(manager.GetValue("ORPHAN", value), kOptionStored) << "registered although the group is missing";
    EXPECT_EQ(manager.FindGroup("@Develop-Debug"), nullptr);
}

} // namespace
