/*
 * Points the application environment at a temporary work folder and its Config.INI, and sets the
 * layout code and the title. The destructor restores all of these. The file also reads and writes
 * settings in that INI and draws test PNGs.
 */
#include "support/gui/ScopedWorkPath.h"

#include "core/options/AppEnvironment.h"
#include "gui/shell/seams/ShellState.h"
#include "platform/IniFile.h"

#include <QImage>
#include <QPainter>

#include <stdexcept>

CScopedWorkPath::CScopedWorkPath()
{
    APP_ENVIRONMENT& env = AppEnvironment();
    // std::exchange returns the old value while installing the new one, so the destructor puts
    // back exactly what was there. folder is declared before configIni, so both are ready here.
    previousWorkPath_ = std::exchange(env.workPath, folder.Folder());
    previousConfigIni_ = std::exchange(env.configIniPath, configIni);
    previousLayout_ = std::exchange(env.layoutCode, "UI1");
    previousTitle_ = AppTitle();
    SetAppTitle(ProgramName());
}

CScopedWorkPath::~CScopedWorkPath()
{
    APP_ENVIRONMENT& env = AppEnvironment();
    env.workPath = previousWorkPath_;
    env.configIniPath = previousConfigIni_;
    env.layoutCode = previousLayout_;
    SetAppTitle(previousTitle_);
}

std::string CScopedWorkPath::SettingOrNone(const char* section, const char* key) const
{
    // A missing key yields the "(none)" default, which an empty stored value does not.
    return GetPrivateProfileString(section, key, "(none)", 1024, configIni);
}

void CScopedWorkPath::Set(const char* section, const char* key, const std::string& value) const
{
    if (!WritePrivateProfileString(section, key, value, configIni))
        throw std::runtime_error("cannot write " + configIni);
}

void WritePng(const std::string& path, int width, int height, QColor fill, const QColor (&corners)[4])
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    // Integer division: for a 100x50 image each block is 25x12. The right blocks start at 75 and
    // the bottom ones at 38, so they touch the edges.
    const int blockWidth = width / 4;
    const int blockHeight = height / 4;
    painter.fillRect(0, 0, blockWidth, blockHeight, corners[0]);
    painter.fillRect(width - blockWidth, 0, blockWidth, blockHeight, corners[1]);
    painter.fillRect(0, height - blockHeight, blockWidth, blockHeight, corners[2]);
    painter.fillRect(width - blockWidth, height - blockHeight, blockWidth, blockHeight, corners[3]);
    // Ends the painter before saving so every fill is in the image.
    painter.end();
    if (!image.save(QString::fromStdString(path), "PNG"))
        throw std::runtime_error("cannot write " + path);
}

void WritePng(const std::string& path, int width, int height, QColor fill)
{
    WritePng(path, width, height, fill, {fill, fill, fill, fill});
}
