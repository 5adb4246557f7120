#pragma once

#include <string>

// Process-wide values of the administration window.

// The program's name, "Korvanel": the title of every message box.
const std::string& ProgramName();
// The program's title, the program's name at start: the main frame's text. The interface settings change it.
// GUI thread only.
const std::string& AppTitle();
void SetAppTitle(std::string title);
// The executable's folder with a trailing '/', as the start-up found it; file paths of the window build on it.
const std::string& WorkPathText();

// True after an administrator logged in, false after a logout; every run starts logged out. GUI thread only.
bool AdminLoggedIn();
void SetAdminLoggedIn(bool loggedIn);
