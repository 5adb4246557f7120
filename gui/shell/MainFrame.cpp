/*
 * Main window whose first accepted close shuts the server down and leaves the event loop with code
 * 1.
 */
#include "gui/shell/MainFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr int kQuitCodeOnDestroy = 1;

} // namespace

CMainFrame::CMainFrame(std::function<void()> shutdownServer, QWidget* parent)
    : QMainWindow(parent), shutdownServer_(std::move(shutdownServer))
{
    setObjectName("128");
    setWindowTitle("Korvanel");
    auto* title = new QLabel("Korvanel", this);
    title->setAlignment(Qt::AlignCenter);
    setCentralWidget(title);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // The base handler runs first. An ignored close, or any close after the first, does nothing
    // more, so the server is shut down at most once.
    if (!event->isAccepted() || shutDown_)
        return;
    shutDown_ = true;
    if (shutdownServer_)
        shutdownServer_();
    QCoreApplication::exit(kQuitCodeOnDestroy);
}
