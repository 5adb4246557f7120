#pragma once

#include <string>

// The creation script of Resource.db, carried in the executable. True when it is there and not empty.
bool LoadSqlResource(std::string& script);
