#include "app/composition/ServerComponents.h"
#include "core/options/AppEnvironment.h"
#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/shell/frame/RunApp.h"
#include "gui/shell/seams/GuiSeams.h"
#include "platform/WorkPath.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string executablePath = ExecutablePath();
    InitAppEnvironment(executablePath, ResourceDatabaseCreator());
    // The shell's own seams are the program's from the start; the dialogs come from the library above it.
    GuiSeams().dialogs = CreateAdminDialogs();
    return RunApp(executablePath, BuildServerChain());
}
