/*
 * Finds the running executable through the Linux /proc link and derives its folder. "/opt/app/run"
 * gives "/opt/app/", and a bare "run" gives "" or "./" for options.
 */
#include "platform/WorkPath.h"

#include <filesystem>

std::string ExecutablePath()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    // Any read failure yields an empty path, not an error.
    return error ? std::string() : path.string();
}

std::string WorkPathOf(std::string_view executablePath)
{
    const auto slash = executablePath.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(executablePath.substr(0, slash + 1));
}

std::string OptionWorkPathOf(std::string_view executablePath)
{
    const std::string folder = WorkPathOf(executablePath);
    return folder.empty() ? std::string("./") : folder;
}
