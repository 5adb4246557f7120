/*
 * Chooses the driver for one wall cube from its link kind and model, then builds it.
 * ChooseCubeDriver picks the family, a bus address and an extra value. CreateCubeDriver creates
 * the matching projector object and copies those values, plus the link kind, onto it. A choice
 * with family None yields no driver.
 */
#include "cubedrv/CubeDriverChoice.h"

#include "cubedrv/drivers/ProjectorQOV2.h"
#include "cubedrv/drivers/ProjectorWUD.h"
#include "cubedrv/frames/CubeModelFamily.h"
#include "cubedrv/lcd/Projector08LCD.h"
#include "cubedrv/lcd/ProjectorQYRLCD.h"
#include "cubedrv/qov3/ProjectorQOV3.h"

namespace {

uint16_t BusAddress(const CUBE_DRIVER_PLACE& place)
{
    // The row goes in bit 5 and up and the column in the low five bits, then the result is cut to
    // one byte. For example, row 2, column 3 gives 67.
    return static_cast<uint8_t>((place.row << 5) | place.column);
}

CUBE_DRIVER_CHOICE ChooseSerialBridgeDriver(const CUBE_DRIVER_PLACE& place)
{
    if (IsCubeQYRLCD(place.model))
        return {CubeDriverFamily::QYRLCD, BusAddress(place), 0};
    if (IsCube08LCD(place.model)) {
        // The row is multiplied by the row count, as the panels were addressed from the start.
        return {CubeDriverFamily::LCD08, static_cast<uint16_t>(place.row * place.wallRows + place.column + 1),
            static_cast<uint8_t>(place.wallRows | (place.wallColumns << 4))};
    }
    if (IsCubeWUD(place.model))
        return {CubeDriverFamily::WUD, 0, 0};
    return {CubeDriverFamily::QOV2, BusAddress(place), 0};
}

std::unique_ptr<CProjector> NewDriver(CubeDriverFamily family, const CUBE_DRIVER_PLACE& place,
    const std::string& cubeName, const CUBE_HARDWARE_TEXTS& hardware)
{
    switch (family) {
    case CubeDriverFamily::QOV2:
        return std::make_unique<CProjectorQOV2>(cubeName, place.row, place.column, place.model, hardware);
    case CubeDriverFamily::LCD08:
        return std::make_unique<CProjector08LCD>(cubeName, place.row, place.column, place.model, hardware);
    case CubeDriverFamily::QYRLCD:
        return std::make_unique<CProjectorQYRLCD>(cubeName, place.row, place.column, place.model, hardware);
    case CubeDriverFamily::WUD:
        return std::make_unique<ProjectorWUD>(cubeName, place.row, place.column, place.model, hardware);
    case CubeDriverFamily::QOV3:
        return std::make_unique<CProjectorQOV3>(cubeName, place.row, place.column, place.model, hardware);
    default:
        return nullptr;
    }
}

} // namespace

CUBE_DRIVER_CHOICE ChooseCubeDriver(const CUBE_DRIVER_PLACE& place)
{
    switch (place.linkKind) {
    case CubeLinkKind::Marrow:
        // A Marrow cube without a system id gets the empty choice, family None.
        if (!place.systemId)
            return {};
        // For example, row 2, column 7 gives address 207, and the system id goes in extra.
        return {CubeDriverFamily::QOV3, static_cast<uint16_t>(place.row * 100 + place.column), *place.systemId};
    case CubeLinkKind::Tavik:
        return ChooseSerialBridgeDriver(place);
    default:
        return {};
    }
}

std::unique_ptr<CProjector> CreateCubeDriver(const CUBE_DRIVER_PLACE& place, const std::string& cubeName,
    const CUBE_HARDWARE_TEXTS& hardware)
{
    const CUBE_DRIVER_CHOICE choice = ChooseCubeDriver(place);
    std::unique_ptr<CProjector> driver = NewDriver(choice.family, place, cubeName, hardware);
    if (!driver)
        return nullptr;
    driver->address = choice.address;
    driver->extra = choice.extra;
    driver->linkKind = place.linkKind;
    // Only the 08LCD driver is given the wall size.
    if (choice.family == CubeDriverFamily::LCD08)
        driver->SetWallSize(place.wallRows, place.wallColumns);
    return driver;
}
