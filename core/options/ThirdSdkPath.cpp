/*
 * Builds the PATH for the 3RD_SDK_PATH option. Validate gathers the listed folders, the ext_sdk
 * folder and its sub-folders into a sorted set, keeps the ones that exist, and puts them ahead of
 * PATH's own existing entries.
 */
#include "core/options/ThirdSdkPath.h"

#include "core/options/AppEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>
#include <unistd.h>

namespace {

void InsertEntries(std::set<std::string>& set, std::string_view text, char separator)
{
    // Splits on the separator and drops empty entries, so "a;;b;" inserts a and b.
    while (!text.empty()) {
        const size_t end = text.find(separator);
        const std::string_view entry = text.substr(0, end);
        if (!entry.empty())
            set.emplace(entry);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

// Appends the folders that exist; no empty element is ever added (it would mean the current folder).
void AppendExisting(std::string& path, const std::set<std::string>& folders)
{
    for (const std::string& folder : folders) {
        if (access(folder.c_str(), F_OK) != 0)
            continue;
        if (!path.empty())
            path += ':';
        path += folder;
    }
}

} // namespace

C3RdSdkPath::C3RdSdkPath() : CLocalSysOpt("3RD_SDK_PATH", "")
{
    // The base constructor validated with the base's rule; now the value is applied.
    SetDefault("");
}

RESULT_STATUS C3RdSdkPath::Validate(const std::string& value)
{
    std::set<std::string> folders;
    InsertEntries(folders, value, ';');
    const std::string sdkFolder = AppEnvironment().optionWorkPath + "ext_sdk";
    folders.insert(sdkFolder);
    std::error_code error;
    // A missing ext_sdk folder sets error and leaves the iterator at its end, so the loop runs
    // zero times instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(sdkFolder, error)) {
        std::error_code typeError;
        if (entry.is_directory(typeError))
            folders.insert(sdkFolder + "/" + entry.path().filename().string());
    }

    std::string path;
    AppendExisting(path, folders);
    if (path.empty())
        return RESULT_STATUS(MODULE_SERVER, 0);

    std::set<std::string> oldFolders;
    const char* oldPath = std::getenv("PATH");
    InsertEntries(oldFolders, oldPath ? oldPath : "", ':');
    // Old PATH entries pass through a set too, so they come back sorted, without repeats, and only
    // if they exist.
    AppendExisting(path, oldFolders);
    setenv("PATH", path.c_str(), 1);
    return RESULT_STATUS(MODULE_SERVER, 0);
}
