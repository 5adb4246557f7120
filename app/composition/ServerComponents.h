#pragma once

#include "core/options/AppEnvironment.h"
#include "gui/shell/frame/RunApp.h"

// The components of the server, in the order of the init chain and of the shut-down.
SERVER_CHAIN BuildServerChain();

// Creates a missing Resource.db; reports an existing one that cannot be opened.
DatabaseCreator ResourceDatabaseCreator();
