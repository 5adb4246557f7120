/*
 * Loads device rules from a server config file and checks what ends up in the path visitor's rule
 * map. Each test writes an XML config whose IPVIDEO_BOX item lists device entries. It then has the
 * finder singleton load the rules, and the visitor singleton's deviceRules map, keyed by model,
 * holds the result. Both objects outlive any one test, so the map is cleared before and after each
 * test. The last test drives the loaded rules through Check and Occupy, using targets from the
 * shared fake sources.
 */
#include "core/ServerConfigScope.h"
#include "spath/FakeHeadwater.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathVistor.h"
#include "spath/rules/DeviceDefRules.h"
#include "spath/rules/DeviceRuleSources.h"
#include "spath/rules/RGBDeviceRule.h"
#include "spath/rules/SMADeviceRules.h"

#include <typeindex>

namespace {

class DeviceRuleConfigTest : public DeviceRuleSources {
protected:
    void SetUp() override { visitor.deviceRules.clear(); }
    void TearDown() override { visitor.deviceRules.clear(); }

    void Load(const std::string& items)
    {
        // The items go inside the config element, and LoadDeviceRules runs after the write so that
        // it reads this text.
        WriteFileBytes(config.File(), "<serverconfig><config>" + items + "</config></serverconfig>");
        CSPathFinder::GetInstance().LoadDeviceRules();
    }
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& [name, rule] : visitor.deviceRules)
            names.insert(name);
        return names;
    }

    CSPathVistor& visitor = CSPathVistor::GetInstance();
    ServerConfigScope config;
};

// Reads the limit through whichever of three classes holds it. A rule that is none of them makes
// the reference cast throw std::bad_cast, which fails the test.
uint32_t LimitOf(const CSPathDeviceRule& rule)
{
    if (const auto* def = dynamic_cast<const CDeviceDefRule*>(&rule))
        return def->limit;
    if (const auto* bex = dynamic_cast<const CBexRQM520xRule*>(&rule))
        return bex->limit;
    return dynamic_cast<const CIPCDeviceRule&>(rule).limit;
}

TEST_F(DeviceRuleConfigTest, WithoutIpVideoBoxThereAreNoDeviceRules)
{
    CSPathFinder::GetInstance().LoadDeviceRules();
    EXPECT_TRUE(visitor.deviceRules.empty()) << "no file";
    Load(R"(<item oid="IpBox-Auto-Select" value="true"/>)");
    EXPECT_TRUE(visitor.deviceRules.empty()) << "no item";
}

TEST_F(DeviceRuleConfigTest, EachEntryMakesTheRuleOfItsKindAndLimit)
{
    // The box value 5 is the fallback limit: CamRgb's value 0 and the entries with no value take
    // 5. Rule names match in any case ("rgb", "Hdmi"). The bex-rqm520x model gets its own class
    // even with rule="other". The later CamTwice entry replaces the earlier one, so nine entries
    // make eight rules.
    Load(R"(<item oid="IPVIDEO_BOX" value="5"><device>
        <item model="CamRgb" value="0" rule="rgb"/>
        <item model="CamCvbs" value="0x1F" rule="CVBS"/>
        <item model="CamHdmi" value="0x123456789A" rule="Hdmi"/>
        <item model="CamSma" value="-1" rule="sma"/>
        <item model="CamAp" value="2" rule="AP" channels="6"/>
        <item model="bex-rqm520x" rule="other"/>
        <item model="CamDef"/>
        <item model="CamTwice" rule="CVBS"/>
        <item model="CamTwice" value="9"/>
        </device></item>
        <item oid="IpBox-Auto-Select" value="TRUE"/>)");
    struct Case {
        const char* model;
        std::type_index kind;
        uint32_t limit;
    };
    // Limits as parsed: "0x1F" is read as hex, giving 31; 0x123456789A keeps its low 32 bits,
    // 0x3456789A; and "-1" wraps to 0xFFFFFFFF.
    const Case cases[] = {
        {"CamRgb", typeid(CRGBDeviceRule), 5},
        {"CamCvbs", typeid(CCVBSDeviceRule), 31},
        {"CamHdmi", typeid(CHDMIDeviceRule), 0x3456789A},
        {"CamSma", typeid(CSMADeviceRule), 0xFFFFFFFF},
        {"CamAp", typeid(CAPDeviceRule), 2},
        {"bex-rqm520x", typeid(CBexRQM520xRule), 5},
        {"CamDef", typeid(CDeviceDefRule), 5},
        {"CamTwice", typeid(CDeviceDefRule), 9},
    };
    EXPECT_EQ(visitor.deviceRules.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const std::shared_ptr<CSPathDeviceRule>& rule = visitor.deviceRules.at(c.model);
        EXPECT_EQ(std::type_index(typeid(*rule)), c.kind);
        EXPECT_EQ(rule->GetName(), c.model);
        EXPECT_EQ(LimitOf(*rule), c.limit);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<CRGBDeviceRule>(visitor.deviceRules.at("CamRgb"))->autoSelect);
    // CamSma names no channels and gets 4, while CamAp's channels="6" sets 6.
    EXPECT_EQ(std::dynamic_pointer_cast<CSMADeviceRule>(visitor.deviceRules.at("CamSma"))->channelLimit, 4);
    EXPECT_EQ(std::dynamic_pointer_cast<CAPDeviceRule>(visitor.deviceRules.at("CamAp"))->channelLimit, 6);
}

