/*
 * Resolves fixture paths, preferring KORVANEL_SOURCE_DIR at run time over the source folder fixed
 * by the build.
 */
#include "support/FixtureFiles.h"

#include "support/TempDir.h"

#include <cstdlib>

std::string FixtureBytes(const std::string& name)
{
    return ReadFileBytes(FixturePath(name));
}

std::string FixturePath(const std::string& name)
{
    const char* named = std::getenv("KORVANEL_SOURCE_DIR");
    const std::string sourceDir = named ? named : KORVANEL_BUILT_SOURCE_DIR;
    return sourceDir + "/tests/fixtures/" + name;
}
