#pragma once

#include <string>
#include <string_view>

// The executable's path (from /proc/self/exe), empty when it cannot be read.
std::string ExecutablePath();
// Folder of an executable path with a trailing '/'; empty when the path has no '/'.
std::string WorkPathOf(std::string_view executablePath);
// The same folder, or "./" when the path has no '/'.
std::string OptionWorkPathOf(std::string_view executablePath);