TEST_F(DeviceRuleConfigTest, OnlyItemElementsMakeRules)
{
    // The comment and the text "old list" inside device make no rule, so CamA is the only name in
    // the map.
    Load(R"(<item oid="IPVIDEO_BOX" value="1"><device><!-- retired boxes -->old list<item model="CamA"/>
        </device></item>)");
    EXPECT_EQ(Names(), std::set<std::string>{"CamA"}) << "no rule for the empty model";
    // Here there is no box value, and "yes" does not turn auto-select on the way "TRUE" does.
    Load(R"(<item oid="IPVIDEO_BOX"><device><item model="CamB" rule="RGB"/></device></item>
        <item oid="IpBox-Auto-Select" value="yes"/>)");
    EXPECT_FALSE(std::dynamic_pointer_cast<CRGBDeviceRule>(visitor.deviceRules.at("CamB"))->autoSelect);
}

TEST_F(DeviceRuleConfigTest, AnAudioValueGivesHostRulesAnAudioBudget)
{
    PutSignal("S", "10.1.1.1", "1");
    // CamRgb gets a video limit of 1 and three audio targets. CamDef keeps its value 1, but the
    // audiovalue has no effect on it. CamZero has no value, and the box has none either.
    Load(R"(<item oid="IPVIDEO_BOX"><device>
        <item model="CamRgb" rule="RGB" value="1" audiovalue="3"/>
        <item model="CamDef" value="1" audiovalue="3"/>
        <item model="CamZero"/>
        </device></item>)");
    CFakeHeadwater s = SignalSource("S", 1), video = TargetInput("V", 1);
    CFakeHeadwater audio[] = {TargetInput("A1", 1, 0x13), TargetInput("A2", 1, 0x13), TargetInput("A3", 1, 0x13),
                              TargetInput("A4", 1, 0x13)};
    const RESULT_STATUS allowed(MODULE_SERVER, 0), refused(MODULE_SERVER, 0x3007);

    CSPathDeviceRule& rgb = *visitor.deviceRules.at("CamRgb");
    rgb.Occupy(s, video);
    EXPECT_EQ(rgb.Check(s, audio[0]), allowed) << "audio does not count against video";
    for (int i = 0; i < 3; ++i)
        rgb.Occupy(s, audio[i]);
    EXPECT_EQ(rgb.Check(s, audio[3]), refused) << "three audio targets per host";

    CSPathDeviceRule& def = *visitor.deviceRules.at("CamDef");
    def.Occupy(s, video);
    EXPECT_EQ(def.Check(s, audio[0]), refused) << "no audio budget on a default entry";

    CSPathDeviceRule& zero = *visitor.deviceRules.at("CamZero");
    EXPECT_EQ(zero.Check(s, video), allowed);
    zero.Occupy(s, video);
    EXPECT_EQ(zero.Check(s, audio[0]), refused) << "no limit anywhere: one target";
}

} // namespace
