#pragma once

#include <string>

// Process-wide values of the administration window.

// The program's title: the main frame's text and the title of every message box.
const std::string& AppTitle();
// The executable's folder with a trailing '/', as the start-up found it; file paths of the window build on it.
const std::string& WorkPathText();

// True after an administrator logged in, false after a logout; every run starts logged out. GUI thread only.
bool AdminLoggedIn();
void SetAdminLoggedIn(bool loggedIn);
