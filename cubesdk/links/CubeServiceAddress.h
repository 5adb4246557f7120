#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Which parts a parsed service URL gave.
inline constexpr uint8_t SERVICE_HAS_SCHEME = 0x01;
inline constexpr uint8_t SERVICE_HAS_HOST = 0x02;
inline constexpr uint8_t SERVICE_HAS_PORT = 0x04;
inline constexpr uint8_t SERVICE_HAS_MESSAGE_PORT = 0x08;
inline constexpr uint8_t SERVICE_HAS_SYSTEM_ID = 0x10;
inline constexpr uint8_t SERVICE_HAS_COM = 0x20;
inline constexpr uint8_t SERVICE_HAS_SETTINGS = 0x40;

inline constexpr int32_t SERVICE_KIND_MARROW = 0;
inline constexpr int32_t SERVICE_KIND_TAVIK = 1;
inline constexpr int32_t SERVICE_KIND_NONE = 255;

// A service URL of a cube or of one of the two cube services: the cube-management service
// ("Marrow://127.0.0.1:5800/SysId=7&MsgPort=5801") or the serial bridge ("Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1").
struct CUBE_SERVICE_ADDRESS {
    std::string settings = "115200,N,8,1";
    std::string url; // upper-cased by the parse
    std::string host = "127.0.0.1";
    int32_t systemId = -1;
    uint8_t present = 0;
    int32_t kind = SERVICE_KIND_NONE;
    uint16_t port = 5800;
    uint8_t comNumber = 1;
    uint16_t messagePort = 5801;
};

// A new record of the URL, parsed.
CUBE_SERVICE_ADDRESS MakeServiceAddress(std::string_view url);
// Schemes and keys match in any letter case, as the whole text is upper-cased first; so is the settings text.
void ParseServiceAddress(CUBE_SERVICE_ADDRESS& address);
// The defaults of a URL without "://"; no present bit is set.
void SetServiceDefaults(CUBE_SERVICE_ADDRESS& address);
// The value after the first occurrence of the key, up to the next "&"; false, with an empty value, without the key.
bool GetUrlParameter(std::string_view text, std::string_view key, std::string& value);
