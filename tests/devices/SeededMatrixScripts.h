#pragma once

#include <map>
#include <string>

// Model -> script, as the MATRIX_SCRIPT table of a Resource.db made by the store's creation function holds them.
const std::map<std::string, std::string>& SeededScripts();
