#pragma once

#include "gui/shell/seams/CubeCommandPath.h"
#include "model/records/WndOpResult.h"

#include <QString>

#include <string>

// Why the cube SDK did not do what was asked of a wall's cubes, in the words of CubeFailureReason.h, naming the
// serial port and the cubes as the wall's cube resources hold them.

// " (why)" when cube steps of the first window result failed, else empty: what the line about the window appends.
QString WindowCubeFailureNote(const std::string& wallId, const WND_STATUSTREE_LIST& results);
// Why the command to the wall's cubes did not succeed; empty when it did.
QString CubeCommandFailure(const std::string& wallId, const CUBE_COMMAND_ANSWER& answer);

// How many of the wall's cubes took a command.
enum class CUBES_TOOK_IT { All, Some, None };

struct CUBE_COMMAND_OUTCOME {
    CUBES_TOOK_IT took = CUBES_TOOK_IT::All;
    // Unless all took it, why not; when some did, each reason names the cubes that did not.
    QString why;
};

// All when the answer's code is 0 under any module tag, some when the cube SDK says that some cubes took it
// (0x30001:1), none otherwise.
CUBE_COMMAND_OUTCOME CubeCommandOutcome(const std::string& wallId, const CUBE_COMMAND_ANSWER& answer);

// Why the wall's panels did not take the move of the window of the first result: its failed cube steps, as
// WindowCubeFailureNote tells them, but the window-image commands, which the panels do not know and every window's
// result answers. Empty when none failed.
QString WindowMoveCubeFailure(const std::string& wallId, const WND_STATUSTREE_LIST& results);
// "the panels on COM1", naming the port as the wall's cubes do; "the panels" when they name none.
QString WallPanels(const std::string& wallId);
