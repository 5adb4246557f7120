/*
 * Pushes the wall's windows as mode data. Unless the wall is the preview wall, a hook is missing
 * or the state hook returns false, it builds an AddRes request with the wall id and one record per
 * window in list order. Each record holds the parameter that would open that window again, and the
 * text is handed to the send hook under MODE_DATA.
 */
#include "wall/walls/WallWndMgr.h"

#include "model/forms/WindowXml.h"
#include "platform/DebugOutput.h"
#include "platform/Text.h"
#include "wall/walls/WallTexts.h"

#include <vector>

namespace {

// The window as the creation parameter that would open it again: its place, look and the source of its first road.
INNER_CREATE_WND_PARAM ToCreateWndParam(const INNER_ZOLT_WINDOW& window)
{
    INNER_CREATE_WND_PARAM param;
    param.type = window.type;
    param.wndrect = window.wndrect;
    param.groupid = window.groupid;
    param.style = window.style;
    param.WallDesktopmode = window.WallDesktopmode;
    if (!window.spathroad.empty()) {
        // Only the first road's source is kept; its destination and hops stay default.
        SPATH_ROAD road;
        road.src = window.spathroad.front().src;
        param.spathroad.push_back(road);
    }
    return param;
}

} // namespace

void CWallWndMgr::NotifyModeData()
{
    // The wall id is compared without regard to case.
    if (EqualsNoCase(wallId_, kPreviewWallId) || !sendHook_ || !stateHook_ || !stateHook_())
        return;
    CXmlArchive document(XmlTag::Request);
    AppendXmlChildText(document, XmlTag::Command, "AddRes");
    AppendXmlChildText(document, XmlTag::WallId, wallId_);
    std::vector<WALL_WND_PARAM_LIST> record;
    for (const WINDOW_PTR& window : windows_)
        record.push_back({wallId_, {ToCreateWndParam(*window)}});
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, record), SaveWallWndParamList);
    OutputDebugString("Trigerr send\n");
    sendHook_("MODE_DATA", document.ToString());
}
