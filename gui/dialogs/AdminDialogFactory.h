#pragma once

#include "gui/shell/seams/AdminDialogs.h"

#include <memory>

// The administration dialogs as the shell opens them; the program installs this factory at start-up.
std::shared_ptr<IAdminDialogs> CreateAdminDialogs();
