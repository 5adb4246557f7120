#pragma once

#include "platform/ResultStatus.h"

#include <cstdint>

// Codes of the cube SDK (module MODULE_CUBESDK).
inline constexpr uint32_t CUBESDK_NOT_ALL_SAVED = 1;            // a settings file could not be written
inline constexpr uint32_t CUBESDK_PARTLY_FAILED = 1;            // an operation failed on some cube
inline constexpr uint32_t CUBESDK_VALUE_NOT_READ = 2;           // a cube's query gave no value
inline constexpr uint32_t CUBESDK_NO_PROPERTY_DOCUMENT = 0x1002; // "CubeBasicOperation.xml" missing or not XML
inline constexpr uint32_t CUBESDK_WALL_NOT_BUILT = 0x1008;
inline constexpr uint32_t CUBESDK_NO_WALL = 0x1009;
inline constexpr uint32_t CUBESDK_NO_MARROW_LINK = 0x100B;
inline constexpr uint32_t CUBESDK_NO_SUCH_CUBE = 0x100C; // no driver (or no link) for the cube named
inline constexpr uint32_t CUBESDK_NO_BATCH = 0x100D;
inline constexpr uint32_t CUBESDK_BATCH_OPEN = 0x100E;
inline constexpr uint32_t CUBESDK_CUBE_NOT_IN_REPLY = 0x1011;
inline constexpr uint32_t CUBESDK_UNKNOWN_OPERATION = 0x1012;
inline constexpr uint32_t CUBESDK_REPLIES_NOT_PARSED = 0x1017; // the driver cannot read the collected replies
inline constexpr uint32_t CUBESDK_REPLY_NOT_READ = 0x1018;
inline constexpr uint32_t CUBESDK_NO_MARROW_LOAD_FRAMES = 0x1023; // a Marrow cube's driver cannot build a load
inline constexpr uint32_t CUBESDK_NOT_SUPPORTED_BY_CUBE = 0x1025; // the cube's family does not take the frame
inline constexpr uint32_t CUBESDK_NO_TAVIK_CLIENT = 0x1028;
inline constexpr uint32_t CUBESDK_NO_WINDOW_FRAME = 0x102A;     // the driver cannot build the window's frame
inline constexpr uint32_t CUBESDK_NO_CHANNEL_FRAME = 0x102B;    // nor a channel read or load
inline constexpr uint32_t CUBESDK_NO_SETTING_FRAME = 0x102C;    // nor a channel setting
inline constexpr uint32_t CUBESDK_PARTIAL_FRAMES = 0x102D;      // load bytes that are not whole 16-byte frames
inline constexpr uint32_t CUBESDK_MODEL_NOT_REGISTERED = 0x1035;
inline constexpr uint32_t CUBESDK_WINDOWS_NOT_SUPPORTED = 0x1036;
inline constexpr uint32_t CUBESDK_NO_SDK_CONFIG = 0x1039; // "LCDSDKConfig.xml" missing, not XML or not written
inline constexpr uint32_t CUBESDK_CUBE_FAILED_IN_REPLY = 0x103A;

// A status of the cube SDK with that code.
constexpr RESULT_STATUS SdkStatus(uint32_t code)
{
    return RESULT_STATUS(MODULE_CUBESDK, code);
}

// How long the SDK waits for a cube's reply.
inline constexpr uint32_t CUBE_REPLY_TIMEOUT_MS = 10000;
