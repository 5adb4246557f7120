#include "ProgramRun.h"

#include "core/AppEnvironment.h"
#include "gui/ServerComponents.h"
#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/shell/GuiSeams.h"
#include "gui/shell/MainFrame.h"
#include "gui/shell/RunApp.h"
#include "platform/WorkPath.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

CMainFrame* ShownMainFrame()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<CMainFrame*>(widget); frame && frame->isVisible())
            return frame;
    }
    return nullptr;
}

} // namespace

CProgramRun::CProgramRun(std::initializer_list<uint16_t> comPorts) : folder_(WorkPathOf(ExecutablePath()))
{
    std::ofstream ini(folder_ + "Config.INI", std::ios::app);
    ini << "\n[SERIAL]\n";
    for (const uint16_t port : comPorts) {
        auto line = std::make_unique<PtySerialLine>();
        ini << "COM" << port << "=" << line->SlavePath() << "\n";
        lines_[port] = std::move(line);
    }
}

CProgramRun::~CProgramRun() = default;

int CProgramRun::Run(const std::function<void(CMainFrame& frame)>& operatorSteps)
{
    // As the message loop starts, the main window is up.
    QTimer::singleShot(0, [&operatorSteps] {
        CMainFrame* frame = ShownMainFrame();
        EXPECT_TRUE(frame) << "the main window did not show";
        if (!frame)
            return QApplication::exit(0);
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
    return !path || frame.grab().save(QString::fromLocal8Bit(path), "PNG");
}
