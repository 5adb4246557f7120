/*
 * Keeps the shell's process-wide values in file-local statics: a fixed program name, a title that
 * starts as that name and can be replaced, and the administrator flag. The work path is read from
 * the application environment.
 */
#include "gui/shell/seams/ShellState.h"

#include "core/options/AppEnvironment.h"

namespace {

bool adminLoggedIn = false;

std::string& Title()
{
    // The title is initialised from the program name on first use; SetAppTitle replaces it later.
    static std::string title = ProgramName();
    return title;
}

} // namespace

const std::string& ProgramName()
{
    static const std::string name = "Korvanel";
    return name;
}

const std::string& AppTitle()
{
    return Title();
}

void SetAppTitle(std::string title)
{
    Title() = std::move(title);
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
