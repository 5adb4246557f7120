#pragma once

#include "core/AppEnvironment.h"
#include "core/ServerConfigPath.h"
#include "support/TempDir.h"

#include <cstdlib>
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
    TempDir folder_;
    std::string previousPath_;
    std::string previousWorkPath_;
};

// A file of tests/fixtures, read as bytes (CTest names the source folder).
inline std::string FixtureBytes(const std::string& name)
{
    const char* sourceDir = std::getenv("KORVANEL_SOURCE_DIR");
    return sourceDir ? ReadFileBytes(std::string(sourceDir) + "/tests/fixtures/" + name) : std::string();
}
