#pragma once

#include "support/TempDir.h"

#include <QColor>

#include <string>

// A fresh work path with its Config.INI while it lives, the layout code "UI1" and the program's title as at
// start; then puts back the paths, the layout code and the title that were there before.
class CScopedWorkPath {
public:
    CScopedWorkPath();
    ~CScopedWorkPath();
    CScopedWorkPath(const CScopedWorkPath&) = delete;
    CScopedWorkPath& operator=(const CScopedWorkPath&) = delete;

    std::string File(const std::string& name) const { return folder.File(name); }
    // The value in Config.INI, or "(none)" when the key is missing.
    std::string SettingOrNone(const char* section, const char* key) const;
    void Set(const char* section, const char* key, const std::string& value) const;

    TempDir folder;
    const std::string configIni = folder.File("Config.INI");

private:
    std::string previousWorkPath_;
    std::string previousConfigIni_;
    std::string previousLayout_;
    std::string previousTitle_;
};

// A PNG of the size in one colour, with blocks of a quarter of its width and height in the four corners coloured
// top-left, top-right, bottom-left, bottom-right.
void WritePng(const std::string& path, int width, int height, QColor fill, const QColor (&corners)[4]);
void WritePng(const std::string& path, int width, int height, QColor fill);
