/*
 * Answers the drivers' host queries from the SDK's tables. Each query reads the current option
 * table, OSD key table or model registry when it is called, so a replaced table is seen without
 * installing the host again. InstallCubeSdkDriverHost gives the drivers a pointer to one
 * function-local static object, which lives until the program exits.
 */
#include "cubesdk/tables/CubeSdkDriverHost.h"

#include "cubedrv/frames/CubeDriverHost.h"
#include "cubesdk/tables/CubeModelRegistry.h"
#include "cubesdk/tables/OsdKeyTable.h"
#include "cubesdk/tables/SdkConfigFolder.h"
#include "cubesdk/tables/SdkOptionTable.h"

namespace {

CUBE_MODEL_RECORD DriverRecordOf(const CUBE_MODEL_INFO& info)
{
    // Only the low byte of thirdValue is kept, so 0x1A3 becomes 0xA3.
    return {info.model, info.family, static_cast<uint8_t>(info.thirdValue)};
}

class CCubeSdkDriverHost final : public ICubeDriverHost {
public:
    std::optional<std::string> ConfigValue(std::string_view key) const override
    {
        return SdkOption(std::string(key));
    }

    std::optional<uint16_t> OsdKeyCode(std::string_view keyName) const override
    {
        const auto found = OsdKeyTable().find(std::string(keyName));
        if (found == OsdKeyTable().end())
            return std::nullopt;
        return found->second;
    }

    std::optional<CUBE_MODEL_RECORD> FindCubeModel(std::string_view modelName) const override
    {
        const auto found = CubeModelRegistry().find(std::string(modelName));
        if (found == CubeModelRegistry().end())
            return std::nullopt;
        return DriverRecordOf(found->second);
    }

    std::optional<CUBE_MODEL_RECORD> FindLcdModelByCode(uint8_t code) const override
    {
        // The walk compares the full thirdValue with the code and skips rows whose family is not
        // exactly "LCD". The registry is ordered by model name, so when two LCD rows share a code,
        // the name that sorts first wins.
        for (const auto& [name, info] : CubeModelRegistry()) {
            if (info.family == "LCD" && info.thirdValue == code)
                return DriverRecordOf(info);
        }
        return std::nullopt;
    }

    std::string ConfigFolder() const override { return CubeSdkConfigFolder(); }
};

} // namespace

void InstallCubeSdkDriverHost()
{
    // The static keeps the installed pointer valid for the life of the program, and each later
    // call installs the same object again.
    static CCubeSdkDriverHost host;
    SetCubeDriverHost(&host);
}
