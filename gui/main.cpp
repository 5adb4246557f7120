/*
 * Creates the QApplication first, sets up the application environment from the executable's path,
 * then runs the shell with the server chain.
 */
#include "core/AppEnvironment.h"
#include "gui/ServerComponents.h"
#include "gui/shell/RunApp.h"
#include "platform/WorkPath.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string executablePath = ExecutablePath();
    InitAppEnvironment(executablePath, ResourceDatabaseCreator());
    return RunApp(executablePath, BuildServerChain());
}
