/*
 * Builds the OSD key map. Each adjustment stem yields two keys, "_ADD" and "_SUB", whose codes
 * combine a fixed high byte with the stem's low byte, and each single key is copied with its full
 * code. The map is a file-level static that only BuildOsdKeyTable fills, and every read goes
 * through OsdKeyTable. The 22 stems give 44 keys and the 35 single keys make 79 in all.
 */
#include "cubesdk/tables/OsdKeyTable.h"

#include <string>
#include <utility>

namespace {

// Adjustment pairs share the low byte: "_ADD" has the high byte 0x07, "_SUB" 0x08. The RGB contrast and
// luminance keys carry the codes of their video twins.
const std::pair<const char*, uint8_t> ADJUSTMENT_KEYS[] = {
    {"VIDEOCTRL_CONTRAST", 0x25},
    {"VIDEOCTRL_LUMINANCE", 0x24},
    {"VIDEOCTRL_CHROMA", 0x26},
    {"VIDEOCTRL_TTONALITY", 0x28},
    {"VIDEOCTRL_SHARPNESS", 0x27},
    {"VIDEOCTRL_HPOSITION", 0x38},
    {"VIDEOCTRL_VPOSITION", 0x39},
    {"VIDEOCTRL_HSIZEPOS", 0x3A},
    {"VIDEOCTRL_VSIZEPOS", 0x3B},
    {"COLORTEMP_ROFFSET", 0x2F},
    {"COLORTEMP_GOFFSET", 0x30},
    {"COLORTEMP_BOFFSET", 0x31},
    {"COLORTEMP_RGAIN", 0x2C},
    {"COLORTEMP_GGAIN", 0x2D},
    {"COLORTEMP_BGAIN", 0x2E},
    {"RGBCTRL_CONTRAST", 0x25},
    {"RGBCTRL_LUMINANCE", 0x24},
    {"RGBCTRL_HPOSITION", 0x34},
    {"RGBCTRL_VPOSITION", 0x35},
    {"RGBCTRL_CLOCK", 0x36},
    {"RGBCTRL_PHASE", 0x37},
    {"BACKLIGHT", 0x33},
};

// For example, "BACKLIGHT_ADD" becomes 0x0700 | 0x33 = 0x0733, and "BACKLIGHT_SUB" becomes 0x0833.
constexpr uint16_t ADD_KEY_HIGH_BYTE = 0x0700;
constexpr uint16_t SUB_KEY_HIGH_BYTE = 0x0800;

// These codes are full 16-bit values. Several related keys differ only in the high byte: fan
// automatic is 0x0132, on is 0x0232 and off is 0x0032.
const std::pair<const char*, uint16_t> SINGLE_KEYS[] = {
    {"RGBCTRL_POSAUTOADJ", 0x0012},
    {"RGBCTRL_CLRAUTOADJ", 0x0017},
    {"SYSSETTING_FANAUTOCTRL", 0x0132},
    {"SYSSETTING_FANTURNON", 0x0232},
    {"SYSSETTING_FANTURNOFF", 0x0032},
    {"SYSSETTING_POWERIMAGESWITCHON", 0x0158},
    {"SYSSETTING_POWERIMAGESWITCHOFF", 0x0058},
    {"SYSSETTING_BLUESCREENWITHNOSIGNAL", 0x0122},
    {"SYSSETTING_BLACKSCREENWITHNOSIGNAL", 0x0222},
    {"SYSSETTING_TI0MODE", 0x0042},
    {"SYSSETTING_TI1MODE", 0x0142},
    {"SYSSETTING_EIGHTDIGITSCREEN", 0x0043},
    {"SYSSETTING_TENDIGITSCREEN", 0x0243},
    {"SYSCTRL_SWVERSION", 0x0149},
    {"SYSCTRL_SWUPDATE", 0x013C},
    {"SYSCTRL_SYSRESET", 0x003D},
    {"SYSCTRL_FACTORYRESET", 0x003E},
    {"VIRTUALKEY_MUTE", 0xC121},
    {"VIRTUALKEY_SOURCE", 0x1321},
    {"VIRTUALKEY_UP", 0x1621},
    {"VIRTUALKEY_DOWN", 0x1521},
    {"VIRTUALKEY_LEFT", 0x1121},
    {"VIRTUALKEY_RIGHT", 0x1021},
    {"VIRTUALKEY_SELECT", 0x6221},
    {"VIRTUALKEY_MENU", 0x1221},
    {"VIRTUALKEY_EXIT", 0xD621},
    {"VIRTUALKEY_VOLUMEPLUS", 0xC221},
    {"VIRTUALKEY_VOLUMEREDUCE", 0xC321},
    {"VIRTUALKEY_PREVIOUSPAGE", 0xD421},
    {"VIRTUALKEY_NEXTPAGE", 0xD521},
    {"VIRTUALKEY_LAST", 0xDB21},
    {"VIRTUALKEY_NEXT", 0xDC21},
    {"VIRTUALKEY_PAUSE", 0xCC21},
    {"VIRTUALKEY_PLAY", 0x9C21},
    {"VIRTUALKEY_STOP", 0xBC21},
};

OSD_KEY_TABLE osdKeyTable;

} // namespace

const OSD_KEY_TABLE& OsdKeyTable()
{
    return osdKeyTable;
}

void BuildOsdKeyTable()
{
    for (const auto& [stem, lowByte] : ADJUSTMENT_KEYS) {
        // Assignment overwrites, so building the table a second time leaves the count at 79 rather
        // than adding duplicates.
        osdKeyTable[std::string(stem) + "_ADD"] = ADD_KEY_HIGH_BYTE | lowByte;
        osdKeyTable[std::string(stem) + "_SUB"] = SUB_KEY_HIGH_BYTE | lowByte;
    }
    for (const auto& [name, code] : SINGLE_KEYS)
        osdKeyTable[name] = code;
}
