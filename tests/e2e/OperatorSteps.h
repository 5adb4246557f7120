#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class CKOLMView;
class CKOLMWnd;
class CMainFrame;
class CModalDriver;
class QDialog;
class QWidget;

// What an administrator does in the main window: menu commands, context menus, dialogs filled in through their
// controls (found by id), clicks and drags of the mouse. A step that opens something modal leaves its answer with
// the driver first; a step returns once the window shows its effect, or fails the test after a bound.

// A key held down on the keyboard while the hold lives, as the program asks the keyboard for it.
class CHeldKey {
public:
    CHeldKey(QWidget& window, Qt::Key key);
    ~CHeldKey() { Release(); }
    CHeldKey(const CHeldKey&) = delete;
    CHeldKey& operator=(const CHeldKey&) = delete;

    void Release();

private:
    QWidget& window_;
    Qt::Key key_;
    bool held_ = true;
};

// System > Administrator, the password typed, Login.
void LogInAsAdmin(CMainFrame& frame, CModalDriver& driver, const QString& password);
// The signal list's "add group" command, the name typed, saved; returns once the signal tree shows the group.
void AddSignalGroup(CMainFrame& frame, CModalDriver& driver, const QString& name);
// The group clicked in the signal tree, the list's "add" command, name and signal type chosen, saved; returns once
// the list shows the signal.
void AddSignal(CMainFrame& frame, CModalDriver& driver, const QString& group, const QString& name,
    const QString& signalType);

// The fields of the Wall Setting dialog; an empty text leaves a field as the dialog fills it.
struct WALL_SETTING {
    QString name;
    QString model;
    QString rows;
    QString columns;
    QString port;
    QString settings;
};
// Wall Setting filled in, Save and Close; returns once the canvas shows the wall.
void ConfigureWall(CMainFrame& frame, CModalDriver& driver, const WALL_SETTING& setting);
// Wall Setting opened with Ctrl held down, so that it offers "Manual Configure"; filled in, "Manual Configure":
// the channel dialog of the wall's cubes comes up, the edits are made in it, then "Save and Close"; returns once
// the canvas shows the wall.
void ConfigureWallByHand(CMainFrame& frame, CModalDriver& driver, const WALL_SETTING& setting,
    const std::function<void(QDialog& channels)>& edits);

// The fields of the matrix dialog; an empty text leaves a field as the dialog fills it.
struct MATRIX_SETTING {
    QString name;
    QString signalFormat;
    QString model;
    QString port;
    QString settings;
};
// The "Matrix" tab, the matrix list's "add" command (offered with Ctrl held down), the dialog filled in, its
// "Channel configuration" with the edits made in the channel dialog and "Save and Close" there, then Save;
// returns once the matrix list shows the matrix.
void AddMatrix(CMainFrame& frame, CModalDriver& driver, const MATRIX_SETTING& setting,
    const std::function<void(QDialog& channels)>& edits);

// The "Matrix" tab, the matrix clicked in the matrix list and the list's "delete" command (offered with Ctrl held
// down); returns once the list no longer shows the matrix.
void DeleteMatrix(CMainFrame& frame, CModalDriver& driver, const QString& name);

// The scene tree's "add" command, the name typed and the number chosen, saved; returns once the tree shows the
// scene as name-number.
void AddScene(CMainFrame& frame, CModalDriver& driver, const QString& name, int number);
// A double click on the scene in the scene tree.
void ActivateScene(CMainFrame& frame, const QString& scene);
// The scheme tree's "add" command: the name typed, the delay field set to the value in the unit and "Scene" clicked,
// the scenes picked in the picker; then the edits made in the scheme dialog, and saved. Returns once the tree shows
// the scheme.
void AddScheme(CMainFrame& frame, CModalDriver& driver, const QString& name, const QStringList& scenes,
    const QString& delay, const QString& unit, const std::function<void(QDialog& scheme)>& edits = {});
// A scheme added with a delay of 1 "Sec." after each scene, then each delay row double-clicked and set to 0 in its
// delay dialog.
void AddSchemeWithZeroDelays(CMainFrame& frame, CModalDriver& driver, const QString& name, const QStringList& scenes);

// The canvas pixel at the centre of the cube (row and column from 0).
QPoint CubeCentre(const CKOLMView& canvas, int row, int column);
// The canvas rectangle of the cubes from (row, column) over rows x columns, as the grid shows them.
QRect CubeCells(const CKOLMView& canvas, int row, int column, int rows = 1, int columns = 1);
// The canvas's window whose record has the id; null when it shows none.
CKOLMWnd* CanvasWindow(const CKOLMView& canvas, int windowId);

// Presses the mouse on the signal in the signal list and drags it away: the list starts its own drag. Its payload
// is dropped on the canvas at the point, as Qt delivers a drop to the widget under the mouse; returns once the
// canvas has carried the drop out.
void DropSignal(CMainFrame& frame, const QString& signal, const QPoint& canvasPoint);
// Right-clicks the canvas (or the window on it) at the point and chooses the command in the context menu.
void ChooseCanvasCommand(CMainFrame& frame, CModalDriver& driver, const QPoint& canvasPoint, int command);
// Double-clicks the canvas (or the window on it) at the point.
void DoubleClickCanvas(CMainFrame& frame, const QPoint& canvasPoint);
