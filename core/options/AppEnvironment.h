#pragma once

#include "platform/PasswordHash.h"

#include <functional>
#include <string>

// Process-wide values that the start-up sets and the rest of the program reads.
struct APP_ENVIRONMENT {
    std::string workPath;       // the executable's folder with a trailing '/', empty when unknown
    std::string optionWorkPath; // the same folder, "./" when unknown
    std::string configIniPath;  // workPath + "Config.INI" (found ignoring case)
    CStoredPassword adminPassword; // from Config.INI: a salted hash, or a plain value of an older file
    std::string languageCode;   // "eng"; "chs" would select the second set of texts
    std::string layoutCode;     // "UI1"
    std::string databasePath;   // workPath + "Resource.db"
};

APP_ENVIRONMENT& AppEnvironment();

// Prepares Resource.db at the path given: creates it when it is missing, checks it otherwise.
using DatabaseCreator = std::function<void(const std::string& databasePath)>;

// Prepares the work path, Config.INI, the interface codes and the database. Always true.
bool InitAppEnvironment(const std::string& executablePath, const DatabaseCreator& createDatabase);

// Sets the option work path and the SERVERCONFIG.xml path from the executable's path.
void InitWorkPath(const std::string& executablePath);
