/*
 * Tests the inport rule classes directly; each call names an input number, a signal type, a third
 * value, an audio flag and the source. Check answers a status. Occupy records a use and answers
 * the count now on that key, or -1 when it records nothing. Release removes one use and answers
 * the count left, or -1. Exclusive classes take one source stream per input from a list of
 * accepted models, and the preview class takes several. The model classes only accept or refuse,
 * and CIPChannelRule counts budgets per signal type that Configure reads.
 */
#include "core/ServerConfigScope.h"
#include "spath/FakeHeadwater.h"
#include "spath/rules/DisableIpVideoRule.h"
#include "spath/rules/IpVideoRules.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// These are the statuses compared below. kRuledIpVideo and kRuledHdmi are the two signal types
// used, and the model lists are consulted only for the first.
constexpr RESULT_STATUS kInputAllowed(MODULE_SERVER, 0);
constexpr RESULT_STATUS kInputLimit(MODULE_SERVER, 0x3007);
constexpr RESULT_STATUS kModelRefused(MODULE_SPATH, 0x1005);
constexpr RESULT_STATUS kBusy(MODULE_SPATH, 0x1006);
constexpr int kRuledIpVideo = 3;
constexpr int kRuledHdmi = 7;

// Rules hold their model list through a shared pointer, where null means no list has been set.
std::shared_ptr<SPATH_MODEL_SET> Models(SPATH_MODEL_SET models)
{
    return std::make_shared<SPATH_MODEL_SET>(std::move(models));
}

struct ExclusiveCase {
    const char* what;
    std::function<std::shared_ptr<CIpVideoRule>()> make;
    RESULT_STATUS busy;
};

TEST(InputRulesTest, ExclusiveInputsTakeOneStreamOfAnAcceptedModel)
{
    const ExclusiveCase cases[] = {
        {"MR4500", [] { return std::make_shared<CMR4500ChannelRule>(); }, kBusy},
        {"IPA", [] { return std::make_shared<CIPAChannelRule>(); }, kBusy},
        {"MWS", [] { return std::make_shared<CMWSChannelRule>(); }, kBusy},
        {"UQX-07", [] { return std::make_shared<CUQX07InportRule>(); }, kBusy},
        {"KB04", [] { return std::make_shared<CKB04InportRule>(); }, kInputLimit},
    };
    for (const ExclusiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<CIpVideoRule> rule = c.make();
        // a1 is spelled "$$cama" and sameStream "CAMA"; both are channel 1 of A, so they name one
        // stream. The list entry "CamA" accepts both, so the match ignores case and leading "$".
        CFakeHeadwater a1 = SignalSource("A", 1, "$$cama"), sameStream = SignalSource("A", 1, "CAMA");
        CFakeHeadwater b1 = SignalSource("B", 1, "CamA"), a2 = SignalSource("A", 2, "CamA");
        CFakeHeadwater unnamed = SignalSource("N", 1), other = SignalSource("C", 1, "CamB");
        EXPECT_EQ(rule->Check(1, kRuledIpVideo, -1, 0, a1), kModelRefused) << "no list yet";
        rule->acceptedModels = Models({});
        EXPECT_EQ(rule->Check(1, kRuledIpVideo, -1, 0, a1), kModelRefused) << "an empty list accepts nothing";
        EXPECT_EQ(rule->Check(1, kRuledHdmi, -1, 0, other), kInputAllowed) << "other signals are not asked about";

        rule->acceptedModels = Models({"CamA"});
        EXPECT_EQ(rule->Check(1, kRuledIpVideo, -1, 0, a1), kInputAllowed);
        EXPECT_EQ(rule->Check(1, kRuledIpVideo, -1, 0, unnamed), kModelRefused);
        EXPECT_EQ(rule->Check(1, kRuledIpVideo, -1, 0, other), kModelRefused);

        // Occupy answers the uses now on the stream: 1 here, 2 after sameStream, and -1 for an
        // HDMI signal, which is not counted.
        EXPECT_EQ(rule->Occupy(1, kRuledIpVideo, -1, 0, a1), 1);
        EXPECT_EQ(rule->GetSourceCount(1), 1);
        // KB04 refuses a busy input with the limit status rather than the busy one, as its case
        // row sets.
        EXPECT_EQ(rule->Check(1, kRuledIpVideo, -1, 0, b1), c.busy) << "another source";
        EXPECT_EQ(rule->Check(1, kRuledIpVideo, -1, 0, a2), c.busy) << "another channel of the source";
        EXPECT_EQ(rule->Check(2, kRuledIpVideo, -1, 0, b1), kInputAllowed) << "another input";
        EXPECT_EQ(rule->Check(1, kRuledIpVideo, -1, 0, sameStream), kInputAllowed);
        EXPECT_EQ(rule->Occupy(1, kRuledIpVideo, -1, 0, sameStream), 2);
        EXPECT_EQ(rule->Occupy(1, kRuledHdmi, -1, 0, b1), -1);

        // The two uses come off one at a time, answering 1 and then 0. A third release answers -1
        // and leaves the input free for another source.
        EXPECT_EQ(rule->Release(1, kRuledIpVideo, -1, 0, a1), 1);
        EXPECT_EQ(rule->Release(1, kRuledIpVideo, -1, 0, a1), 0);
        EXPECT_EQ(rule->Release(1, kRuledIpVideo, -1, 0, a1), -1) << "nothing left to release";
        EXPECT_EQ(rule->Check(1, kRuledIpVideo, -1, 0, b1), kInputAllowed) << "the input is free again";
        EXPECT_EQ(rule->GetSourceCount(1), 0);
    }
}

