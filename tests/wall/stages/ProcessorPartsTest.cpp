/*
 * Checks BuildProcessorParts. The builder turns a window's roads into a set of parts keyed by
 * processor oid. The fixture registers two processors of one model and two of another on a test
 * bed with no wall. DescribeParts renders the whole set as one line of text, and each
 * parameterized case compares that line with its expected string. The parameterized cases pass an
 * optional map of accepted signal channels and turn parameter loading off, so they also expect no
 * lookup calls. The remaining tests pass a collector set, build twice into one set, or turn
 * loading on to check the scripted lookup calls and where their answers are stored.
 */
#include "wall/stages/ProcessorParts.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/ScriptedParamLookup.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>

namespace {

using ::testing::ElementsAre;

// Expected strings name oids only by the text after the first dot, so these print as S, T, BA, BB,
// QA and QB.
const std::string kPartsSignal = "KOLM_SIGNAL.S";
const std::string kSignal2 = "KOLM_SIGNAL.T";
const std::string kPartsBexA = "KOLM_PROCESSOR.BA";
const std::string kPartsBexB = "KOLM_PROCESSOR.BB";
const std::string kQuilA = "KOLM_PROCESSOR.QA";
const std::string kQuilB = "KOLM_PROCESSOR.QB";

// Returns the text after the first dot, or the whole oid when there is no dot: "KOLM_SIGNAL.S"
// gives "S".
std::string Short(const std::string& oid)
{
    const size_t dot = oid.find('.');
    return dot == std::string::npos ? oid : oid.substr(dot + 1);
}

// One line per part: processor, collect channel, signal type, output ports (hex), listed sources, source count,
// then what is set of audio, destination, decollator and terminals.
std::string DescribeParts(const WND_PROCESSOR_PART_SET& parts)
{
    // The whole set goes on one line, so a case's expected text can be compared with a single
    // EXPECT_EQ.
    std::ostringstream out;
    for (const auto& [processor, part] : parts) {
        // Every part after the first is preceded by "; ". Parts come out in the set's key order,
        // which is why QA prints before QB even though QB comes first on the road.
        if (out.tellp() > 0)
            out << "; ";
        out << Short(processor) << " collect " << part.collectChannel << " signal " << part.signalType << " ports";
        for (int port : part.outports)
            out << " " << std::hex << static_cast<uint32_t>(port) << std::dec;
        out << " sources";
        for (const SPATH_ENDPOINT& source : part.sources)
            out << " " << Short(source.oid) << ":" << source.channel;
        // count is the size of sourceMap, not of the listed sources, so the two can differ: the
        // off-the-map case counts 2 but lists none.
        out << " count " << part.sourceMap.size() << " name " << Short(part.sourceName);
        // An audio channel of -1 means the part has no audio, and then its audio outports are not
        // printed either.
        if (part.audioChannel != -1) {
            out << " audio " << part.audioChannel;
            for (int output : part.audioOutports)
                out << ">" << output;
        }
        if (part.destination)
            out << " dest";
        if (part.decollator)
            out << " decollator";
        // A terminal prints its inports first, then each of its inport>output pairs.
        for (const auto& [oid, terminal] : part.terminals) {
            out << " terminal " << Short(oid);
            for (int inport : terminal.inports)
                out << " in " << inport;
            for (const auto& [inport, outputs] : terminal.outputs) {
                for (int output : outputs)
                    out << " " << inport << ">" << output;
            }
        }
    }
    return out.str();
}

// The last argument is the endpoint's channel output. The parts report it as their signal type
// when the road gives no other type, so Signal(S, 17) yields "signal 17" in the distributor-first
// case.
SPATH_ENDPOINT Signal(const std::string& oid, int channeloutput)
{
    return MakeEndpoint(oid, RT_SIGNAL, 0, channeloutput);
}

// Roads in the suite end at this display output unless they end at a processor.
const SPATH_ENDPOINT kPartsOutput = MakeEndpoint("out", RT_BHPROCDISPLAY, 0);

// Builds a processor hop with its inport, its outport and the signal type it carries.
SPATH_ROUTING Processor(const std::string& oid, int inport, int outport, int signalType)
{
    return MakeTypedHop(oid, RT_PROCESSOR, inport, outport, signalType);
}

// One parameterized case: the roads fed to the builder, an optional accepted-channel map, and the
// expected DescribeParts text.
struct PARTS_CASE {
    const char* name;
    std::list<SPATH_ROAD> roads;
    std::optional<SPATH_ACCEPTED_MAP> signalChannels;
    std::string parts;
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const PARTS_CASE& partsCase, std::ostream* out)
{
    *out << partsCase.name;
}

// Processors known to the resource manager, on no wall.
class PartsBed : public ::testing::Test {
protected:
    // Registers two processors of each model. The Bex5000 pair shows processors folding into one
    // part, and the Quil pair shows one part per processor.
    PartsBed()
    {
        bed_.Put(MakeProcessor(kPartsBexA, "Velmora Bex5000", 1, 1));
        bed_.Put(MakeProcessor(kPartsBexB, "Velmora Bex5000", 1, 1));
        bed_.Put(MakeProcessor(kQuilA, "Velmora Quil", 1, 1));
        bed_.Put(MakeProcessor(kQuilB, "Velmora Quil", 1, 1));
    }

