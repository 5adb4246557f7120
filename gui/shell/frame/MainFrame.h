#pragma once

#include "core/messages/BroadcastMessage.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>

class CKOLMLogoView;
class CKOLMResourceListView;
class CKOLMResourceTreeView;
class CKOLMSignalView;
class CKOLMView;
class CMainFrameSink;
class CProportionalSplitter;
class QAction;
class QTabWidget;
class QToolBar;
struct WALL_RESOURCE;

// The main frame of the administration window: the menu, the toolbar, the status bar and four panes (the scene
// and scheme trees above the logo on the left, the wall canvas above the signal view on the right). It routes its
// commands to the administration dialogs and to cube commands, follows the resource messages, and installs its
// broadcast sink while it exists. Closing it shuts the server down, as the destruction of the original frame did,
// and ends the message loop with code 1.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(std::function<void()> shutdownServer, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Hands the views their edit handlers, types, images and context menus, and binds the canvas to a wall.
    void AttachEditHandlers();
    void OnCommand(int command);
    // A resource message from the broadcaster: shown in the view of its effective type, then deleted.
    void OnResourceEvent(std::unique_ptr<VMSG> message);

    // The action of a command of the menu, the toolbar or no place at all; null for a command the frame lacks.
    QAction* Command(int command) const;
    CMainFrameSink& Sink() const { return *sink_; }
    QToolBar& ToolBar() const { return *toolBar_; }
    QTabWidget& UpperTabs() const { return *upperTabs_; }
    QTabWidget& LowerTabs() const { return *lowerTabs_; }
    CProportionalSplitter& MainSplitter() const { return *mainSplitter_; }
    CProportionalSplitter& LeftSplitter() const { return *leftSplitter_; }
    CProportionalSplitter& RightSplitter() const { return *rightSplitter_; }
    CKOLMResourceTreeView& SceneTree() const { return *sceneTree_; }
    CKOLMResourceTreeView& SchemeTree() const { return *schemeTree_; }
    CKOLMSignalView& SignalView() const { return *signalView_; }
    CKOLMResourceListView& MatrixList() const { return *matrixList_; }
    CKOLMView& Canvas() const { return *canvas_; }
    CKOLMLogoView& Logo() const { return *logo_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildMenu();
    void BuildToolBar();
    void BuildPanes();
    QAction* AddCommand(int command, const QString& text);
    void EnableAdjustmentCommands(bool enabled);
    void DetachSink();

    // The wall on the canvas; empty after "Please configure video wall!" was shown.
    std::shared_ptr<WALL_RESOURCE> CheckedWall();
    void RunCubeDialog(int command);
    void SendCubePower(const std::string& value);
    void RunAdminLogin();
    void RunWallConfig();
    void RunInterfaceSettings();
    void RunMatrixScriptEditor();
    void RunAbout();

    std::function<void()> shutdownServer_;
    bool shutDown_ = false;
    // What the status bar shows when no hint does.
    QString statusLine_ = "Ready";
    std::map<int, QAction*> commands_;
    QToolBar* toolBar_ = nullptr;
    CProportionalSplitter* mainSplitter_ = nullptr;
    CProportionalSplitter* leftSplitter_ = nullptr;
    CProportionalSplitter* rightSplitter_ = nullptr;
    QTabWidget* upperTabs_ = nullptr;
    QTabWidget* lowerTabs_ = nullptr;
    CKOLMResourceTreeView* sceneTree_ = nullptr;
    CKOLMResourceTreeView* schemeTree_ = nullptr;
    CKOLMSignalView* signalView_ = nullptr;
    CKOLMResourceListView* matrixList_ = nullptr;
    CKOLMView* canvas_ = nullptr;
    CKOLMLogoView* logo_ = nullptr;
    std::shared_ptr<CMainFrameSink> sink_;
};
