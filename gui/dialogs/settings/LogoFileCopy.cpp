#include "gui/dialogs/settings/LogoFileCopy.h"

#include "gui/shell/seams/ShellState.h"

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
    // Copying a file onto itself would empty it.
    if (fs::equivalent(source, target, error))
        return name;
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, error))
        return std::nullopt;
    return name;
}
