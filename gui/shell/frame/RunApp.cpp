#include "gui/shell/frame/RunApp.h"

#include "core/diagnostics/CrashDump.h"
#include "core/diagnostics/DebugLog.h"
#include "core/host/BuiltinOperator.h"
#include "core/options/AppEnvironment.h"
#include "core/options/ServerOptions.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/views/ResourceDragFormat.h"
#include "gui/shell/views/ResourceImageList.h"
#include "model/vocabulary/SignalPairTable.h"

#include <QApplication>
#include <QScreen>

#include <clocale>

int RunApp(const std::string& executablePath, const SERVER_CHAIN& chain)
{
    InstallCrashFilter(executablePath);
    std::setlocale(LC_ALL, "");
    InitWorkPath(executablePath);
    CreateThirdSdkPathOption();
    if (chain.ioLayerInit().Failed())
        return 0;
    BuildSignalPairTable();
    RegisterDebugOption();
    FillBuiltinOperator();
    InitServer(chain.initSteps);
    SharedResourceImageList() = std::make_shared<CResourceImageList>();
    // Fixed before any view can start a drag.
    ResourceDragMimeType();

    CMainFrame frame([&chain] { ShutdownServer(chain.shutdownSteps); });
    frame.AttachEditHandlers();
    // Without a window manager (a bare X server) maximising does nothing: start at the screen's size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    const int result = QApplication::exec();
    SharedResourceImageList().reset();
    SetDebugLog(nullptr);
    // Before the process-wide servers go at exit, so no connection is served while they are destroyed.
    IoLayerShutdown();
    return result;
}
