/*
 * Builds the main window, wires each command action to OnCommand, and installs a broadcast sink
 * once the canvas exists. Resource messages and status-line events reach it as custom Qt events
 * through event(). Closing detaches the sink before shutting the server down and leaving the
 * message loop. The destructor detaches the sink again only if the close did not.
 */
#include "gui/shell/frame/MainFrame.h"

#include "core/server/ZOLTMsgBroadcaster.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/frame/KOLMLogoView.h"
#include "gui/shell/frame/MainFrameSink.h"
#include "gui/shell/frame/ProportionalSplitter.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/ShellState.h"
#include "gui/shell/seams/StatusLineEvent.h"
#include "gui/shell/seams/WindowMessages.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "model/vocabulary/ResourceTypes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStatusBar>
#include <QTabWidget>

namespace {

constexpr int kQuitCodeOnDestroy = 1;
constexpr int kLeftColumnPercent = 22;
constexpr int kTopPanePercent = 70;
constexpr int kSignalListMenu = 201;
constexpr int kMatrixListMenu = 202;
constexpr int kTreeMenu = 203;

// Calls the given factory of the administration dialogs. When AdminDialogs() yields none, the view
// gets a null handler.
std::unique_ptr<IKOLMEditResource> MakeHandler(std::unique_ptr<IKOLMEditResource> (IAdminDialogs::*maker)())
{
    IAdminDialogs* dialogs = AdminDialogs();
    return dialogs ? (dialogs->*maker)() : nullptr;
}

} // namespace

CMainFrame::CMainFrame(std::function<void()> shutdownServer, QWidget* parent)
    : QMainWindow(parent), shutdownServer_(std::move(shutdownServer))
{
    setObjectName("128");
    setWindowTitle(QString::fromStdString(AppTitle()));
    // BuildMenu must come before BuildToolBar. The toolbar disables the adjustment commands
    // through commands_.at, and one of them, 32986, is registered only by the menu.
    BuildMenu();
    BuildToolBar();
    statusBar()->setObjectName("59393");
    // The last operation's line, or the idle text before any, comes back whenever a command's hint goes.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            statusBar()->showMessage(statusLine_);
    });
    statusBar()->showMessage(statusLine_);
    BuildPanes();
    // Made after BuildPanes, since the sink is handed the canvas pointer.
    sink_ = std::make_shared<CMainFrameSink>(this, canvas_);
    CZOLTMsgBroadcaster::GetInstance().SetSink(sink_);
}

CMainFrame::~CMainFrame()
{
    // Does nothing when closeEvent already detached the sink.
    DetachSink();
}

void CMainFrame::BuildPanes()
{
    // The main split gives 22 percent to the left column, and both columns give 70 percent to
    // their upper pane.
    mainSplitter_ = new CProportionalSplitter(Qt::Horizontal, kLeftColumnPercent, this);
    leftSplitter_ = new CProportionalSplitter(Qt::Vertical, kTopPanePercent, mainSplitter_);
    rightSplitter_ = new CProportionalSplitter(Qt::Vertical, kTopPanePercent, mainSplitter_);

    upperTabs_ = new QTabWidget(leftSplitter_);
    sceneTree_ = new CKOLMResourceTreeView(upperTabs_);
    schemeTree_ = new CKOLMResourceTreeView(upperTabs_);
    upperTabs_->addTab(sceneTree_, "Scene");
    upperTabs_->addTab(schemeTree_, "Scheme");
    upperTabs_->setCurrentIndex(0);
    logo_ = new CKOLMLogoView(leftSplitter_);

    canvas_ = new CKOLMView(rightSplitter_);
    lowerTabs_ = new QTabWidget(rightSplitter_);
    signalView_ = new CKOLMSignalView(lowerTabs_);
    matrixList_ = new CKOLMResourceListView(lowerTabs_);
    lowerTabs_->addTab(signalView_, "Signal");
    // Shown, so that the device dialog of its edit handler can be reached.
    lowerTabs_->addTab(matrixList_, "Matrix");
    lowerTabs_->setCurrentIndex(0);
    matrixList_->setViewMode(QListView::IconMode);
    matrixList_->setMovement(QListView::Static);
    matrixList_->setResizeMode(QListView::Adjust);

    setCentralWidget(mainSplitter_);
}

void CMainFrame::AttachEditHandlers()
{
    const RESOURCE_IMAGE_LIST_PTR images = SharedResourceImageList();
    signalView_->AttachEditHandlers(images, RT_SIGNAL, std::nullopt, kSignalListMenu, kTreeMenu);
    sceneTree_->Attach(MakeHandler(&IAdminDialogs::CreateEditMode), RT_SCENE, images, kTreeMenu, false);
    schemeTree_->Attach(MakeHandler(&IAdminDialogs::CreateEditPlan), RT_SCHEME, images, kTreeMenu, false);
    matrixList_->Attach(kMatrixListMenu, RT_MATRIX, images, MakeHandler(&IAdminDialogs::CreateEditDevice), std::nullopt);
    canvas_->LoadWall(signalView_);
}

bool CMainFrame::event(QEvent* event)
{
    if (auto* message = AsWindowMessage<VMSG>(event, WM_RESOURCE_EVENT)) {
        // Take yields the message as a unique_ptr, so OnResourceEvent owns and deletes it.
        OnResourceEvent(message->Take());
        return true;
    }
    if (event->type() == CStatusLineEvent::Kind()) {
        // Kept in statusLine_ so that the messageChanged handler can restore it when a later hint
        // clears.
        statusLine_ = static_cast<CStatusLineEvent*>(event)->Line();
        statusBar()->showMessage(statusLine_);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::DetachSink()
{
    if (!sink_)
        return;
    // The sink is detached first, then the broadcaster drops it, then the frame releases its own
    // reference. The null check makes a second call do nothing.
    sink_->Detach();
    CZOLTMsgBroadcaster::GetInstance().SetSink(nullptr);
    sink_.reset();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // An ignored close, or a second close after the first, skips the shut-down, so the server is
    // stopped only once.
    if (!event->isAccepted() || shutDown_)
        return;
    shutDown_ = true;
    // Messages of the shut-down stay with the broadcaster.
    DetachSink();
    if (shutdownServer_)
        shutdownServer_();
    QCoreApplication::exit(kQuitCodeOnDestroy);
}
