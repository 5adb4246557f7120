/*
 * Starts the program in the work folder beside the executable, with each COM port in Config.INI
 * pointed at a pluggable adapter or at a missing device. The constructor writes the [SERIAL]
 * entries before Run reads them. Run queues a zero-delay task, then starts the program. Once the
 * message loop runs, that task finds the shown main window, runs the operator's steps and closes
 * the window, which ends the loop.
 */
#include "ProgramRun.h"

#include "app/composition/ServerComponents.h"
#include "core/options/AppEnvironment.h"
#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/frame/RunApp.h"
#include "gui/shell/seams/GuiSeams.h"
#include "platform/IniFile.h"
#include "platform/WorkPath.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The first visible top-level CMainFrame, or null when none shows.
CMainFrame* ShownMainFrame()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<CMainFrame*>(widget); frame && frame->isVisible())
            return frame;
    }
    return nullptr;
}

} // namespace

CProgramRun::CProgramRun(std::initializer_list<uint16_t> comPorts, std::initializer_list<uint16_t> missingPorts)
    : folder_(WorkPathOf(ExecutablePath()))
{
    // A later run on the folder replaces the mapping of the run before.
    const std::string ini = folder_ + "Config.INI";
    for (const uint16_t port : comPorts) {
        auto adapter = std::make_unique<PluggableSerialPort>();
        // A failed write only fails the test; the adapter is kept either way.
        EXPECT_TRUE(WritePrivateProfileString("SERIAL", "COM" + std::to_string(port), adapter->Path(), ini));
        adapters_[port] = std::move(adapter);
    }
    for (const uint16_t port : missingPorts) {
        // No file exists at this path, so opening the port fails.
        const std::string nowhere = folder_ + "no-serial-device-COM" + std::to_string(port);
        EXPECT_TRUE(WritePrivateProfileString("SERIAL", "COM" + std::to_string(port), nowhere, ini));
    }
}

CProgramRun::~CProgramRun() = default;

int CProgramRun::Run(const std::function<void(CMainFrame& frame)>& operatorSteps)
{
    // As the message loop starts, the main window is up.
    QTimer::singleShot(0, [&operatorSteps] {
        // Fires only once RunApp's message loop runs.
        CMainFrame* frame = ShownMainFrame();
        EXPECT_TRUE(frame) << "the main window did not show";
        // Without a window, exit ends the loop so Run returns instead of waiting.
        if (!frame)
            return QApplication::exit(0);
        // The operator starts once the window is laid out on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
        QCoreApplication::processEvents();
        operatorSteps(*frame);
        frame->close();
    });
    // gui/main.cpp, in the executable's folder.
    const std::string executablePath = ExecutablePath();
    InitAppEnvironment(executablePath, ResourceDatabaseCreator());
    GuiSeams().dialogs = CreateAdminDialogs();
    return RunApp(executablePath, BuildServerChain());
}

bool SaveScreenshotWhenAsked(CMainFrame& frame)
{
    const char* path = std::getenv("KORVANEL_E2E_SCREENSHOT");
    // An unset variable counts as success.
    return !path || frame.grab().save(QString::fromLocal8Bit(path), "PNG");
}
