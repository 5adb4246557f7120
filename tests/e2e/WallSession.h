#pragma once

#include "ModalDriver.h"

#include "model/records/WindowRecords.h"

#include <QString>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CKOLMView;
class CMainFrame;
class CProgramRun;
class PtySerialLine;

// A "QK7140" panel in wall units (its pixels).
inline constexpr int kPanelWidth = 1920;
inline constexpr int kPanelHeight = 1080;

// The wall engine's record of a window on the wall; null when the wall holds none with the id.
std::shared_ptr<ZOLT_WINDOW> WallWindow(const std::string& wallId, int windowId);
size_t WallWindowCount(const std::string& wallId);
// How often each output that the roads lead through is in use, as the signal-path finder counts it.
std::vector<int> UseCountsAlong(const std::list<SPATH_ROAD>& roads);
// The outputs in use anywhere in the signal-path finder's graph, as device:output.
std::vector<std::string> OccupiedOutputs();
bool SameRect(const WND_RECT& rect, int x, int y, int width, int height);

// An administrator at the main window of a running program, with the driver that answers what the program opens
// modally, working with windows on a wall of "QK7140" panels.
class CWallSession {
public:
    CWallSession(CMainFrame& frame, CProgramRun& program) : frame_(frame), program_(program) {}

    // Logs in and adds the group "Inputs" with the signals given (name and signal type).
    void LogInAndAddSignals(const std::vector<std::pair<QString, QString>>& inputs);

    // Drops the signal on the cube: the window opens one cube in size on the canvas with no message, and the status
    // bar says "Window <id> opened: <signal>" followed by what the devices did not do (nothing when they did all);
    // answers the window's id, -1 when none opened.
    int DropOnCube(const QString& signal, int row, int column, const QString& notDone = {});
    // Drops the signal on the cube: the program answers "No Channel" and no window opens.
    void DropRefused(const QString& signal, int row, int column);
    // The wall engine holds the window over the cubes with roads whose every output is taken, and the canvas shows
    // it there (each waited for: the program may still be acting on a gesture); answers the roads.
    std::list<SPATH_ROAD> ExpectOnTheWall(int id, int row, int column, int rows = 1, int columns = 1);
    // "Close all windows" from the canvas's context menu: the canvas and the wall hold no window, and the roads
    // are free again.
    void CloseAll(const std::list<SPATH_ROAD>& roads);

    // Through the X server. What a window manager does with the maximised main window (waited for).
    void FillTheScreen();
    // The signal tab clicked.
    void ShowSignalsThroughX();
    // The signal dragged from the signal list and let go over the canvas at the point (on a cube, or on a window).
    void XDropSignal(const QString& signal, const QPoint& canvasPoint);
    void ExpectNothingUnexpected();

    CMainFrame& Frame() const { return frame_; }
    CModalDriver& Driver() { return driver_; }
    CKOLMView& Canvas() const;
    // What the main window's status bar says.
    QString StatusText() const;
    std::string WallId() const;
    PtySerialLine& Line(uint16_t comPort) const;
    // One column of what the program's database answers.
    std::vector<std::string> Column(const std::string& sql) const;

private:
    CMainFrame& frame_;
    CProgramRun& program_;
    CModalDriver driver_;
};
