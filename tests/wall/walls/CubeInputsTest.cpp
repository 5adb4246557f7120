/*
 * Tests the step that walks roads through cube interface hops, records one input per cube
 * position, and loads channel parameters for allowed inputs while the interface's count lasts. It
 * also checks how a resolution class is settled, and how a signal's model gives a 3D format. Every
 * road built here runs from one registered signal through one interface hop into a cube window.
 * The packed input is carried as both hop ports and as the end's channel. The fixture's output
 * members are not reset between Collect calls, so a second call in one test adds to what the first
 * left.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "wall/stages/CubeSteps.h"
#include "wall/support/OfflineDebugScope.h"
#include "wall/support/ScriptedParamLookup.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture registers this signal with the bed, so every road's source resolves to a record
// whose model a test can change.
const std::string kSignal = "KOLM_SIGNAL.S";
const std::string kFirstInterface = "INTERFACE|KOLM_UNIT.c1";
const std::string kSecondInterface = "INTERFACE|KOLM_UNIT.c2";

// A road from the signal through a cube interface input into the cube window's input of the same cube.
SPATH_ROAD CubeRoad(const std::string& interfaceOid, int packedInput, int signalType = 9)
{
    // With packedInput 0x01020081 the tests expect cube row 1, column 2 and input code 0x81, that
    // is 129. The signalType goes into the hop as the signal type on its input port.
    return MakeTypedRoad(MakeEndpoint(kSignal, RT_SIGNAL, 0), MakeEndpoint("KOLM_UNIT.c", RT_UNITWND, packedInput),
                         {MakeTypedHop(interfaceOid, RT_UNITINTERFACE, packedInput, packedInput, signalType)});
}

// Writes each input as row,column:code, with a plus sign when it has parameters, separated by
// spaces; an empty list gives an empty string.
std::string InputsText(const CUBE_INPUT_LIST& inputs)
{
    std::string text;
    for (const CUBE_INPUT& input : inputs)
        text += (text.empty() ? "" : " ") + std::to_string(input.cube.row) + "," + std::to_string(input.cube.column) + ":" +
                std::to_string(input.inputCode) + (input.hasParams ? "+" : "");
    return text;
}

class CubeInputsTest : public ::testing::Test {
protected:
    CubeInputsTest()
    {
        // signal_ is the same object the bed holds, so a later change to its model is seen by the
        // code under test.
        auto signal = std::make_shared<SIGNAL_RESOURCE>();
        signal->oid = kSignal;
        signal->type = RT_SIGNAL;
        signal_ = signal;
        bed_.Put(signal);
    }

    void Collect(const std::list<SPATH_ROAD>& roads, const CUBE_ALLOWED_INPUTS* allowed = nullptr,
                 const CUBE_POSITION_SET* excluded = nullptr)
    {
        // Every call passes the file name wall.xml and writes into the same members. A null
        // allowed map lets inputs load parameters, while an empty one lets none, as the second
        // test shows.
        CollectCubeInputs(bed_.multiWall, inputs_, resolutionClass_, roads, "wall.xml", params_, counts_, allowed,
                          positions_, excluded);
    }

    CWallTestBed bed_;
    std::shared_ptr<SIGNAL_RESOURCE> signal_;
    CALL_JOURNAL& journal_ = bed_.fakes.journal;
    CScriptedParamLookup& lookup_ = *bed_.fakes.paramLookup;
    CUBE_INPUT_LIST inputs_;
    int resolutionClass_ = -1;
    CHANNEL_PARAM_MAP params_;
    std::map<std::string, int> counts_;
    std::list<CUBE_POSITION> positions_;
};

// Trace: the first road loads gamma for cube 1,2 and uses up c1's single count, and the second
// reaches 1,2 again. The third is allowed but finds the count at 0, so 1,3 gets an entry with no
// parameters. The c2 input is outside the allowance, so its count of 3 is untouched.
TEST_F(CubeInputsTest, EachCubeCountsOnceAndLoadsParametersForAllowedInputsWhileItsCountLasts)
{
    bed_.fakes.cubeSdk->resolutionClasses = {{"KOLM_UNIT.c1", 5}, {"KOLM_UNIT.c2", 7}};
    lookup_.answers[kFirstInterface] = {{"gamma", "2"}};
    counts_ = {{kFirstInterface, 1}, {kSecondInterface, 3}};
    const CUBE_ALLOWED_INPUTS allowed{{kFirstInterface, {{3, {0x01020081, 0x01030081}}}}};
    Collect({CubeRoad(kFirstInterface, 0x01020081), CubeRoad(kFirstInterface, 0x01020082),
             CubeRoad(kFirstInterface, 0x01030081), CubeRoad(kSecondInterface, 0x02010081)},
            &allowed);

    // The second road reaches a cube already seen and is skipped entirely.
    EXPECT_EQ(InputsText(inputs_), "1,2:129+ 1,3:129 2,1:129");
    EXPECT_THAT(positions_, ElementsAre(CUBE_POSITION{1, 2}, CUBE_POSITION{1, 3}, CUBE_POSITION{2, 1}));
    // Only one lookup is made, for the first road, naming the signal, the file name and the
    // interface with input code 129 and signal type 9.
    EXPECT_THAT(lookup_.calls,
                ElementsAre(kSignal + "|wall.xml|(" + kFirstInterface + ", 61442, 129, 9, 0, 0, )"));
    EXPECT_EQ(counts_.at(kFirstInterface), 0);
    EXPECT_EQ(counts_.at(kSecondInterface), 3);
    // The allowed input past the count has an entry without parameters; the input not allowed has none.
    ASSERT_EQ(params_.size(), 2u);
    EXPECT_THAT(params_.at(CUBE_POSITION{1, 2}).params, ElementsAre(XML_OID_VALUE{"gamma", "2"}));
    EXPECT_EQ(params_.at(CUBE_POSITION{1, 2}).inputCode, 0x81);
    EXPECT_EQ(params_.at(CUBE_POSITION{1, 2}).signalType, 9);
    EXPECT_TRUE(params_.at(CUBE_POSITION{1, 3}).params.empty());
    EXPECT_THAT(journal_,
                ElementsAre("GetSignalResolution KOLM_UNIT.c1 1 129", "GetSignalResolution KOLM_UNIT.c1 1 129",
                            "GetSignalResolution KOLM_UNIT.c2 1 129"));
    // The value 7 is c2's class, which is both the larger and the last one asked.
    EXPECT_EQ(resolutionClass_, 7);
}

TEST_F(CubeInputsTest, ExcludedCubesAndAnEmptyAllowanceLoadNoParameters)
{
    // A count of 5 is large enough that only the exclusion limits loading here.
    counts_ = {{kFirstInterface, 5}};
    const CUBE_POSITION_SET excluded{CUBE_POSITION{1, 2}};
    Collect({CubeRoad(kFirstInterface, 0x01020081), CubeRoad(kFirstInterface, 0x01030081)}, nullptr, &excluded);
    // Cube 1,2 is excluded, so only 1,3 asks the lookup.
    EXPECT_EQ(lookup_.calls.size(), 1u);
    EXPECT_EQ(params_.size(), 1u);
    EXPECT_EQ(params_.count(CUBE_POSITION{1, 3}), 1u);

    const CUBE_ALLOWED_INPUTS none;
    // The members keep the first call's results, so the sizes checked next are totals over both
    // calls.
    Collect({CubeRoad(kFirstInterface, 0x04040081)}, &none);
    EXPECT_EQ(lookup_.calls.size(), 1u);
    // The resolution step runs for every cube interface hop all the same.
    EXPECT_EQ(journal_.size(), 3u);
}

TEST_F(CubeInputsTest, OfflineDebugAssumesAPlainSignalWithoutAskingTheCubes)
{
    // Within this scope no cube is asked and the class is 10, the same value the table below gives
    // for a signal with no 3D model.
    const OfflineDebugScope offline;
    Collect({CubeRoad(kFirstInterface, 0x01020081)});
    EXPECT_EQ(resolutionClass_, 10);
    EXPECT_THAT(journal_, IsEmpty());
}

TEST_F(CubeInputsTest, A3DSignalTakesItsFormatFromItsModelAndLoopHopsAreNotAsked)
{
    bed_.fakes.cubeSdk->resolutionClasses = {{"KOLM_UNIT.c1", 12}};
    signal_->model = "@DP@3D_FramePacking";
    // The second road's hop carries signal type 20 and makes no resolution call. The 3D model sets
    // the class to 2 although c1 answers 12.
    Collect({CubeRoad(kFirstInterface, 0x01020081), CubeRoad(kSecondInterface, 0x01030081, 20)});
    EXPECT_EQ(resolutionClass_, 2);
    EXPECT_THAT(journal_, ElementsAre("GetSignalResolution KOLM_UNIT.c1 1 129"));

    resolutionClass_ = -1;
    // The lowercase model is not recognised, so the class comes from c1's answer of 12.
    signal_->model = "@dp@3d_framepacking";
    Collect({CubeRoad(kFirstInterface, 0x05050081)});
    EXPECT_EQ(resolutionClass_, 12);
}

TEST_F(CubeInputsTest, TheFormatComesFromTheExactModelOfTheFirstSignal)
{
    const struct {
        std::string model;
        bool found;
        int format;
    } cases[] = {
        {"", true, 10},
        {"@HDMI", true, 10},
        {"@DP@3D_FramePacking", true, 2},
        {"@HDMI@3D_SideBSideHalf", true, 9},
        {"@Dual-Link@3D_FrameSequential", true, 1},
        {"@dp@3d_framepacking", false, -1},
        {"@APP@M-APP", false, -1},
    };
    const std::list<SPATH_ROAD> roads{CubeRoad(kFirstInterface, 0x01020081)};
    // Matching is exact and case-sensitive. The lowercase form and an unknown model return false
    // and leave format at -1, while an empty or plain model gives 10.
    for (const auto& formatCase : cases) {
        signal_->model = formatCase.model;
        int format = -1;
        EXPECT_EQ(GetSignal3DFormat(bed_.multiWall, roads, format), formatCase.found) << formatCase.model;
        EXPECT_EQ(format, formatCase.format) << formatCase.model;
    }
    int format = -1;
    // A road whose source is a matrix rather than a signal, and an empty road list, both give
    // false.
    std::list<SPATH_ROAD> fromADevice{CubeRoad(kFirstInterface, 0x01020081)};
    fromADevice.front().src.type = RT_MATRIX;
    EXPECT_FALSE(GetSignal3DFormat(bed_.multiWall, fromADevice, format));
    EXPECT_FALSE(GetSignal3DFormat(bed_.multiWall, {}, format));
}

} // namespace
