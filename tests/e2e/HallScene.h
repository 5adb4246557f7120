#pragma once

#include <functional>

class CMainFrame;
class CProgramRun;
class CWallSession;

// On an X server of the test's own: the program with the administrator logged in, the wall "Hall" of 2 x 2 "QK7140"
// panels on COM1 and its scene Hall-1 stored; then the steps, unless that set-up failed.
void RunWithTheHallScene(const std::function<void(CMainFrame& frame, CProgramRun& program, CWallSession& session)>& steps);
