/*
 * Checks how a collection starts from a scope or from a target map. Empty scopes and unknown names
 * are answered with status 0x1001 before any walk. Scope devices are split into cube parts,
 * processor parts and the rest. Each walk kind ends where its end spec puts it. The fixture adds
 * signal T, two processors fed by S and by T, and a placeholder road named earlier, so each test
 * can see whether a collection kept or cleared the road list.
 */
#include "spath/CollectionGraph.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SPathVistor.h"

#include <functional>

namespace {

class ScopeCollectionTest : public CollectionGraphTest {
protected:
    void SetUp() override
    {
        CollectionGraphTest::SetUp();
        PutSignal("T", "CamT", kHdmi);
        Import(&BuildProcessorNodes,
               ProcessorRecord("PROC.1", "Velmora Tovra", {SignalInput(1, {kHdmi}), SignalInput(2, {kHdmi})}));
        Import(&BuildProcessorNodes, ProcessorRecord("PROC.2", "Velmora Tovra", {SignalInput(1, {kHdmi}, "T")}));
        // The placeholder shows in the road text as "earlier > ", which tells whether a call
        // appended to the list or cleared it.
        roads.emplace_back().src.oid = "earlier";
    }

    static std::string Names(const SPATH_DEVICE_HANDLES& devices)
    {
        // Each name is followed by a space, so an empty list gives an empty string.
        std::string names;
        for (const std::shared_ptr<CSPathDevice>& device : devices)
            names += device->name + ' ';
        return names;
    }
};

TEST_F(ScopeCollectionTest, AScopeWithoutDevicesOrWithAnUnknownNameAnswers1001WithoutAWalk)
{
    for (const SPATH_SCOPE_SET& scope : {SPATH_SCOPE_SET{}, SPATH_SCOPE_SET{"PROC.1", "nobody"}}) {
        SCOPED_TRACE(scope.size());
        // Both the empty scope and the scope holding the unknown "nobody" fail this way, leave the
        // placeholder road in place and take no step.
        EXPECT_EQ(CollectScope(scope), RESULT_STATUS(MODULE_SPATH, 0x1001));
        EXPECT_EQ(Text(roads), "earlier > \n");
        EXPECT_TRUE(steps.empty());
    }
}

TEST_F(ScopeCollectionTest, ScopeDevicesAreSortedIntoCubePartsProcessorPartsAndTheRest)
{
    Import(&BuildCubeNodes, CubeRecord("U1", {SignalInput(0x0C, {kHdmi})}, 1));
    auto area = ProcessorRecord("PROC.5", "Velmora Bex500", {SignalInput(0x0103, {kHdmi}, "S", 2)});
    area->display = {{"10.0.0.5", {}, 1, 1}};
    Import(&BuildProcessorNodes, area);
    SPATH_DEVICE_HANDLES cubes, processors, others;
    SPATH_KEY_SET cubeUnits, processorUnits;
    visitor.ClassifyScopeDevices({"U1", "LOOP|U1", "INTERFACE|U1", "PROC.1", "10.0.0.5:1-1|PROC.5", "1-3.PROC.5"},
                                 cubes, processors, others, cubeUnits, processorUnits);
    // The cube parts do not come back in the order the scope named them.
    EXPECT_EQ(Names(cubes), "INTERFACE|U1 LOOP|U1 U1 ");
    EXPECT_EQ(Names(processors), "PROC.1 10.0.0.5:1-1|PROC.5 ");
    EXPECT_EQ(Names(others), "1-3.PROC.5 ") << "a processor's distributor";
    EXPECT_EQ(cubeUnits, (SPATH_KEY_SET{"U1"}));
    // A processor area adds its unit PROC.5 to the processor units, just as PROC.1 adds itself.
    EXPECT_EQ(processorUnits, (SPATH_KEY_SET{"PROC.1", "PROC.5"}));

    // A scope holding an unknown name leaves all three handle lists empty, while the unit sets
    // keep the earlier names and still gain PROC.2.
    visitor.ClassifyScopeDevices({"PROC.2", "nobody"}, cubes, processors, others, cubeUnits, processorUnits);
    EXPECT_TRUE(cubes.empty() && processors.empty() && others.empty());
    EXPECT_EQ(processorUnits, (SPATH_KEY_SET{"PROC.1", "PROC.2", "PROC.5"})) << "unit names stay";
}

TEST_F(ScopeCollectionTest, TargetsAreWalkedAtTheirInputAndAFailedOneLeavesNoRoadAndIsRefused)
{
    // Target collection appends: the placeholder stays, and the road to PROC.1 input 2 follows it.
    EXPECT_EQ(CollectTargets({{"PROC.1", 2}}), kFound);
    EXPECT_EQ(Text(roads), "earlier > \nS > PROC.1:2\n");

    steps.clear();
    // One unreachable target fails the whole map: the roads are cleared, the refused input is
    // recorded and no hold remains.
    EXPECT_EQ(CollectTargets({{"PROC.1", 1}, {"PROC.2", 1}}), kNoRoad) << "PROC.2 takes T, not S";
    EXPECT_TRUE(roads.empty());
    EXPECT_EQ(refused, (SPATH_PORT_SET{{Device("PROC.2").get(), 1}}));
    EXPECT_EQ(Uses(), "");

    // Unlike an unknown scope name, an unknown target also clears the roads, including this added
    // one.
    roads.emplace_back();
    EXPECT_EQ(CollectTargets({{"PROC.1", 1}, {"nobody", 1}}), RESULT_STATUS(MODULE_SPATH, 0x1001));
    EXPECT_TRUE(roads.empty());
    EXPECT_EQ(CollectTargets({}), RESULT_STATUS(MODULE_SPATH, 0x1001));
}

TEST_F(ScopeCollectionTest, EachWalkKindEndsWhereItsEndSpecSays)
{
    // N shows what decoder C decodes from label box K, which matrix M feeds with S.
    Add(SwitchNode("M", RT_MATRIX, {SignalInput(1, {kHdmi})}, {Output(1, {kHdmi})}),
        SwitchNode("K", RT_LABEL_BOX, {Input(1, {kHdmi}, {{"M", RT_MATRIX, 1}})}, {Output(1, {kHdmi})}),
        SwitchNode("C", RT_NDECOLLATOR, {Input(1, {kHdmi}, {{"K", RT_LABEL_BOX, 1}})}, {Output(1, {kHdmi})}),
        SwitchNode("N", RT_MATRIX, {Input(1, {kHdmi}, {{"C", RT_NDECOLLATOR, 1}})}, {}));
    const SPATH_NODE source = NodeAt("M", 1);
    const SPathSignalTarget signal = SignalTarget("S");
    using Collect = std::function<RESULT_STATUS(const SPATH_SCOPE_SET&, const SPATH_TARGET_MAP&, bool)>;
    struct Case {
        const char* kind;
        Collect collect;
        std::string road;
    };
    // Going upstream from N input 1, the signal walk stops at S, the node walk at the given M:1,
    // the label-box walk at K and the decoder walk at C.
    const std::vector<Case> cases = {
        {"Signal",
         [&](const SPATH_SCOPE_SET& scope, const SPATH_TARGET_MAP& targets, bool byScope) {
             return byScope
                        ? visitor.CollectSignalScopeRoads(roads, scope, avoided, passThrough, refused, steps, signal)
                        : visitor.CollectSignalTargetRoads(targets, roads, avoided, passThrough, refused, steps,
                                                           signal);
         },
         "S > M 1>1 > K 1>1 > C 1>1 > N:1\n"},
        {"Node",
         [&](const SPATH_SCOPE_SET& scope, const SPATH_TARGET_MAP& targets, bool byScope) {
             return byScope
                        ? visitor.CollectNodeScopeRoads({&source}, roads, scope, avoided, passThrough, refused, steps)
                        : visitor.CollectNodeTargetRoads({&source}, targets, roads, avoided, passThrough, refused,
                                                         steps);
         },
         "M:1 > K 1>1 > C 1>1 > N:1\n"},
        {"LabelBox",
         [&](const SPATH_SCOPE_SET& scope, const SPATH_TARGET_MAP& targets, bool byScope) {
             return byScope
                        ? visitor.CollectLabelBoxScopeRoads({}, roads, scope, avoided, passThrough, refused, steps)
                        : visitor.CollectLabelBoxTargetRoads({}, targets, roads, avoided, passThrough, refused, steps);
         },
         "K:1 > C 1>1 > N:1\n"},
        {"Decoder",
         [&](const SPATH_SCOPE_SET& scope, const SPATH_TARGET_MAP& targets, bool byScope) {
             return byScope
                        ? visitor.CollectDecoderScopeRoads({}, roads, scope, avoided, passThrough, refused, steps)
                        : visitor.CollectDecoderTargetRoads({}, targets, roads, avoided, passThrough, refused, steps);
         },
         "C:1 > N:1\n"},
    };
    for (const Case& test : cases)
        for (bool byScope : {true, false}) {
            SCOPED_TRACE(std::string(test.kind) + (byScope ? " scope" : " targets"));
            // Roads and steps are cleared between runs, so each road text and each hold set stands
            // alone.
            roads.clear();
            // Scope {N} and target map N:1 name the same input, so both forms must give the same
            // road.
            EXPECT_EQ(test.collect({"N"}, {{"N", 1}}, byScope), kFound);
            EXPECT_EQ(Text(roads), test.road);
            steps.clear();
        }
}

} // namespace
