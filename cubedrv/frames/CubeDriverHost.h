#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The cube SDK's configuration folder under the work path.
inline constexpr std::string_view CUBE_SDK_FOLDER_NAME = "CubeSDK_XML/";

// One model of the cube SDK's model registry, as drivers read it.
struct CUBE_MODEL_RECORD {
    std::string name;
    std::string type; // "LCD" for LCD panels
    uint8_t code = 0;
};

// What the drivers read of the cube SDK. The SDK installs its own at start; until then a default answers:
// no configuration values, no OSD keys, the single model "QK7140" of type "LCD" with code 0, and the
// folder "CubeSDK_XML/" of the work path.
class ICubeDriverHost {
public:
    virtual ~ICubeDriverHost() = default;
    // A value of "LCDSDKConfig.xml" ("SendCmdDelay", "DEFAULT_CHANNEL"); none when the key is absent.
    virtual std::optional<std::string> ConfigValue(std::string_view key) const = 0;
    // The 16-bit code of an OSD key name; none when the table does not hold it.
    virtual std::optional<uint16_t> OsdKeyCode(std::string_view keyName) const = 0;
    // The registry record of a model name, compared exactly.
    virtual std::optional<CUBE_MODEL_RECORD> FindCubeModel(std::string_view modelName) const = 0;
    // The first registered model of type "LCD" with this code.
    virtual std::optional<CUBE_MODEL_RECORD> FindLcdModelByCode(uint8_t code) const = 0;
    // The SDK's configuration folder, with a trailing '/'.
    virtual std::string ConfigFolder() const = 0;
};

ICubeDriverHost& CubeDriverHost();
// Installs a host (null restores the default) and returns the previous one. The host must outlive its use.
ICubeDriverHost* SetCubeDriverHost(ICubeDriverHost* host);
