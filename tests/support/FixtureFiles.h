#pragma once

#include <string>

// A file of tests/fixtures, read as bytes: from the source folder that the build names, or from the one that the
// variable KORVANEL_SOURCE_DIR names when it is set. A missing file reads empty.
std::string FixtureBytes(const std::string& name);
// The path of a file of tests/fixtures, from the same source folder.
std::string FixturePath(const std::string& name);
