#pragma once

#include "model/records/ProcessorRecords.h"

#include <cstdint>
#include <string>
#include <string_view>

// Names of sub-devices of processors and cubes. Creation, look-up and removal of a sub-device must use the same
// function. Numbers are written as signed decimals.

// "<ip>|<owner>"
std::string MakeSPathNameKey(std::string_view owner, const SIGNAL_BOARD& entry);
// "<ip>_1_2|<owner>" for channels 1 and 2, "<ip>_3_4|<owner>" for every other channel.
std::string MakeSPathPairKey(std::string_view owner, const SIGNAL_BOARD& entry);
// "<text>:<first>-<second>|<owner>"; a display entry gives its ip, slot and channel.
std::string MakeSPathChannelKey(std::string_view owner, std::string_view text, int first, int second);
std::string MakeSPathChannelKey(std::string_view owner, const SIGNAL_BOARD& entry);
// "<second>-<first>|<name>"; a display entry gives its cube's x and y.
std::string MakeSPathPortKey(int first, int second, std::string_view name);
std::string MakeSPathPortKey(const GRID_INDEX& numbers, std::string_view name);
// "Audio|<name>"
std::string MakeSPathAudioKey(std::string_view name);

// Channel codes of processor display areas: 0xF0000000 | (slot & 0xFFF) << 16 | index.
uint32_t MakeDisplayAreaCode(const SIGNAL_BOARD& entry, uint8_t index);
// 0xF0000000 | (slot & 0xFFF) << 16 | channel << 8 | index, where a channel above 0xFF runs into the slot bits.
uint32_t MakeDisplayAreaCode2(const SIGNAL_BOARD& entry, uint8_t index);
