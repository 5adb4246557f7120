#pragma once

#include <string_view>

// Model texts that choose how a device is built; the builders compare models ignoring the case of A-Z.
inline constexpr std::string_view kBex5500EPModel = "Velmora Bex5500EP";
inline constexpr std::string_view kBex5Family = "Velmora Bex5";
inline constexpr std::string_view kBex7Family = "Velmora Bex7";
inline constexpr std::string_view kWeskFamily = "Velmora Wesk";
inline constexpr std::string_view kTarnFamily = "Velmora Tarn";
inline constexpr std::string_view kMR4500Family = "Velmora MR4500";
inline constexpr std::string_view kNuv6200Family = "Velmora Nuv6200";
inline constexpr std::string_view kMyrCubeFamily = "Velmora MYRCube";
inline constexpr std::string_view kNuvFamily = "Velmora Nuv";
// Part of the model of matrices whose inputs take IP video.
inline constexpr std::string_view kIpVideoInMark = "(ipvideo-in)";

bool ModelIs(std::string_view model, std::string_view name);
bool ModelContains(std::string_view model, std::string_view part);
// The IP boxes "BEX-DRW7100" and "BEX-RQM520x".
bool IsIpBoxModel(std::string_view model);
// A Bex5 processor: "Velmora Bex500" is a family of its own.
bool IsBex5Model(std::string_view model);
