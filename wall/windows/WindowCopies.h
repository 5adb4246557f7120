#pragma once

#include "model/records/CreateWndParam.h"
#include "model/records/WindowRecords.h"

#include <list>
#include <string>

// Copies between creation parameters, the engine's windows and the windows of results and messages.

// The parameter's type, texts, group, rectangle, style, desktop mode and mark flag.
void CopyCreateParamToWindow(INNER_ZOLT_WINDOW& window, const INNER_CREATE_WND_PARAM& param);
// Texts, group, type, rectangle, desktop mode and the roads as results and messages show them.
void CopyBaseWindow(const INNER_ZOLT_WINDOW& from, ZOLT_BASE_WINDOW& to);
// CopyBaseWindow, then id, owner, texts, style, rows and columns.
void CopyWindow(const INNER_ZOLT_WINDOW& from, ZOLT_WINDOW& to);
// A new parameter at the end of the list that asks for the window again, under the window's id as order key and
// with the text as its second server text.
void AppendCreateParamFromWindow(const INNER_ZOLT_WINDOW& window, const std::string& text,
                                 std::list<INNER_CREATE_WND_PARAM>& params);
