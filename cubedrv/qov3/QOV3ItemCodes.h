#pragma once

#include <cstdint>

// Item codes of the newer engines. Requests use even codes; a reply answers with the request's code + 1.
// A numbered name (SWITCH_5, SETTING_8) is the cube operation code that sets or reads the item.

// Wrapped items: u16 code, u32 n + 2, u16 n, then n payload bytes.
inline constexpr uint16_t QOV3_ITEM_TRANSPARENT_SERIAL = 0x6C00; // whole 16-byte serial frames
inline constexpr uint16_t QOV3_REPLY_TRANSPARENT_SERIAL = 0x6C01;
inline constexpr uint16_t QOV3_ITEM_STREAM_WINDOW_OPEN = 0x7130;
inline constexpr uint16_t QOV3_ITEM_STREAM_WINDOW_CLOSE = 0x712E;
inline constexpr uint16_t QOV3_ITEM_STREAM_WINDOW_SIGNAL = 0x7156;
inline constexpr uint16_t QOV3_ITEM_STREAM_LOOP_OUT = 0x712A;
inline constexpr uint16_t QOV3_ITEM_STREAM_INPUT_QUERY = 0x7120;
inline constexpr uint16_t QOV3_ITEM_STREAM_INPUT_OFFSETS = 0x7122;
inline constexpr uint16_t QOV3_ITEM_STREAM_WINDOW_IMAGE = 0x7124;

// Value items: u16 code, u32 payload length (0 for a query), then the payload.
inline constexpr uint16_t QOV3_ITEM_POWER = 0x6014;
inline constexpr uint16_t QOV3_ITEM_POWER_QUERY = 0x6684;
inline constexpr uint16_t QOV3_ITEM_DESKTOP = 0x601A;
inline constexpr uint16_t QOV3_ITEM_DESKTOP_QUERY = 0x6664;
inline constexpr uint16_t QOV3_ITEM_SELECTOR = 0x6636; // settings 2 and 3
inline constexpr uint16_t QOV3_ITEM_SELECTOR_QUERY = 0x6638;
inline constexpr uint16_t QOV3_ITEM_LAMP_WORK_MODE = 0x6632;
inline constexpr uint16_t QOV3_ITEM_LAMP_WORK_MODE_QUERY = 0x6634;
inline constexpr uint16_t QOV3_ITEM_SWITCH_5 = 0x7006;
inline constexpr uint16_t QOV3_ITEM_SWITCH_5_QUERY = 0x7008;
inline constexpr uint16_t QOV3_ITEM_OPTICS_MODE = 0x602A;
inline constexpr uint16_t QOV3_ITEM_OPTICS_MODE_QUERY = 0x6682;
inline constexpr uint16_t QOV3_ITEM_LUM_CONSISTENT_ADJUST = 0x665C;
inline constexpr uint16_t QOV3_ITEM_LUM_CONSISTENT_ADJUST_QUERY = 0x665E;
inline constexpr uint16_t QOV3_ITEM_SETTING_8 = 0x6910;
inline constexpr uint16_t QOV3_ITEM_SETTING_8_QUERY = 0x6912;
inline constexpr uint16_t QOV3_ITEM_LIGHT_MODE = 0x6921;
inline constexpr uint16_t QOV3_ITEM_LIGHT_MODE_QUERY = 0x6923;
inline constexpr uint16_t QOV3_ITEM_TEXT_10_QUERY = 0x669C;
inline constexpr uint16_t QOV3_ITEM_SWITCH_11 = 0x6738;
inline constexpr uint16_t QOV3_ITEM_SETTING_12 = 0x6850;
inline constexpr uint16_t QOV3_ITEM_SETTING_12_QUERY = 0x6852;
inline constexpr uint16_t QOV3_ITEM_DOUBLE_DESKTOP = 0x6800;
inline constexpr uint16_t QOV3_ITEM_DOUBLE_DESKTOP_QUERY = 0x6802;
inline constexpr uint16_t QOV3_ITEM_SETTING_28 = 0x7114;
inline constexpr uint16_t QOV3_ITEM_SETTING_28_QUERY = 0x7116;
inline constexpr uint16_t QOV3_ITEM_TRIGGER_29 = 0x7126;
inline constexpr uint16_t QOV3_ITEM_OPTICS_MODE_NAME_QUERY = 0x66C8;
inline constexpr uint16_t QOV3_ITEM_SOFTWARE_VERSION_QUERY = 0x6002;
inline constexpr uint16_t QOV3_ITEM_HARDWARE_VERSION_QUERY = 0x6004;
inline constexpr uint16_t QOV3_ITEM_BOARD_TYPE_QUERY = 0x6668;
inline constexpr uint16_t QOV3_ITEM_TEMPERATURE_QUERY = 0x6008;
inline constexpr uint16_t QOV3_ITEM_FAN_SPEED_QUERY = 0x600A;
inline constexpr uint16_t QOV3_ITEM_RUNNING_HOURS_QUERY = 0x6030;
inline constexpr uint16_t QOV3_ITEM_TOTAL_RUNNING_HOURS_QUERY = 0x6032;
inline constexpr uint16_t QOV3_ITEM_UNIT_STATE_QUERY = 0x6950;
inline constexpr uint16_t QOV3_ITEM_FAN_STATE_QUERY = 0x6952;
inline constexpr uint16_t QOV3_ITEM_FAN_STATE_2_QUERY = 0x6954;
inline constexpr uint16_t QOV3_ITEM_SHUTTER_STATE_QUERY = 0x663A;
