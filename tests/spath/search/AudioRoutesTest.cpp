/*
 * Runs the full route searches, SPathFindRoutes and SPathFindRoutesAlt, against a graph where
 * signals of each kind enter one matrix. The tests show how a signal's audio changes the search. A
 * target is grouped by the device that takes its audio, and a failing group drops every road. A
 * target behind an audio processor's audio matrix needs a free audio input on that processor.
 * After each search the tests check that no output use is left held.
 */
#include "model/records/ProcessorRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/CollectionGraph.h"
#include "spath/graph/SignalTypes.h"

namespace {

// The status a search returns when it finds a road. The first test compares results with it and
// asks it whether it succeeded.
constexpr RESULT_STATUS kFoundRoad(MODULE_SPATH, 0);

// Signals into the matrix AMX, whose output 1 feeds the display DISP and whose EP output 2 feeds EPD. P1 and P2
// (audio processors) both take SIG.two; P takes SIG.g directly at input 1 and through AMX at input 2.
class AudioRoutesTest : public CollectionGraphTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the store and the graph this method fills
        // belong to it.
        CollectionGraphTest::SetUp();
        Signal("SIG.a", ST_AUDIO, false);
        Signal("SIG.v", kHdmi, false);
        Signal("SIG.av", kHdmi, true);
        Signal("SIG.ip", ST_IPVIDEO, true);
        Signal("SIG.two", kHdmi, true);
        Signal("SIG.g", kHdmi, true);
        // AMX output 1 takes every signal type used here, so DISP is reachable for any of the
        // signals.
        const std::set<int> any{ST_IPVIDEO, kHdmi, ST_AUDIO};
        Add(MatrixNode("AMX",
                       {FromSignal(1, "SIG.a", ST_AUDIO), FromSignal(2, "SIG.v", kHdmi),
                        FromSignal(3, "SIG.av", kHdmi), FromSignal(4, "SIG.ip", ST_IPVIDEO),
                        FromSignal(5, "SIG.two", kHdmi), FromSignal(6, "SIG.g", kHdmi)},
                       {Output(1, any), Output(2, {ST_EP}), Output(3, {kHdmi})}),
            MatrixNode("DISP", {Input(1, any, {{"AMX", RT_MATRIX, 1}})}, {}),
            MatrixNode("EPD", {Input(1, {ST_EP}, {{"AMX", RT_MATRIX, 2}})}, {}),
            AudioProcessor("P1", {FromSignal(1, "SIG.two", kHdmi)}),
            AudioProcessor("P2", {FromSignal(1, "SIG.two", kHdmi)}),
            AudioProcessor("P", {FromSignal(1, "SIG.g", kHdmi), Input(2, {kHdmi}, {{"AMX", RT_MATRIX, 3}})}),
            AudioProcessor("Q", {Input(1, {kHdmi})}));
        // Q also gets a store record with the audio processor's model, so grouping treats Q as an
        // audio processor of its own, though nothing feeds it.
        store.Put(ProcessorRecord("Q", "Velmora Bex5800", {Input(1, {kHdmi})}));
    }

    // Stores a signal record of the given signal type. attachAudio marks the signal as carrying
    // audio alongside it, and the model "Cam" shows up in road endpoints.
    void Signal(const std::string& oid, int signalType, bool attachAudio)
    {
        auto signal = std::make_shared<SIGNAL_RESOURCE>();
        signal->oid = oid;
        signal->type = RT_SIGNAL;
        signal->model = "Cam";
        signal->output = signalType;
        signal->attachaudio = attachAudio;
        store.Put(signal);
    }
    // Builds an input that takes the named signal directly.
    static SPATH_INPUT_DYNAMIC FromSignal(int channel, const std::string& signal, int signalType)
    {
        return Input(channel, {signalType}, {{signal, RT_SIGNAL, -1}});
    }
    // Builds a processor node with no outputs and the audio processor model, which the audio
    // search looks for.
    static std::unique_ptr<MySPathDevice<SPathSwitchDevice>> AudioProcessor(const std::string& oid,
                                                                            std::vector<SPATH_INPUT_DYNAMIC> inputs)
    {
        auto node = SwitchNode(oid, RT_PROCESSOR, std::move(inputs), {});
        node->model = "Velmora Bex5800";
        return node;
    }
};

