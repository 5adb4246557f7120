#include "gui/dialogs/settings/LogoFileCopy.h"

#include "gui/shell/seams/ShellState.h"
#include "platform/ReplaceFile.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

bool HasImageExtension(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    for (const char* extension : {".jpg", ".png", ".bmp"}) {
        if (text.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

std::optional<std::string> CopyLogoIntoWorkPath(const std::string& chosenPath)
{
    namespace fs = std::filesystem;
    const fs::path source(chosenPath);
    const std::string name = source.filename().string();
    if (!HasImageExtension(name))
        return std::nullopt;
    const fs::path target(WorkPathText() + name);
    std::error_code error;
    // A file of the work path is used where it is.
    if (fs::equivalent(source, target, error))
        return name;
    // Replaced in one step, so a crash or a full disk mid-copy leaves the earlier logo whole.
    const std::optional<std::string> bytes = ReadWholeFile(source);
    if (!bytes || !ReplaceFile(target.string(), *bytes))
        return std::nullopt;
    return name;
}
