/*
 * Starts the program: sets the C locale from the environment, fixes the work path, runs the
 * server's start-up steps, then shows the main frame maximized and runs Qt's event loop.
 */
#include "gui/shell/RunApp.h"

#include "core/AppEnvironment.h"
#include "gui/shell/MainFrame.h"

#include <QApplication>

#include <clocale>

int RunApp(const std::string& executablePath, const SERVER_CHAIN& chain)
{
    std::setlocale(LC_ALL, "");
    InitWorkPath(executablePath);
    InitServer(chain.initSteps);

    // The frame gets the shutdown steps as a callback; the lambda holds chain by reference, and
    // chain outlives the frame because both end with this call.
    CMainFrame frame([&chain] { ShutdownServer(chain.shutdownSteps); });
    frame.showMaximized();
    return QApplication::exec();
}
