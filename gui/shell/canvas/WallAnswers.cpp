/*
 * Turns the wall's answer to a canvas window operation into status-bar words, and decides from the
 * wall's results whether the operation failed. The text lookup is a fixed table keyed by module
 * and code. The refusal test reads only the first result and ignores any later ones.
 */
#include "gui/shell/canvas/WallAnswers.h"

#include "core/server/RequestWalls.h"

#include <map>
#include <utility>

std::string WallAnswerText(const RESULT_STATUS& status)
{
    // Built once, on the first call. A pair that is absent, including any module other than the
    // two listed, gives the empty string.
    static const std::map<std::pair<uint32_t, uint32_t>, std::string> texts{
        {{MODULE_SERVER, 0x1003}, "the signal-path finder has not started"},
        {{MODULE_SERVER, WALL_NOT_FOUND}, "the walls do not hold this wall"},
        {{MODULE_SERVER, 0x3000}, "the window is locked"},
        {{MODULE_SERVER, 0x3001}, "the wall holds no such window"},
        {{MODULE_SERVER, 0x3003}, "the signal is no usable source"},
        {{MODULE_SERVER, 0x3004}, "the wall shows no window of this type"},
        {{MODULE_SERVER, 0x3005}, "the window has no signal road"},
        {{MODULE_SERVER, 0x3006}, "the window does not lie within one cube device"},
        {{MODULE_SERVER, 0x3007}, "no road with free channels leads to the cubes"},
        {{MODULE_SERVER, 0x3009}, "another window of the request was refused"},
        {{MODULE_SERVER, 0x3010}, "the wall refuses the position"},
        {{MODULE_SERVER, 0x3011}, "a cell under the window has no display device"},
        {{MODULE_SPATH, 0x1003}, "no road leads from the signal to the cubes"},
        {{MODULE_SPATH, 0x1004}, "the window has no source"},
    };
    const auto found = texts.find({status.module, status.code});
    return found == texts.end() ? std::string() : found->second;
}

bool WallRefused(const WND_STATUSTREE_LIST& results, bool needWindow)
{
    // For example, a first result with code 1 and a window copy passes even when needWindow is
    // true, while code 2 is refused whatever the window.
    return results.empty() || !results.front() ||
           (results.front()->status.code != 0 && results.front()->status.code != 1) ||
           (needWindow && !results.front()->window);
}
