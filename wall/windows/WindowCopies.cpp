/*
 * Copies fields between creation parameters, engine windows and the windows of results and
 * messages. CopyWindow builds on CopyBaseWindow. Roads pass through ExportWindowRoads when they go
 * into a base window, but are copied unchanged into a new creation parameter.
 */
#include "wall/windows/WindowCopies.h"

#include "wall/windows/RoadConversions.h"

void CopyCreateParamToWindow(INNER_ZOLT_WINDOW& window, const INNER_CREATE_WND_PARAM& param)
{
    // Roads and scope are not copied; the window keeps its own.
    window.type = param.type;
    window.paramfile = param.paramfile;
    window.groupid = param.groupid;
    window.caption = param.caption;
    window.wndrect = param.wndrect;
    window.style = param.style;
    window.WallDesktopmode = param.WallDesktopmode;
    window.enable_mark = param.enable_mark;
}

void CopyBaseWindow(const INNER_ZOLT_WINDOW& from, ZOLT_BASE_WINDOW& to)
{
    to.paramfile = from.paramfile;
    to.groupid = from.groupid;
    to.type = from.type;
    to.wndrect = from.wndrect;
    to.WallDesktopmode = from.WallDesktopmode;
    // Roads are filtered by the window's type, so a result may show fewer hops than the window
    // holds.
    ExportWindowRoads(from.spathroad, from.type, to.spathroad);
}

void CopyWindow(const INNER_ZOLT_WINDOW& from, ZOLT_WINDOW& to)
{
    CopyBaseWindow(from, to);
    to.id = from.id;
    to.idtext = from.idtext;
    to.level = from.level;
    to.caption = from.caption;
    to.style = from.style;
    to.styletext = from.styletext;
    to.text1 = from.text1;
    to.text2 = from.text2;
    to.rowscreen = from.rowscreen;
    to.columnscreen = from.columnscreen;
}

void AppendCreateParamFromWindow(const INNER_ZOLT_WINDOW& window, const std::string& text,
                                 std::list<INNER_CREATE_WND_PARAM>& params)
{
    INNER_CREATE_WND_PARAM& param = params.emplace_back();
    param.paramfile = window.paramfile;
    param.groupid = window.groupid;
    param.caption = text;
    param.type = window.type;
    param.wndrect = window.wndrect;
    // Raw roads, not the exported ones, so the new request keeps the full routing.
    param.spathroad = window.spathroad;
    param.WallDesktopmode = window.WallDesktopmode;
    // The window's id becomes the parameter's scope.
    param.scope = window.id;
}
