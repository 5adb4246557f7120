#pragma once

#include <string_view>

// Families of cube models, by the model text compared exactly and the cube model registry that the SDK
// installs for the drivers.

// The 08LCD panels: "QK7140" and "L-764".
bool IsCube08LCD(std::string_view model);
// A registered "LCD" model that is not an 08LCD panel.
bool IsCubeQYRLCD(std::string_view model);
// A registered "WUD" model.
bool IsCubeWUD(std::string_view model);
