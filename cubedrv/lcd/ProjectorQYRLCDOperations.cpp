/*
 * Builds the write frames for single-value operations. Input source and settings 13, 14 and 30
 * send the value text as a byte. The OSD key, test pattern and model are looked up by name: the
 * key exactly, the pattern ignoring case, and the model through the host registry. Each success
 * appends one write frame carrying the caller's option or all-cubes byte. The key write always
 * passes 0. A name that is not found returns false and leaves req unchanged.
 */
#include "cubedrv/lcd/ProjectorQYRLCD.h"

#include "cubedrv/frames/CubeDriverHost.h"
#include "cubedrv/frames/CubeNameTables.h"
#include "cubedrv/lcd/QYRLCDCommands.h"
#include "platform/Text.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The remote-control keys of the panels, by the value text of operation 17.
constexpr std::array<std::pair<std::string_view, uint8_t>, 20> OSD_KEYS{{{"OSDMENU_NUM0", 0}, {"OSDMENU_NUM1", 1},
    {"OSDMENU_NUM2", 2}, {"OSDMENU_NUM3", 3}, {"OSDMENU_NUM4", 4}, {"OSDMENU_NUM5", 5}, {"OSDMENU_NUM6", 6},
    {"OSDMENU_NUM7", 7}, {"OSDMENU_NUM8", 8}, {"OSDMENU_NUM9", 9}, {"OSDMENU_POWERON", 10}, {"OSDMENU_SRC", 11},
    {"OSDMENU_POWEROFF", 12}, {"OSDMENU_MENU", 19}, {"OSDMENU_SELECT", 20}, {"OSDMENU_EXIT", 21},
    {"OSDMENU_UP", 22}, {"OSDMENU_DOWN", 23}, {"OSDMENU_RIGHT", 24}, {"OSDMENU_LEFT", 25}}};

} // namespace

bool CProjectorQYRLCD::BuildInputSource(const CubeAddressList&, const std::string& value, uint8_t option,
    CubeBytes& req)
{
    AppendLcdWrite(req, QYRLCD_COMMAND::INPUT_SOURCE, ValueByte(value), option);
    return true;
}

bool CProjectorQYRLCD::BuildSet13(const CubeAddressList&, const std::string& value, uint8_t allCubes, CubeBytes& req)
{
    AppendLcdWrite(req, QYRLCD_COMMAND::SETTING_13, ValueByte(value), allCubes);
    return true;
}

bool CProjectorQYRLCD::BuildSet14(const CubeAddressList&, const std::string& value, uint8_t allCubes, CubeBytes& req)
{
    AppendLcdWrite(req, QYRLCD_COMMAND::SETTING_14, ValueByte(value), allCubes);
    return true;
}

bool CProjectorQYRLCD::BuildOsdKey(const CubeAddressList&, const std::string& value, uint8_t, CubeBytes& req)
{
    // The match is exact and case-sensitive, and the key frame ignores the all-cubes argument.
    for (const auto& [name, key] : OSD_KEYS) {
        if (name == value) {
            AppendLcdWrite(req, QYRLCD_COMMAND::OSD_KEY, key, 0);
            return true;
        }
    }
    return false;
}

bool CProjectorQYRLCD::BuildSet18(const CubeAddressList&, const std::string& value, uint8_t allCubes, CubeBytes& req)
{
    std::optional<uint8_t> pattern;
    // The loop does not stop at a match, so if two names were equal ignoring case, the last index
    // would be sent.
    for (uint8_t index = 0; index < LCD_TEST_PATTERN_NAMES.size(); ++index) {
        if (EqualsNoCase(value, LCD_TEST_PATTERN_NAMES[index]))
            pattern = index;
    }
    if (!pattern)
        return false;
    AppendLcdWrite(req, QYRLCD_COMMAND::TEST_PATTERN, *pattern, allCubes);
    return true;
}

bool CProjectorQYRLCD::BuildSet19(const CubeAddressList&, const std::string& value, uint8_t allCubes, CubeBytes& req)
{
    // The frame carries the registry's code for the model name, not the text.
    const std::optional<CUBE_MODEL_RECORD> model = CubeDriverHost().FindCubeModel(value);
    if (!model)
        return false;
    AppendLcdWrite(req, QYRLCD_COMMAND::MODEL, model->code, allCubes);
    return true;
}

bool CProjectorQYRLCD::BuildSet30(const CubeAddressList&, const std::string& value, uint8_t allCubes, CubeBytes& req)
{
    AppendLcdWrite(req, QYRLCD_COMMAND::SETTING_30, ValueByte(value), allCubes);
    return true;
}
