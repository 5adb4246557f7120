/*
 * Creates a single process-wide Qt application on first use, picking the offscreen platform when
 * neither an X11 nor a Wayland display is set.
 */
#include "bench/gui/shell/BenchApplication.h"

#include <QApplication>

void EnsureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps referring to argc and argv, so they must live as long as
    // the application itself.
    static int argc = 1;
    static char name[] = "korvanel_shell_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}
