/*
 * Tests how a cube's link kind, model and place on the wall pick a driver family, bus address and
 * extra value, and that CreateCubeDriver builds the matching driver class carrying those values
 * and the place fields. The first three tests install a FakeCubeDriverHost, whose model list is
 * where model names are looked up. Unknown Tavik models fall to QOV2, Marrow links need a SYSID,
 * and other link kinds give no driver.
 */
#include "FakeCubeDriverHost.h"
#include "cubedrv/CubeDriverChoice.h"
#include "cubedrv/drivers/ProjectorWUD.h"
#include "cubedrv/lcd/Projector08LCD.h"
#include "cubedrv/lcd/ProjectorQYRLCD.h"
#include "cubedrv/qov3/ProjectorQOV3.h"

#include <gtest/gtest.h>

namespace {

TEST(CubeDriverChoice, ChoosesTheFamilyAddressAndExtraByLinkModelAndPlace)
{
    FakeCubeDriverHost host;
    host.models.push_back({"LX-55", "LCD", 3});
    host.models.push_back({"WX-1", "WUD", 0});
    using enum CubeDriverFamily;
    const auto tavik = [](const char* model, uint8_t rows, uint8_t columns, uint8_t row, uint8_t column) {
        return CUBE_DRIVER_PLACE{CubeLinkKind::Tavik, std::nullopt, model, rows, columns, row, column};
    };
    struct Case {
        const char* name;
        CUBE_DRIVER_PLACE place;
        CubeDriverFamily family;
        uint16_t address;
        int32_t extra;
    };
    // For an 08LCD wall of 2 rows and 3 columns, place 1,2 gives address 5 and places 0,2 and 1,0
    // both give 3, all with extra 0x32. For Marrow, row 2, column 5 gives 205, which equals row ×
    // 100 + column, and the SYSID becomes the extra.
    const Case cases[] = {
        {"08LCD 0,0", tavik("QK7140", 2, 3, 0, 0), LCD08, 1, 0x32},
        {"08LCD 0,1", tavik("QK7140", 2, 3, 0, 1), LCD08, 2, 0x32},
        {"08LCD 0,2", tavik("QK7140", 2, 3, 0, 2), LCD08, 3, 0x32},
        {"08LCD 1,0", tavik("QK7140", 2, 3, 1, 0), LCD08, 3, 0x32},
        {"08LCD 1,1", tavik("QK7140", 2, 3, 1, 1), LCD08, 4, 0x32},
        {"08LCD 1,2", tavik("QK7140", 2, 3, 1, 2), LCD08, 5, 0x32},
        {"L-764 is an 08LCD model", tavik("L-764", 1, 1, 0, 0), LCD08, 1, 0x11},
        {"unnamed model", tavik("QOV-T7", 4, 8, 2, 5), QOV2, 0x45, 0},
        {"bus address keeps 8 bits", tavik("QOV-T7", 9, 8, 8, 3), QOV2, 0x03, 0},
        {"other LCD model", tavik("LX-55", 2, 2, 1, 1), QYRLCD, 0x21, 0},
        {"WUD model", tavik("WX-1", 3, 3, 2, 2), WUD, 0, 0},
        {"Marrow with SYSID", {CubeLinkKind::Marrow, 7, "Any", 4, 8, 2, 5}, QOV3, 205, 7},
        {"Marrow without SYSID", {CubeLinkKind::Marrow, std::nullopt, "Any", 4, 8, 2, 5}, None, 0, 0},
        {"another scheme", {CubeLinkKind::None, 7, "QK7140", 4, 8, 2, 5}, None, 0, 0},
    };
    for (const Case& c : cases) {
        const CUBE_DRIVER_CHOICE choice = ChooseCubeDriver(c.place);
        EXPECT_EQ(choice.family, c.family) << c.name;
        EXPECT_EQ(choice.address, c.address) << c.name;
        EXPECT_EQ(choice.extra, c.extra) << c.name;
    }
}

// Lookup is case-sensitive, so lowercase spellings of known models are treated as unknown and get
// QOV2.
TEST(CubeDriverChoice, ModelsAreComparedExactly)
{
    FakeCubeDriverHost host;
    host.models.push_back({"LX-55", "LCD", 3});
    const CUBE_DRIVER_CHOICE lowerCase = ChooseCubeDriver({CubeLinkKind::Tavik, std::nullopt, "qk7140", 1, 1, 0, 0});
    EXPECT_EQ(lowerCase.family, CubeDriverFamily::QOV2);
    const CUBE_DRIVER_CHOICE otherCase = ChooseCubeDriver({CubeLinkKind::Tavik, std::nullopt, "lx-55", 1, 1, 0, 0});
    EXPECT_EQ(otherCase.family, CubeDriverFamily::QOV2);
}

TEST(CubeDriverChoice, CreatesTheDriversOfTheSerialBridgeFamilies)
{
    FakeCubeDriverHost host;
    host.models.push_back({"WX-1", "WUD", 0});
    host.models.push_back({"LX-55", "LCD", 3});
    const CUBE_HARDWARE_TEXTS hardware{"B1", "1.2.3", "", ""};

    // The 08LCD panel keeps the wall size, name and hardware texts, and BoardType_Main takes the
    // first hardware text.
    const auto panel = CreateCubeDriver({CubeLinkKind::Tavik, std::nullopt, "QK7140", 2, 3, 1, 2}, "01-02", hardware);
    ASSERT_NE(dynamic_cast<CProjector08LCD*>(panel.get()), nullptr);
    EXPECT_EQ(panel->address, 5);
    EXPECT_EQ(panel->extra, 0x32);
    EXPECT_EQ(panel->linkKind, CubeLinkKind::Tavik);
    EXPECT_EQ(panel->wallRows, 2);
    EXPECT_EQ(panel->wallColumns, 3);
    EXPECT_EQ(panel->name, "01-02");
    EXPECT_EQ(panel->hardwareInfo.at("BoardType_Main"), "B1");

    const auto engine = CreateCubeDriver({CubeLinkKind::Tavik, std::nullopt, "QOV-T7", 4, 8, 2, 5}, "02-05", hardware);
    ASSERT_NE(dynamic_cast<CProjectorQOV2*>(engine.get()), nullptr);
    // The QOV2 driver must not also be an 08LCD driver, and its wallRows stays 0 while its row and
    // column are set.
    EXPECT_EQ(dynamic_cast<CProjector08LCD*>(engine.get()), nullptr);
    EXPECT_EQ(engine->address, 0x45);
    EXPECT_EQ(engine->wallRows, 0);
    EXPECT_EQ(engine->row, 2);
    EXPECT_EQ(engine->column, 5);

    const auto wud = CreateCubeDriver({CubeLinkKind::Tavik, std::nullopt, "WX-1", 3, 3, 2, 2}, "02-02", hardware);
    ASSERT_NE(dynamic_cast<ProjectorWUD*>(wud.get()), nullptr);
    EXPECT_EQ(wud->address, 0);

    const auto lcd = CreateCubeDriver({CubeLinkKind::Tavik, std::nullopt, "LX-55", 2, 2, 1, 1}, "01-01", hardware);
    ASSERT_NE(dynamic_cast<CProjectorQYRLCD*>(lcd.get()), nullptr);
    EXPECT_EQ(lcd->address, 0x21);
    EXPECT_EQ(lcd->linkKind, CubeLinkKind::Tavik);

    // A Marrow link without a SYSID creates no driver at all.
    EXPECT_EQ(CreateCubeDriver({CubeLinkKind::Marrow, std::nullopt, "Any", 2, 2, 1, 1}, "01-01", hardware), nullptr);
}

TEST(CubeDriverChoice, ANewerEngineIsAddressedByRowAndColumnAndCarriesTheWallsSystemId)
{
    const auto engine =
        CreateCubeDriver({CubeLinkKind::Marrow, 12, "Any", 4, 8, 3, 7}, "03-07", CUBE_HARDWARE_TEXTS{});
    const auto* driver = dynamic_cast<CProjectorQOV3*>(engine.get());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->address, 307);
    EXPECT_EQ(driver->extra, 12);
    EXPECT_EQ(driver->linkKind, CubeLinkKind::Marrow);
    EXPECT_EQ(driver->customLightLevel, 80);
    EXPECT_EQ(driver->protocolGeneration, 1);
}

} // namespace
