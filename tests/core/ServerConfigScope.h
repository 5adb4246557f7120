/*
 * Gives each test its own SERVERCONFIG.xml. The constructor saves the global config path and
 * option work path, then points both into a fresh TempDir. The destructor puts the saved values
 * back. Copying is deleted so the restore runs only once.
 */
#pragma once

#include "core/options/AppEnvironment.h"
#include "core/options/ServerConfigPath.h"
#include "support/FixtureFiles.h"
#include "support/TempDir.h"

#include <string>

// Points SERVERCONFIG.xml and the option work path at a fresh temporary folder while it lives.
class ServerConfigScope {
public:
    ServerConfigScope()
        : previousPath_(ServerConfigPath()), previousWorkPath_(AppEnvironment().optionWorkPath)
    {
        ServerConfigPath() = File();
        AppEnvironment().optionWorkPath = folder_.Folder();
    }
    ~ServerConfigScope()
    {
        ServerConfigPath() = previousPath_;
        AppEnvironment().optionWorkPath = previousWorkPath_;
    }
    ServerConfigScope(const ServerConfigScope&) = delete;
    ServerConfigScope& operator=(const ServerConfigScope&) = delete;

    std::string File() const { return folder_.File("SERVERCONFIG.xml"); }
    const TempDir& Folder() const { return folder_; }

private:
    // Declared before the saved paths, so it is built first and destroyed last, after the
    // destructor body has already restored the globals.
    TempDir folder_;
    std::string previousPath_;
    std::string previousWorkPath_;
};
