#pragma once

#include <string_view>

// The processor model that the device controllers and the signal-path finder treat apart (compared ignoring case).
inline constexpr std::string_view kBex5500EPModelName = "Velmora Bex5500EP";

// Processor models that the walls tell apart, compared ignoring case; most are found as parts of a model text, so
// the order of the tests matters ("Velmora Bex5" is also part of "Velmora Bex5000").
inline constexpr std::string_view kBex7ModelName = "Velmora Bex7";
inline constexpr std::string_view kBex5ModelName = "Velmora Bex5";
inline constexpr std::string_view kTovraModelName = "Velmora Tovra";
// Matched as the whole model text.
inline constexpr std::string_view kVelmoraModelName = "Velmora";
inline constexpr std::string_view kQuilModelName = "Velmora Quil";
inline constexpr std::string_view kWeskModelName = "Velmora Wesk";
inline constexpr std::string_view kBex5000ModelName = "Velmora Bex5000";
inline constexpr std::string_view kBex5800ModelName = "Velmora Bex5800";
// Matched as the whole model text.
inline constexpr std::string_view kBex500ModelName = "Velmora Bex500";
inline constexpr std::string_view kMR4500ModelName = "Velmora MR4500";
inline constexpr std::string_view kNuv6200ModelName = "Velmora Nuv6200";
inline constexpr std::string_view kTarnModelName = "Velmora Tarn";
inline constexpr std::string_view kMYRCubeModelName = "Velmora MYRCube";
inline constexpr std::string_view kNuvModelName = "Velmora Nuv";
