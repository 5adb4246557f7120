/*
 * Dispatches a configuration section, by exact name match, to its reader or writer. A section with
 * no handler answers status 0 and changes nothing.
 */
#include "cubesdk/entries/CubeSdkConfigSections.h"

#include "cubesdk/protection/ScreenProtectConfig.h"
#include "cubesdk/tables/AutoScreenProtectTable.h"
#include "cubesdk/tables/AutoShowModes.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/tables/MiscConfig.h"

namespace {

constexpr std::string_view kMisc = "misc";
constexpr std::string_view kAutoScreenProtect = "auto_screen_protect";
constexpr std::string_view kCancelScreenProtect = "cancel_screen_protect";
constexpr std::string_view kAutoExecShowMode = "auto_exec_show_mode";

} // namespace

RESULT_STATUS GetSDKConfig(const std::string& section, std::string& text)
{
    if (section == kMisc)
        return GetMiscConfigText(text);
    if (section == kAutoScreenProtect)
        return GetAutoScreenProtectConfig(text);
    // For an unknown section the text is left as it was.
    return SdkStatus(0);
}

RESULT_STATUS SetSDKConfig(const std::string& section, const std::string& text)
{
    if (section == kMisc)
        return SetMiscConfig(text);
    if (section == kAutoScreenProtect)
        return SetAutoScreenProtectConfig(text);
    if (section == kCancelScreenProtect)
        return CancelScreenProtect();
    // SetAutoShowModes gives back no status, so this section always answers 0.
    if (section == kAutoExecShowMode)
        SetAutoShowModes(text);
    return SdkStatus(0);
}