TEST(InputRulesTest, APreviewTakesEveryModelWhileItsListIsEmptyAndSeveralStreamsPerInput)
{
    CIPVideoPreviewRule rule;
    CFakeHeadwater camB = SignalSource("B", 1, "CamB"), unnamed = SignalSource("N", 1);
    // With no list the preview accepts CamB. With an empty list it still accepts even a source
    // without a model, yet AcceptsModel answers false for any named model.
    EXPECT_EQ(rule.Check(1, kRuledIpVideo, -1, 0, camB), kInputAllowed);
    rule.acceptedModels = Models({});
    EXPECT_EQ(rule.Check(1, kRuledIpVideo, -1, 0, unnamed), kInputAllowed);
    EXPECT_FALSE(rule.AcceptsModel("CamB")) << "asked by model, an empty list names none";

    rule.acceptedModels = Models({"CamA"});
    CFakeHeadwater camA = SignalSource("A", 1, "CamA");
    EXPECT_EQ(rule.Check(1, kRuledIpVideo, -1, 0, camB), kModelRefused);
    EXPECT_EQ(rule.Check(1, kRuledIpVideo, -1, 0, unnamed), kModelRefused);
    EXPECT_EQ(rule.Occupy(1, kRuledIpVideo, -1, 0, camA), 1);
    CFakeHeadwater otherCamA = SignalSource("A2", 1, "CamA");
    EXPECT_EQ(rule.Check(1, kRuledIpVideo, -1, 0, otherCamA), kInputAllowed) << "a preview input is never busy";
    EXPECT_EQ(rule.Release(1, kRuledIpVideo, -1, 0, camA), 0);
}

TEST(InputRulesTest, UQX07KeepsAudioStreamsApartAndDropsEmptyInputs)
{
    CUQX07InportRule uqx;
    CMR4500ChannelRule mr4500;
    uqx.acceptedModels = mr4500.acceptedModels = Models({"CamA"});
    CFakeHeadwater a = SignalSource("A", 1, "CamA"), b = SignalSource("B", 1, "CamA");
    constexpr int kAudio = 0x13;
    // The audio flag 0x13 puts the use in audioInputs, apart from the video uses of input 1.
    EXPECT_EQ(uqx.Occupy(1, kRuledIpVideo, -1, kAudio, a), 1);
    EXPECT_EQ(uqx.audioInputs.size(), 1u);
    EXPECT_EQ(uqx.Check(1, kRuledIpVideo, -1, 0, b), kInputAllowed) << "video of the input is free";
    EXPECT_EQ(uqx.Check(1, kRuledIpVideo, -1, kAudio, b), kBusy);
    EXPECT_EQ(uqx.Release(1, kRuledIpVideo, -1, kAudio, a), 0);
    EXPECT_TRUE(uqx.audioInputs.empty());

    // The same audio use on MR4500 goes into videoInputs instead. Releasing it leaves input 1 with
    // an empty map rather than removing the entry.
    mr4500.Occupy(1, kRuledIpVideo, -1, kAudio, a);
    mr4500.Release(1, kRuledIpVideo, -1, kAudio, a);
    ASSERT_EQ(mr4500.videoInputs.count(1), 1u) << "the other classes keep the empty input";
    EXPECT_TRUE(mr4500.videoInputs.at(1).empty());
}

