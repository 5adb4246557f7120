/*
 * Decodes the version and board-type replies into text and records them in the driver's state. A
 * software version read for code 101 or 102 is kept as mainVersion or procVersion. The board-type
 * reply uses mainVersion to choose its text width, so the main version should be read before any
 * board type. The board types also fill procBoardType, which the channel list query checks.
 */
#include "cubedrv/qov3/ProjectorQOV3.h"

#include "cubedrv/frames/VersionText.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"
#include "cubedrv/qov3/QOV3Reply.h"
#include "platform/Text.h"

#include <cstdio>

bool CProjectorQOV3::ParseVersionReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status,
    std::string& value)
{
    VersionBytes version{};
    status = ReadQOV3ReplyValue(reply, QOV3_ITEM_SOFTWARE_VERSION_QUERY, version);
    if (status.Failed())
        return false;
    value = FormatVersion3(version);
    // Code 101 records the main controller's version and code 102 the processing controller's.
    // Other codes only get the text.
    if (code == 101) {
        mainVersion = version;
        hardwareInfo["softwareVersion_MainMCU"] = value;
    } else if (code == 102) {
        procVersion = version;
        hardwareInfo["softwareVersion_procMcu"] = value;
    }
    return true;
}

bool CProjectorQOV3::ParseReply34(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value)
{
    // Main controllers up to 1.0.7 name their boards in 16 bytes.
    const bool shortNames = mainVersion[0] == 1 && mainVersion[1] == 0 && mainVersion[2] <= 7;
    // For example, main version 1.0.5 gives 16 bytes, and 1.0.8 or 1.1.0 gives 32.
    const size_t width = shortNames ? 16 : 32;
    status = ReadQOV3ReplyText(reply, QOV3_ITEM_BOARD_TYPE_QUERY, width, 0, width, value);
    if (status.Failed())
        return false;
    // Codes 301, 302 and 304 each file the board text under their own key. Only 302 also sets
    // procBoardType.
    if (code == 301)
        hardwareInfo["BoardType_Main"] = value;
    else if (code == 302) {
        procBoardType = value;
        hardwareInfo["BoardType_Proc"] = value;
    } else if (code == 304)
        hardwareInfo["BoardType_Engine"] = value;
    return true;
}

bool CProjectorQOV3::ParseReply36(uint32_t, const CubeBytes& reply, RESULT_STATUS& status, std::string& value)
{
    std::array<uint8_t, 2> version{};
    status = ReadQOV3ReplyValue(reply, QOV3_ITEM_HARDWARE_VERSION_QUERY, version);
    if (status.Failed())
        return false;
    char number[8];
    // The second byte becomes a dot and two digits, so 5 gives ".05". Eight bytes also fit ".255"
    // and the terminator.
    std::snprintf(number, sizeof number, ".%02u", unsigned{version[1]});
    // The first byte is converted as an 8-bit character, so bytes 'B' and 5 give "B.05".
    value = EightBitToUtf8(std::string(1, static_cast<char>(version[0]))) + number;
    return true;
}