TEST_F(AudioRoutesTest, TheSignalsAudioDecidesHowASingleSourceIsSearched)
{
    // Plain values only: GCC 12 at -O3 takes a table of strings and sets for one it may read uninitialised.
    struct Case {
        const char* what;
        const char* signal;
        int32_t sourceType;
        const char* display;
        uint8_t audioWindow;
        RESULT_STATUS expected;
    } cases[] = {
        {"AUDIO for a video window", "SIG.a", RT_SIGNAL, "DISP", 0, kNoRoad},
        {"AUDIO for an audio window", "SIG.a", RT_SIGNAL, "DISP", 1, kFoundRoad},
        {"AUDIO for an audio window through an EP output", "SIG.a", RT_SIGNAL, "EPD", 1, kNoRoad},
        // A walk would answer 0x1001 for the unknown display.
        {"video for an audio window fails before any walk", "SIG.v", RT_SIGNAL, "NONE", 1, kNoRoad},
        {"video for a video window", "SIG.v", RT_SIGNAL, "DISP", 0, kFoundRoad},
        {"IPVIDEO with attached audio", "SIG.ip", RT_SIGNAL, "DISP", 0, kFoundRoad},
        {"attached audio that no device takes", "SIG.av", RT_SIGNAL, "DISP", 0, kFoundRoad},
        {"attached audio that two devices take", "SIG.two", RT_SIGNAL, "DISP", 0, kNoRoad},
        {"the same from a distributor part", "SIG.two", RT_BHPROCDISTRIBUTOR, "DISP", 0, kFoundRoad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SPATH_ROAD_LIST routes;
        // The single source is a signal with port -1, and the last argument says whether the
        // display window is an audio window.
        EXPECT_EQ(SPathFindRoutes({SPATH_SOURCE{c.signal, -1, 0, c.sourceType}}, routes, {c.display}, 0,
                                  c.audioWindow),
                  c.expected);
        // A found road yields exactly one route, and a failure leaves the list empty.
        EXPECT_EQ(routes.size(), c.expected.Succeeded() ? 1u : 0u);
        // Whatever the outcome, the search must leave no output held.
        EXPECT_EQ(Uses(), "");
    }
}

TEST_F(AudioRoutesTest, TargetsAreGroupedByTheDeviceThatTakesTheAudioAndALaterGroupsFailureDropsEveryRoad)
{
    SPATH_ROAD_LIST routes;
    // P's input 2 is fed through AMX, so the road goes AMX 6>3 rather than using P's direct input
    // 1.
    EXPECT_EQ(SPathFindRoutesAlt({{"SIG.g", -1, 0, RT_SIGNAL}}, routes, {{"P", 2}}, 0, 0), kFoundRoad);
    EXPECT_EQ(Text(routes), "SIG.g > AMX 6>3 > P:2\n");
    // The road's source keeps the signal's own type.
    EXPECT_EQ(routes.front().src.channeloutput, kHdmi);

    const SPATH_SOURCE source{"SIG.g", -1, 0, RT_SIGNAL};
    std::string distributor;
    SPATH_AUDIO_TABLE table;
    // The audio table built here is the one the grouping step below reads.
    visitor.FindAudioProcessors(distributor, "SIG.g", kHdmi, table);
    SPATH_TARGET_GROUPS groups;
    // Each target lands in the group of the device that takes its audio, and here that device is
    // the target itself.
    EXPECT_TRUE(visitor.GroupTargetsByAudioDeviceAlt(source, groups, {{"P", 2}, {"Q", 1}}, table));
    EXPECT_EQ(groups, (SPATH_TARGET_GROUPS{{"P", {{"P", 2}}}, {"Q", {{"Q", 1}}}}))
        << "Q is an audio processor of its own";

    // The group of Q, which nothing feeds, fails after P's roads were found.
    routes.clear();
    // Q's group fails after P's roads were found. The whole search fails and no road from P's
    // group is returned.
    EXPECT_EQ(SPathFindRoutesAlt({source}, routes, {{"P", 2}, {"Q", 1}}, 0, 0), kNoRoad);
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(Uses(), "");
}

TEST_F(AudioRoutesTest, AGroupBehindAnotherAudioProcessorJoinsItsRoadsBehindTheRoadToThatProcessorsAudioMatrix)
{
    // R has an AUDIO port, so its targets take their audio through Audio|R, which AMX feeds; R's free audio
    // input 0xFF09 hangs on Audio|R's output 2.
    store.Put(ProcessorRecord("R", "Velmora Bex5800", {Input(1, {kHdmi}), Input(0xFF09, {ST_AUDIO})}));
    Add(SwitchNode("AMX2", RT_MATRIX, {FromSignal(1, "SIG.g", kHdmi)}, {Output(1, {kHdmi})}),
        SwitchNode("Audio|R", RT_MATRIX, {Input(1, {kHdmi}, {{"AMX2", RT_MATRIX, 1}})},
                   {Output(1, {kHdmi}), Output(2, {ST_AUDIO})}),
        AudioProcessor("R", {Input(1, {kHdmi}, {{"Audio|R", RT_MATRIX, 1}}),
                             Input(0xFF09, {ST_AUDIO}, {{"Audio|R", RT_MATRIX, 2}})}));

    const SPATH_SOURCE source{"SIG.g", -1, 0, RT_SIGNAL};
    std::string distributor;
    SPATH_AUDIO_TABLE table;
    visitor.FindAudioProcessors(distributor, "SIG.g", kHdmi, table);
    SPATH_TARGET_GROUPS groups;
    // R's target is grouped under Audio|R, not under R.
    EXPECT_TRUE(visitor.GroupTargetsByAudioDeviceAlt(source, groups, {{"R", 1}}, table));
    EXPECT_EQ(groups, (SPATH_TARGET_GROUPS{{"Audio|R", {{"R", 1}}}}));

    SPATH_ROAD_LIST routes;
    EXPECT_EQ(SPathFindRoutesAlt({source}, routes, {{"R", 1}}, 0, 0), kFoundRoad);
    EXPECT_EQ(Text(routes), "SIG.g > AMX2 1>1 > Audio|R 1>1 > R:1\n");
    // The source endpoint carries the signal's type and its model.
    EXPECT_EQ(routes.front().src, (SPATH_ENDPOINT{"SIG.g", RT_SIGNAL, -1, kHdmi, "Cam"}));
    EXPECT_EQ(Uses(), "");

    // Without a free audio input on R only an audio window, which asks for none, still finds the road.
    Device("Audio|R")->GetOutportLink(2)->useCount = 1;
    routes.clear();
    // Output 2 of Audio|R feeds R's only free audio input. With that output in use, a video window
    // search fails and returns no road.
    EXPECT_EQ(SPathFindRoutesAlt({source}, routes, {{"R", 1}}, 0, 0), kNoRoad);
    EXPECT_TRUE(routes.empty());
    // The last argument 1 asks for an audio window, which needs no free audio input, so the same
    // road is found again.
    EXPECT_EQ(SPathFindRoutesAlt({source}, routes, {{"R", 1}}, 0, 1), kFoundRoad);
    EXPECT_EQ(Text(routes), "SIG.g > AMX2 1>1 > Audio|R 1>1 > R:1\n");
}

} // namespace
