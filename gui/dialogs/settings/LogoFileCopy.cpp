#include "gui/dialogs/settings/LogoFileCopy.h"

#include "gui/shell/seams/ShellState.h"
#include "platform/FileBytes.h"
#include "platform/ReplaceFile.h"

#include <QString>

#include <filesystem>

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
    if (!fs::is_regular_file(source, error))
        return std::nullopt;
    const std::optional<std::string> bytes = ReadWholeFile(source.string());
    if (!bytes || !ReplaceFile(target.string(), *bytes))
        return std::nullopt;
    return name;
}
