/*
 * Checks the global driver host. With nothing installed, CubeDriverHost() answers from a built-in
 * registry, and a FakeCubeDriverHost replaces that registry only while the fake is alive.
 */
#include "core/options/AppEnvironment.h"
#include "cubedrv/FakeCubeDriverHost.h"
#include "cubedrv/frames/CubeDriverHost.h"

#include <gtest/gtest.h>

namespace {

TEST(CubeDriverHost, WithoutAnInstalledHostTheBuiltInRegistryAnswers)
{
    const ICubeDriverHost& host = CubeDriverHost();
    EXPECT_FALSE(host.ConfigValue("SendCmdDelay"));
    EXPECT_FALSE(host.OsdKeyCode("VIDEOCTRL_HPOSITION_ADD"));
    // Model lookup is case-sensitive. QK7140 is an LCD model with code 0, and code 1 finds no LCD
    // model.
    const std::optional<CUBE_MODEL_RECORD> model = host.FindCubeModel("QK7140");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->type, "LCD");
    EXPECT_EQ(model->code, 0);
    EXPECT_FALSE(host.FindCubeModel("qk7140"));
    EXPECT_EQ(host.FindLcdModelByCode(0)->name, "QK7140");
    EXPECT_FALSE(host.FindLcdModelByCode(1));

    // The config folder is workPath plus CubeSDK_XML/. Because workPath is global, it is saved and
    // restored for later tests.
    const std::string workPath = AppEnvironment().workPath;
    AppEnvironment().workPath = "/opt/korvanel/";
    EXPECT_EQ(host.ConfigFolder(), "/opt/korvanel/CubeSDK_XML/");
    AppEnvironment().workPath = workPath;
}

TEST(CubeDriverHost, AnInstalledHostAnswersUntilItIsRemoved)
{
    {
        FakeCubeDriverHost fake;
        fake.config["SendCmdDelay"] = "5";
        EXPECT_EQ(CubeDriverHost().ConfigValue("SendCmdDelay"), "5");
    }
    EXPECT_FALSE(CubeDriverHost().ConfigValue("SendCmdDelay"));
}

} // namespace