TEST(InputRulesTest, ModelRulesRefuseIpVideoByModelAndCountNothing)
{
    CTarnIpVideoRule tarn;
    tarn.acceptedModels = Models({"CamA"});
    CDisableIpVideoRule disable;
    disable.refusedModels = Models({"CamA"});
    // The tarn rule accepts only listed models, and the disable rule refuses only listed ones. A
    // source with no model fails the first and passes the second, and HDMI signals pass both.
    CFakeHeadwater camA = SignalSource("A", 1, "$CAMA"), camB = SignalSource("B", 1, "CamB");
    CFakeHeadwater unnamed = SignalSource("N", 1);
    struct Case {
        CInportRule& rule;
        CFakeHeadwater& source;
        int signal;
        RESULT_STATUS expected;
    };
    const Case cases[] = {
        {tarn, camA, kRuledIpVideo, kInputAllowed},           {tarn, camB, kRuledIpVideo, kModelRefused},
        {tarn, unnamed, kRuledIpVideo, kModelRefused},   {tarn, camB, kRuledHdmi, kInputAllowed},
        {disable, camA, kRuledIpVideo, kModelRefused},   {disable, camB, kRuledIpVideo, kInputAllowed},
        {disable, unnamed, kRuledIpVideo, kInputAllowed},     {disable, camA, kRuledHdmi, kInputAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.record + " with signal " + std::to_string(c.signal));
        EXPECT_EQ(c.rule.Check(1, c.signal, -1, 0, c.source), c.expected);
        EXPECT_EQ(c.rule.Occupy(1, c.signal, -1, 0, c.source), -1);
    }
    EXPECT_TRUE(tarn.videoInputs.empty());
    EXPECT_FALSE(disable.AcceptsModel("camA"));
    EXPECT_TRUE(disable.AcceptsModel("CamB"));
    EXPECT_TRUE(tarn.AcceptsModel("$$CamA"));
    SPATH_MODEL_SET listed;
    tarn.ListModels(listed, 0);
    EXPECT_EQ(listed, SPATH_MODEL_SET{"CamA"});
}

TEST(InputRulesTest, ProcessorBudgetsWithoutOptionsCountRoutesEndingAtTheProcessor)
{
    ServerConfigScope config;
    CIPChannelRule rule;
    // No config item names this rule, so these are the defaults: no total, 16 IP video sources
    // with no per-source limit, no VLINK limits and 8 APP uses.
    rule.Configure("Velmora Tovra budgets");
    const std::vector<int> budgets = {rule.totalLimit, rule.maxIpVideoSources, rule.ipVideoPerSource,
                                      rule.maxVlinkSources, rule.vlinkPerSource, rule.maxAppUses};
    EXPECT_EQ(budgets, (std::vector<int>{0, 16, 0, 0, 0, 8})) << "total, IP video, VLINK and APP budgets";

    // Sixteen channels of S on input 1 fill the IP video source budget. The seventeenth channel,
    // on another input, is refused, but with 5 as the third value it passes and is not counted.
    for (int channel = 1; channel <= 16; ++channel) {
        CFakeHeadwater source = SignalSource("S", channel);
        ASSERT_EQ(rule.Check(1, kRuledIpVideo, -1, 0, source), kInputAllowed);
        rule.Occupy(1, kRuledIpVideo, -1, 0, source);
    }
    CFakeHeadwater seventeenth = SignalSource("S", 17), known = SignalSource("S", 3);
    EXPECT_EQ(rule.Check(2, kRuledIpVideo, -1, 0, seventeenth), kInputLimit);
    EXPECT_EQ(rule.Check(2, kRuledIpVideo, 5, 0, seventeenth), kInputAllowed) << "a route passing through";
    rule.Occupy(2, kRuledIpVideo, 5, 0, seventeenth);
    EXPECT_EQ(rule.ipVideoUses.size(), 16u) << "passing routes are not counted";
    // Channel 3 of S is now occupied twice, and a key already in use passes again because
    // ipVideoPerSource is 0.
    rule.Occupy(1, kRuledIpVideo, -1, 0, known);
    EXPECT_EQ(rule.Check(1, kRuledIpVideo, -1, 0, known), kInputAllowed) << "no limit per key";

    // Forty VLINK uses and forty HDMI uses all pass, because those budgets are 0.
    for (int i = 0; i < 40; ++i) {
        CFakeHeadwater vlink = SignalSource("V" + std::to_string(i));
        ASSERT_EQ(rule.Check(1, 0x11, -1, 0, vlink), kInputAllowed);
        rule.Occupy(1, 0x11, -1, 0, vlink);
        ASSERT_EQ(rule.Check(4, kRuledHdmi, -1, 0, vlink), kInputAllowed);
        rule.Occupy(4, kRuledHdmi, -1, 0, vlink);
    }

    CFakeHeadwater app = SignalSource("APP");
    // Eight APP uses reach maxAppUses. One release frees a slot, and further releases stop at 0.
    for (int i = 0; i < 8; ++i)
        rule.Occupy(1, 0x12, -1, 0, app);
    EXPECT_EQ(rule.Check(1, 0x12, -1, 0, app), kInputLimit);
    rule.Release(1, 0x12, -1, 0, app);
    EXPECT_EQ(rule.Check(1, 0x12, -1, 0, app), kInputAllowed);
    for (int i = 0; i < 10; ++i)
        rule.Release(1, 0x12, -1, 0, app);
    EXPECT_EQ(rule.appUses, 0) << "never below 0";

    // These two releases match the two uses of channel 3, so its key goes. That leaves 15 sources
    // and makes room for the seventeenth.
    rule.Release(1, kRuledIpVideo, -1, 0, known);
    rule.Release(1, kRuledIpVideo, -1, 0, known);
    EXPECT_EQ(rule.ipVideoUses.count({3, "S"}), 0u);
    EXPECT_EQ(rule.Check(2, kRuledIpVideo, -1, 0, seventeenth), kInputAllowed);
}

