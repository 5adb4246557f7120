#pragma once

#include <cstdint>

// Module tags carried in the high half of a status.
inline constexpr uint32_t MODULE_SERVER = 0x00010001;
inline constexpr uint32_t MODULE_CUBESDK = 0x00030001;
inline constexpr uint32_t MODULE_CUBE_MARROW = 0x00030002;      // the cube-management service, per cube
inline constexpr uint32_t MODULE_CUBE_ITEM = 0x00030003;        // an item status of a newer engine
inline constexpr uint32_t MODULE_CUBE_REPLY_FRAME = 0x00030005; // the result byte of a newer engine's frame
// 0x30000 | a serial family's answer tag: the result byte of a matched 16-byte answer.
inline constexpr uint32_t MODULE_CUBE_LCD_ANSWER = 0x00030006;
inline constexpr uint32_t MODULE_CUBE_ANSWER = 0x00030007;
inline constexpr uint32_t MODULE_CUBE_TRANSPORT = 0x00030004;
inline constexpr uint32_t MODULE_SERIAL = 0x00040000; // the serial library's entries
inline constexpr uint32_t MODULE_RESDB = 0x00040001;
inline constexpr uint32_t MODULE_IO = 0x00060001;
inline constexpr uint32_t MODULE_IO_SYSTEM = 0x00060002;
inline constexpr uint32_t MODULE_SPATH = 0x00080001;

// 64-bit status: the code in the low half (0 = success), the module tag in the high half.
struct RESULT_STATUS {
    uint32_t code = 0;
    uint32_t module = 0;

    constexpr RESULT_STATUS() = default;
    constexpr RESULT_STATUS(uint32_t moduleTag, uint32_t statusCode) : code(statusCode), module(moduleTag) {}

    static constexpr RESULT_STATUS FromValue(uint64_t value)
    {
        return RESULT_STATUS(static_cast<uint32_t>(value >> 32), static_cast<uint32_t>(value));
    }

    constexpr uint64_t Value() const { return (static_cast<uint64_t>(module) << 32) | code; }
    constexpr bool Succeeded() const { return code == 0; }
    constexpr bool Failed() const { return code != 0; }

    friend constexpr bool operator==(const RESULT_STATUS&, const RESULT_STATUS&) = default;
};
