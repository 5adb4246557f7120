/*
 * Drives each device rule class directly, without loading a config. Check answers a status for a
 * source and target, Occupy records a use of the pair, and Release removes one. Host-based rules
 * look up the source's record in the fake store that DeviceRuleSources installs, so tests first
 * put signals with a host and channel, or boxes with a host. Each test asserts both the statuses
 * and the rule's own maps, so a change to how uses are keyed shows up here.
 */
#include "spath/FakeHeadwater.h"
#include "spath/rules/DeviceDefRules.h"
#include "spath/rules/DeviceRuleSources.h"
#include "spath/rules/RGBDeviceRule.h"
#include "spath/rules/SMADeviceRules.h"

#include <functional>

namespace {

// These are the statuses the tests compare; which refusal a rule gives depends on the rule and the
// case.
constexpr RESULT_STATUS kAllowed(MODULE_SERVER, 0);
constexpr RESULT_STATUS kLimit(MODULE_SERVER, 0x3007);
constexpr RESULT_STATUS kHostFull(MODULE_SPATH, 0x1007);

using DeviceRulesTest = DeviceRuleSources;

TEST_F(DeviceRulesTest, DefaultRuleLimitsTheTargetsOfOneSource)
{
    CDeviceDefRule rule("CamA", 2);
    CFakeHeadwater s = SignalSource("S");
    CFakeHeadwater a = TargetInput("A", 1), b = TargetInput("B", 1), c = TargetInput("C", 1);
    EXPECT_EQ(rule.Check(s, a), kAllowed);
    EXPECT_EQ(rule.Occupy(s, a), -1);
    rule.Occupy(s, b);
    EXPECT_EQ(rule.Check(s, c), kLimit);
    EXPECT_EQ(rule.Check(s, a), kAllowed) << "a target already fed";
    CFakeHeadwater t = SignalSource("T");
    EXPECT_EQ(rule.Check(t, c), kAllowed) << "another source has its own budget";
    rule.Release(s, a);
    EXPECT_EQ(rule.Check(s, c), kAllowed);

    // Limit 0 still lets one target through: the first Check passes while there are no uses, and
    // only a second target is refused.
    CDeviceDefRule none("CamB", 0);
    EXPECT_EQ(none.Check(s, a), kAllowed) << "a source without uses passes even limit 0";
    none.Occupy(s, a);
    EXPECT_EQ(none.Check(s, a), kAllowed);
    EXPECT_EQ(none.Check(s, b), kLimit);
}

TEST_F(DeviceRulesTest, RQM520xRuleLimitsChannelsPerSourceAndTargetsPerChannel)
{
    // Limit 1 bounds both the channels of one source and the targets of one channel. Once channel
    // 1 feeds a, both channel 2 and a second target b are refused.
    CBexRQM520xRule rule("BEX-RQM520x", 1);
    CFakeHeadwater channel1 = SignalSource("S", 1), channel2 = SignalSource("S", 2);
    CFakeHeadwater a = TargetInput("A", 1), b = TargetInput("B", 1);
    EXPECT_EQ(rule.Check(channel2, b), kAllowed);
    rule.Occupy(channel1, a);
    EXPECT_EQ(rule.Check(channel2, b), kLimit) << "a second channel";
    EXPECT_EQ(rule.Check(channel1, b), kLimit) << "a second target on the channel";
    EXPECT_EQ(rule.Check(channel1, a), kAllowed);
    rule.Release(channel1, a);
    EXPECT_TRUE(rule.uses.empty());
}

TEST_F(DeviceRulesTest, HostRulesCountTargetInputsPerHostKey)
{
    PutSignal("S1", "10.1.1.1", "1");
    PutSignal("S2", "10.1.1.1", "2");
    PutSignal("S3", "10.1.1.1", "1");
    struct Case {
        const char* what;
        // The rule is held as the CVBS type. A CHDMIDeviceRule converts to it, so the HDMI rule
        // derives from the CVBS one and shares its maps.
        std::shared_ptr<CCVBSDeviceRule> rule;
        RESULT_STATUS otherChannel;
        const char* hostKey;
    };
    const Case cases[] = {
        {"HDMI: one budget per host and channel", std::make_shared<CHDMIDeviceRule>("CamA", 1), kAllowed,
         "10.1.1.1:1"},
        {"CVBS: one budget per host", std::make_shared<CCVBSDeviceRule>("CamA", 1), kHostFull, "10.1.1.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFakeHeadwater s1 = SignalSource("S1"), s2 = SignalSource("S2"), s3 = SignalSource("S3");
        CFakeHeadwater a1 = TargetInput("A", 1), a2 = TargetInput("A", 2), b1 = TargetInput("B", 1);
        c.rule->Occupy(s1, a1);
        EXPECT_EQ(c.rule->Check(s2, b1), c.otherChannel);
        EXPECT_EQ(c.rule->Check(s3, b1), kHostFull) << "another signal of the same host key";
        EXPECT_EQ(c.rule->Check(s3, a2), kHostFull) << "another input of the same device";
        EXPECT_EQ(c.rule->Check(s3, a1), kAllowed) << "the same target input";
        ASSERT_EQ(c.rule->videoHosts.count(c.hostKey), 1u);
        // pairUses is keyed by source oid and target device oid, and it stores the host key the
        // use was counted under.
        EXPECT_EQ(c.rule->pairUses.at({"S1", "A"}).hostKey, c.hostKey);
    }
}

TEST_F(DeviceRulesTest, HostRulesRefuseASourceWhoseHostIsUnknown)
{
    // One record lacks HostIp and one lacks a channel, while S.MISSING has no record at all.
    PutSignal("S.NOHOST", "", "1");
    PutSignal("S.NOCHANNEL", "10.1.1.1", "");
    const std::function<std::shared_ptr<CSPathDeviceRule>()> makers[] = {
        [] { return std::make_shared<CCVBSDeviceRule>("CamA", 5); },
        [] { return std::make_shared<CHDMIDeviceRule>("CamA", 5); },
        [] { return std::make_shared<CRGBDeviceRule>("CamA", 5, false); },
    };
    for (const auto& make : makers)
        for (const char* oid : {"S.MISSING", "S.NOHOST", "S.NOCHANNEL"}) {
            SCOPED_TRACE(oid);
            CFakeHeadwater source = SignalSource(oid), target = TargetInput("A", 1);
            // Each case gets a fresh rule, so each refusal comes from the failed lookup alone and
            // not from earlier uses.
            EXPECT_EQ(make()->Check(source, target), kLimit);
        }
}

TEST_F(DeviceRulesTest, AnAudioLimitGivesAudioHopsABudgetOfTheirOwn)
{
    PutSignal("S", "10.1.1.1", "1");
    CFakeHeadwater s = SignalSource("S");
    CFakeHeadwater video = TargetInput("V", 1), audio1 = TargetInput("A", 1, 0x13), audio2 = TargetInput("B", 1, 0x13);
    CCVBSDeviceRule separate("CamA", 1);
    // With an audio limit of 1, the video use on V and one audio use each have their own slot per
    // host. A second audio target then finds the audio slot full and is refused.
    separate.SetAudioLimit(1);
    separate.Occupy(s, video);
    EXPECT_EQ(separate.Check(s, audio1), kAllowed);
    separate.Occupy(s, audio1);
    EXPECT_EQ(separate.Check(s, audio2), kHostFull);
    EXPECT_EQ(separate.audioHosts.at("10.1.1.1").size(), 1u);

    CCVBSDeviceRule shared("CamA", 1);
    shared.Occupy(s, video);
    EXPECT_EQ(shared.Check(s, audio1), kHostFull) << "without an audio limit audio counts as video";
}

TEST_F(DeviceRulesTest, SmaRuleLimitsTheChannelsOfASourceBeforeItsHost)
{
    PutBox("BOX", RT_DVS, "10.1.1.1");
    // Channel limit 0 is replaced by 4; the host limit of 100 is never reached in this test.
    CSMADeviceRule rule("CamA", 100, 0);
    EXPECT_EQ(rule.channelLimit, 4);
    CFakeHeadwater unknown("NOT.STORED", RT_DVS, 1), target = TargetInput("T", 1);
    EXPECT_EQ(rule.Check(unknown, target), kAllowed) << "no recorded channel: the host is not asked";
    for (int channel = 1; channel <= 4; ++channel) {
        CFakeHeadwater source("BOX", RT_DVS, channel), other = TargetInput("T", channel);
        rule.Occupy(source, other);
    }
    CFakeHeadwater fifth("BOX", RT_DVS, 5), known("BOX", RT_DVS, 2);
    EXPECT_EQ(rule.Check(fifth, target), kLimit);
    EXPECT_EQ(rule.Check(known, target), kAllowed);
    EXPECT_EQ(rule.videoHosts.at("10.1.1.1").size(), 4u);
}

TEST_F(DeviceRulesTest, ApRuleSharesOneChannelBudgetBetweenPlainAndIpFedSources)
{
    PutBox("AP", RT_DVS, "10.1.1.1");
    // Host limit 100 and a channel budget of 2. fed3 and fedOther share channel 3 and inportSignal
    // 3 but are fed by different upstream matrix channels. fedAlone has inportSignal 3 and no
    // upstream.
    CAPDeviceRule rule("CamA", 100, 2);
    CFakeHeadwater feeder1("UP.1", RT_MATRIX, 4), feeder2("UP.2", RT_MATRIX, 4);
    CFakeHeadwater plain1("AP", RT_DVS, 1), plain2("AP", RT_DVS, 2);
    CFakeHeadwater fed3("AP", RT_DVS, 3), fedOther("AP", RT_DVS, 3), fedAlone("AP", RT_DVS, 5);
    for (CFakeHeadwater* fed : {&fed3, &fedOther, &fedAlone})
        fed->inportSignal = 3;
    fed3.upstream = &feeder1;
    fedOther.upstream = &feeder2;
    CFakeHeadwater t1 = TargetInput("T", 1), t2 = TargetInput("T", 2), t3 = TargetInput("T", 3);

    // plain1 takes a source channel, while fed3 is recorded under its upstream instead, in
    // upstreamUses["AP"][3] with UP.1 channel 4. Together they spend both channels, so plain2 is
    // refused.
    rule.Occupy(plain1, t1);
    rule.Occupy(fed3, t2);
    EXPECT_EQ(rule.sourceChannels.at("AP").size(), 1u);
    EXPECT_EQ(rule.upstreamUses.at("AP").at(3).count({"UP.1", 4}), 1u);
    EXPECT_EQ(rule.Check(plain2, t3), kHostFull) << "both channels used";
    EXPECT_EQ(rule.Check(plain1, t3), kAllowed);
    EXPECT_EQ(rule.Check(fed3, t3), kAllowed);
    EXPECT_EQ(rule.Check(fedOther, t3), kHostFull) << "another upstream on the same channel";
    EXPECT_EQ(rule.Check(fedAlone, t3), kAllowed) << "no upstream: only the host budget";

    rule.Release(fed3, t2);
    rule.Release(plain1, t1);
    EXPECT_TRUE(rule.upstreamUses.empty());
    EXPECT_TRUE(rule.sourceChannels.empty());
    EXPECT_TRUE(rule.videoHosts.empty());
}

TEST_F(DeviceRulesTest, AutoSelectKeepsAHostOnItsFirstChannel)
{
    PutSignal("S1", "10.1.1.1", "1");
    PutSignal("S2", "10.1.1.1", "2");
    for (const bool autoSelect : {true, false}) {
        SCOPED_TRACE(autoSelect ? "auto-select" : "no auto-select");
        // Limit 2. With auto-select, the host stays on the channel of its first use, 1, so S2 on
        // channel 2 is refused; without auto-select, S2 passes. Either way, two targets from S1
        // reach the limit.
        CRGBDeviceRule rule("CamA", 2, autoSelect);
        CFakeHeadwater s1 = SignalSource("S1"), s2 = SignalSource("S2");
        CFakeHeadwater a = TargetInput("A", 1), b = TargetInput("B", 1), c = TargetInput("C", 1);
        rule.Occupy(s1, a);
        EXPECT_EQ(rule.videoHosts.at("10.1.1.1").channel, 1);
        EXPECT_EQ(rule.Check(s2, b), autoSelect ? kLimit : kAllowed);
        rule.Occupy(s1, b);
        EXPECT_EQ(rule.Check(s1, c), kLimit) << "the host feeds two targets already";
    }
}

TEST_F(DeviceRulesTest, APairOccupiedTwiceAndReleasedThriceLeavesNoUse)
{
    PutSignal("S", "10.1.1.1", "1");
    struct Case {
        const char* what;
        std::shared_ptr<CSPathDeviceRule> rule;
        std::function<bool()> empty;
    };
    // Every kind gets limit 1, and SMA and AP also get channel limit 1, so the one use left is
    // enough to refuse target b.
    auto def = std::make_shared<CDeviceDefRule>("CamA", 1);
    auto bex = std::make_shared<CBexRQM520xRule>("CamA", 1);
    auto cvbs = std::make_shared<CCVBSDeviceRule>("CamA", 1);
    auto hdmi = std::make_shared<CHDMIDeviceRule>("CamA", 1);
    auto sma = std::make_shared<CSMADeviceRule>("CamA", 1, 1);
    auto ap = std::make_shared<CAPDeviceRule>("CamA", 1, 1);
    auto rgb = std::make_shared<CRGBDeviceRule>("CamA", 1, true);
    const Case cases[] = {
        {"default", def, [&] { return def->uses.empty(); }},
        {"RQM520x", bex, [&] { return bex->uses.empty(); }},
        {"CVBS", cvbs, [&] { return cvbs->pairUses.empty() && cvbs->videoHosts.empty(); }},
        {"HDMI", hdmi, [&] { return hdmi->pairUses.empty() && hdmi->videoHosts.empty(); }},
        {"SMA", sma, [&] { return sma->sourceChannels.empty() && sma->videoHosts.empty(); }},
        {"AP", ap, [&] { return ap->sourceChannels.empty() && ap->pairUses.empty(); }},
        {"RGB", rgb, [&] { return rgb->pairUses.empty() && rgb->videoHosts.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFakeHeadwater s = SignalSource("S", 1), a = TargetInput("A", 1), b = TargetInput("B", 1);
        // The same pair is occupied twice and counts as two uses, so one Release leaves one.
        c.rule->Occupy(s, a);
        c.rule->Occupy(s, a);
        c.rule->Release(s, a);
        EXPECT_FALSE(c.empty()) << "one use is left";
        EXPECT_TRUE(c.rule->Check(s, b).Failed()) << "the use left still counts";
        // Release answers -1 both for the last use and for a pair with nothing left. The extra
        // release must still leave the maps empty and Check passing, which the lines after
        // confirm.
        EXPECT_EQ(c.rule->Release(s, a), -1);
        EXPECT_EQ(c.rule->Release(s, a), -1);
        EXPECT_TRUE(c.empty());
        EXPECT_EQ(c.rule->Check(s, b).code, 0u);
    }
}

} // namespace