TEST(InputRulesTest, InputAndSourceLimitsPerSignalType)
{
    ServerConfigScope config;
    // P has a total of 2 and an HDMI option of 5, and Q gives the exclusive rule a value of 3.
    WriteFileBytes(config.File(), R"(<serverconfig><config>
        <item oid="P" value="2"/><item oid="HDMI@P" value="5"/><item oid="Q" value="3"/>
        </config></serverconfig>)");
    CIPChannelRule processor;
    processor.Configure("P");
    CIPChannelRule unconfigured;
    CMR4500ChannelRule exclusive;
    exclusive.Configure("Q");
    CKB04InportRule kb04;
    CUQX07InportRule uqx07;
    CIPVideoPreviewRule preview;
    CDisableIpVideoRule disable;
    struct Case {
        const char* what;
        CInportRule& rule;
        std::set<int> types;
        int inputLimit;
        int sourceLimit;
    };
    // With several types, the smallest decides: {3, 7} takes the IP video limit 0, while {7, 13}
    // takes HDMI's 5. Classes never configured fall back to their own defaults, such as 4 for KB04
    // and UQX-07, and the refusal-only class answers -1.
    const Case cases[] = {
        {"no type: the total", processor, {}, 2, 0},
        {"IPVIDEO", processor, {kRuledIpVideo}, 0, 0},
        {"VLINK", processor, {0x11, 0x12}, 0, 0},
        {"APP", processor, {0x12}, 0, 0},
        {"HDMI: its own option", processor, {kRuledHdmi, kRuledIpVideo + 10}, 5, 0},
        {"smallest type decides", processor, {kRuledIpVideo, kRuledHdmi}, 0, 0},
        {"VIDEO: the total by default", processor, {1}, 2, 0},
        {"before any configuration", unconfigured, {}, 0, 0},
        {"exclusive IPVIDEO input", exclusive, {kRuledIpVideo, kRuledHdmi}, 0, 3},
        {"exclusive other input", exclusive, {kRuledHdmi}, 0, 1},
        {"KB04", kb04, {kRuledIpVideo}, 0, 4},
        {"UQX-07", uqx07, {kRuledHdmi}, 0, 4},
        {"preview", preview, {kRuledIpVideo}, 0, 0},
        {"model refusal only", disable, {kRuledIpVideo}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rule.GetInputLimit(1, c.types), c.inputLimit);
        EXPECT_EQ(c.rule.GetSourceLimit(1, c.types), c.sourceLimit);
    }
}

} // namespace
