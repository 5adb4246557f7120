/*
 * Keeps the shell's process-wide values: a title fixed at first use, the work path read from the
 * application environment on every call, and the administrator flag in a file-local variable.
 */
#include "gui/shell/ShellState.h"

#include "core/AppEnvironment.h"

namespace {

bool adminLoggedIn = false;

} // namespace

const std::string& AppTitle()
{
    static const std::string title = "Korvanel";
    return title;
}

const std::string& WorkPathText()
{
    return AppEnvironment().workPath;
}

bool AdminLoggedIn()
{
    return adminLoggedIn;
}

void SetAdminLoggedIn(bool loggedIn)
{
    adminLoggedIn = loggedIn;
}
