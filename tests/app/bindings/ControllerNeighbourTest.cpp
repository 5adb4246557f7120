/*
 * Checks that ToSwitchPlans turns each device's outputs-with-inputs map around: outputs 2 and 3
 * fed by input 1 become input 1 with outputs 2 and 3; an empty map gives no plans.
 */
#include "app/bindings/ControllerNeighbour.h"

#include <gtest/gtest.h>

namespace {

TEST(ControllerNeighbourTest, TheFindersOutputsWithTheirInputsBecomeEachInputWithItsOutputs)
{
    const SPATH_SWITCH_MAP releases{{"M1", {{2, {1}}, {3, {1}}, {4, {5}}}}, {"M2", {{7, {8, 9}}}}};

    const DEVICE_SWITCH_PLANS plans = ToSwitchPlans(releases);

    EXPECT_EQ(plans, (DEVICE_SWITCH_PLANS{{"M1", {{1, {2, 3}}, {5, {4}}}}, {"M2", {{8, {7}}, {9, {7}}}}}));
    EXPECT_TRUE(ToSwitchPlans({}).empty());
}

} // namespace