    CWallTestBed bed_;
    // The bed's scripted lookup records each call in calls and answers from answers, keyed by oid.
    CScriptedParamLookup& lookup_ = *bed_.fakes.paramLookup;
};

class ProcessorPartsTest : public PartsBed, public ::testing::WithParamInterface<PARTS_CASE> {};
using ProcessorPartLookupTest = PartsBed;

TEST_P(ProcessorPartsTest, PartsFollowTheRoads)
{
    const PARTS_CASE& partsCase = GetParam();
    // An absent optional becomes a null map. With a null map every source is listed, as the
    // IpVideoWithoutAMap case expects.
    const SPATH_ACCEPTED_MAP* signalChannels = partsCase.signalChannels ? &*partsCase.signalChannels : nullptr;
    WND_PROCESSOR_PART_SET parts;
    // Called with no collector, parameter loading off and an empty file name.
    BuildProcessorParts(bed_.multiWall, nullptr, signalChannels, partsCase.roads, false, "", parts);
    EXPECT_EQ(DescribeParts(parts), partsCase.parts);
    // With loading off the builder must not consult the parameter lookup at all.
    EXPECT_TRUE(lookup_.calls.empty());
}

// Worked numbers from the expected strings: BA's inport 0x10004 gives collect 4, BB's 0x20005 and
// 0x30006 give terminal "in 5" and "5>6", and the outport 0x10200 is listed whole. A distributor
// at the start of a road gives the road's own source, while one later on gives the hop before it.
// With a map, sources are listed only when the part's collect channel is in the map entry for that
// processor.
INSTANTIATE_TEST_SUITE_P(
    Roads, ProcessorPartsTest,
    ::testing::Values(
        PARTS_CASE{"Bex5000ProcessorsShareOnePart",
                   {MakeTypedRoad(Signal(kPartsSignal, 17), kPartsOutput,
                                  {Processor(kPartsBexA, 0x10004, 0x10200, 17), Processor(kPartsBexB, 0x20005, 0x30006, 17)})},
                   {},
                   "BA collect 4 signal 17 ports 10200 sources S:-1 count 1 name S terminal BB in 5 5>6"},
        PARTS_CASE{"OtherModelsGetAPartEachInOidOrder",
                   {MakeTypedRoad(Signal(kPartsSignal, 3), kPartsOutput,
                                  {Processor(kQuilB, 1, 2, 3), Processor(kQuilA, 0x30003, 4, 3)})},
                   {},
                   "QA collect 3 signal 3 ports 4 sources QB:1 count 1 name S; "
                   "QB collect 1 signal 3 ports 2 sources S:-1 count 1 name S"},
        PARTS_CASE{"ADistributorFirstGivesTheRoadSource",
                   {MakeTypedRoad(Signal(kPartsSignal, 17), kPartsOutput,
                                  {MakeTypedHop("D", RT_BHPROCDISTRIBUTOR, 0, 2, 3, 3), Processor(kQuilA, 7, 8, 3)})},
                   {},
                   "QA collect 7 signal 17 ports 8 sources S:-1 count 1 name S"},
        PARTS_CASE{"ADistributorLaterGivesTheHopBeforeIt",
                   {MakeTypedRoad(Signal(kPartsSignal, 3), kPartsOutput,
                                  {MakeTypedHop("M", RT_MATRIX, 1, 2, 3, 18), MakeTypedHop("D", RT_BHPROCDISTRIBUTOR, 0, 2),
                                   Processor(kQuilA, 7, 8, 3)})},
                   {},
                   "QA collect 7 signal 18 ports 8 sources M:1 count 1 name S"},
        PARTS_CASE{"IpVideoWithoutAMapListsEverySource",
                   {MakeTypedRoad(Signal(kPartsSignal, 3), kPartsOutput, {Processor(kQuilA, 7, 8, 3)}),
                    MakeTypedRoad(Signal(kSignal2, 3), kPartsOutput, {Processor(kQuilA, 7, 9, 3)})},
                   {},
                   "QA collect 7 signal 3 ports 8 9 sources S:-1 T:-1 count 2 name S"},
        PARTS_CASE{"IpVideoOffTheMapCountsButListsNone",
                   {MakeTypedRoad(Signal(kPartsSignal, 3), kPartsOutput, {Processor(kQuilA, 7, 8, 3)}),
                    MakeTypedRoad(Signal(kSignal2, 3), kPartsOutput, {Processor(kQuilA, 7, 9, 3)})},
                   SPATH_ACCEPTED_MAP{{kQuilA, {9}}, {kQuilB, {7}}},
                   "QA collect 7 signal 3 ports 8 9 sources count 2 name S"},
        PARTS_CASE{"IpVideoOnTheMapListsItsSources",
                   {MakeTypedRoad(Signal(kPartsSignal, 3), kPartsOutput, {Processor(kQuilA, 0x20007, 8, 3)})},
                   SPATH_ACCEPTED_MAP{{kQuilA, {7}}},
                   "QA collect 7 signal 3 ports 8 sources S:-1 count 1 name S"},
        PARTS_CASE{"PseudoOutportsAddNoPort",
                   {MakeTypedRoad(Signal(kPartsSignal, 17), kPartsOutput,
                                  {Processor(kQuilA, 7, static_cast<int>(0xF0000001u), 17)}),
                    MakeTypedRoad(Signal(kPartsSignal, 17), kPartsOutput,
                                  {Processor(kQuilA, 7, static_cast<int>(0xEFFFFFFFu), 17)})},
                   {},
                   "QA collect 7 signal 17 ports efffffff sources S:-1 count 1 name S"},
        PARTS_CASE{"OtherSignalTypesHaveNoSources",
                   {MakeTypedRoad(Signal(kPartsSignal, 8), kPartsOutput, {Processor(kQuilA, 7, 8, 8)})},
                   {},
                   "QA collect 7 signal 8 ports 8 sources count 0 name S"},
        PARTS_CASE{"AudioHopsAndDecollators",
                   {MakeTypedRoad(MakeEndpoint("", 0, -1), kPartsOutput,
                                  {MakeTypedHop("KOLM_BHPROCNDECOLLATOR.N", RT_BHPROCNDECOLLATOR, 1, 2),
                                   MakeTypedHop("Audio|" + kQuilA, RT_MATRIX, 3, 9, 19),
                                   Processor(kQuilA, 4, 5, 18)})},
                   {},
                   // The source is the audio hop before QA.
                   "QA collect 4 signal 18 ports 5 sources QA:3 count 1 name N_i1_o2 audio 3>9 decollator"},
        PARTS_CASE{"ARoadEndingAtAProcessorMakesItsPart",
                   {MakeTypedRoad(Signal(kPartsSignal, 3), MakeEndpoint(kQuilA, RT_PROCESSOR, 6, 17))},
                   {},
                   "QA collect 6 signal 17 ports sources S:-1 count 1 name S dest"},
        PARTS_CASE{"AnEndProcessorOfTheSharedModelIsATerminal",
                   {MakeTypedRoad(Signal(kPartsSignal, 17), MakeEndpoint(kPartsBexB, RT_PROCESSOR, 0x30009, 17),
                                  {Processor(kPartsBexA, 4, 5, 17)})},
                   {},
                   "BA collect 4 signal 17 ports 5 sources S:-1 count 1 name S terminal BB in 9"}),
    [](const ::testing::TestParamInfo<PARTS_CASE>& info) { return std::string(info.param.name); });

// The collector gathers every processor on the roads, including BB, which ends up as a terminal
// rather than as a part.
TEST_F(ProcessorPartLookupTest, BuildingTwiceGivesTheSameSetAndCollectsEveryProcessor)
{
    const std::list<SPATH_ROAD> roads{
        MakeTypedRoad(Signal(kPartsSignal, 17), kPartsOutput, {Processor(kPartsBexA, 4, 5, 17), Processor(kPartsBexB, 6, 7, 17)}),
        MakeTypedRoad(Signal(kPartsSignal, 17), kPartsOutput, {Processor(kQuilA, 1, 2, 17)})};
    std::set<std::string> collector;
    WND_PROCESSOR_PART_SET parts;
    BuildProcessorParts(bed_.multiWall, &collector, nullptr, roads, false, "", parts);
    const std::string first = DescribeParts(parts);
    // The second build writes into the already filled set; the next line expects it to come out
    // unchanged.
    BuildProcessorParts(bed_.multiWall, &collector, nullptr, roads, false, "", parts);
    EXPECT_EQ(DescribeParts(parts), first);
    // Two parts remain: BA, which absorbs BB, and QA.
    EXPECT_EQ(parts.size(), 2u);
    // The collector is a std::set, so the oids come out sorted and each one only once.
    EXPECT_THAT(collector, ElementsAre(kPartsBexA, kPartsBexB, kQuilA));
}

TEST_F(ProcessorPartLookupTest, ADestinationPartLooksUpItsProcessorAndSignalParameters)
{
    const std::list<SPATH_ROAD> roads{
        MakeTypedRoad(Signal(kPartsSignal, 3), MakeEndpoint(kQuilA, RT_PROCESSOR, 4, 3)),
        MakeTypedRoad(Signal(kPartsSignal, 17), kPartsOutput, {Processor(kPartsBexA, 1, 2, 17), Processor(kPartsBexB, 3, 4, 17)})};
    // QA's answer should land in its paramList, and the signal's answer in messagePairs and in
    // terminal params.
    lookup_.answers[kQuilA] = {{"brightness", "40"}};
    lookup_.answers[kPartsSignal] = {{"url", "rtsp://cam/1"}};
    WND_PROCESSOR_PART_SET parts;
    // Turns loading on; "wall.xml" then appears as the second field of every lookup call.
    BuildProcessorParts(bed_.multiWall, nullptr, nullptr, roads, true, "wall.xml", parts);

    const std::string quil = "Velmora Quil";
    const std::string bex = "Velmora Bex5000";
    // Each part makes two calls, one for the processor and one for the signal, and the parts are
    // visited BA then QA. The third field is the collect channel (1, then 4) or -1 on a signal
    // call, and the fourth is the signal type.
    EXPECT_THAT(lookup_.calls,
                ElementsAre(kPartsSignal + "|wall.xml|(" + kPartsBexA + ", 4102, 1, 17, 1, 1, " + bex + ")",
                            kPartsSignal + "|wall.xml|(" + kPartsSignal + ", 3, -1, 17, 1, 1, " + bex + ")",
                            kPartsSignal + "|wall.xml|(" + kQuilA + ", 4102, 4, 3, 1, 1, " + quil + ")",
                            kPartsSignal + "|wall.xml|(" + kPartsSignal + ", 3, -1, 3, 1, 1, " + quil + ")"));
    ASSERT_EQ(parts.size(), 2u);
    const WND_PROCESSOR_PART& quilPart = parts.at(kQuilA);
    EXPECT_THAT(quilPart.paramList, ElementsAre(XML_OID_VALUE{"brightness", "40"}));
    EXPECT_THAT(quilPart.messagePairs, ElementsAre(XML_OID_VALUE{"url", "rtsp://cam/1"}));
    // No destination at BA: only its terminal takes the signal's parameters, and BA's own lookup found nothing.
    const WND_PROCESSOR_PART& bexPart = parts.at(kPartsBexA);
    EXPECT_TRUE(bexPart.paramList.empty());
    EXPECT_TRUE(bexPart.messagePairs.empty());
    // BB as a terminal gets the signal's url pair, although BA's own messagePairs stays empty.
    EXPECT_THAT(bexPart.terminals.at(kPartsBexB).params, ElementsAre(XML_OID_VALUE{"url", "rtsp://cam/1"}));
}

TEST_F(ProcessorPartLookupTest, APartWhoseLookupsFindNothingIsStillBuilt)
{
    const std::list<SPATH_ROAD> roads{MakeTypedRoad(Signal(kPartsSignal, 3), MakeEndpoint(kQuilA, RT_PROCESSOR, 4, 3))};
    WND_PROCESSOR_PART_SET parts;
    BuildProcessorParts(bed_.multiWall, nullptr, nullptr, roads, true, "", parts);
    // One processor call and one signal call, neither of them answered.
    EXPECT_EQ(lookup_.calls.size(), 2u);
    EXPECT_EQ(DescribeParts(parts), "QA collect 4 signal 3 ports sources S:-1 count 1 name S dest");
    EXPECT_TRUE(parts.at(kQuilA).paramList.empty());
    EXPECT_TRUE(parts.at(kQuilA).messagePairs.empty());
}

} // namespace
