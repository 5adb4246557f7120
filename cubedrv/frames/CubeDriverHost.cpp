/*
 * Keeps the process-wide driver host in an atomic pointer. SetCubeDriverHost swaps that pointer,
 * and CubeDriverHost reads it on each call. While the pointer is null, a default host answers from
 * one built-in model record and the work path.
 */
#include "cubedrv/frames/CubeDriverHost.h"

#include "core/options/AppEnvironment.h"

#include <atomic>

namespace {

const CUBE_MODEL_RECORD BUILT_IN_MODEL{"QK7140", "LCD", 0};

class DefaultCubeDriverHost final : public ICubeDriverHost {
public:
    std::optional<std::string> ConfigValue(std::string_view) const override { return std::nullopt; }
    std::optional<uint16_t> OsdKeyCode(std::string_view) const override { return std::nullopt; }

    std::optional<CUBE_MODEL_RECORD> FindCubeModel(std::string_view modelName) const override
    {
        if (modelName == BUILT_IN_MODEL.name)
            return BUILT_IN_MODEL;
        return std::nullopt;
    }

    std::optional<CUBE_MODEL_RECORD> FindLcdModelByCode(uint8_t code) const override
    {
        if (code == BUILT_IN_MODEL.code)
            return BUILT_IN_MODEL;
        return std::nullopt;
    }

    std::string ConfigFolder() const override { return AppEnvironment().workPath + std::string(CUBE_SDK_FOLDER_NAME); }
};

DefaultCubeDriverHost& DefaultHost()
{
    // A function-local static is built on first use, so no call order between static initialisers
    // is needed.
    static DefaultCubeDriverHost host;
    return host;
}

std::atomic<ICubeDriverHost*>& Installed()
{
    static std::atomic<ICubeDriverHost*> host{nullptr};
    return host;
}

} // namespace

ICubeDriverHost& CubeDriverHost()
{
    ICubeDriverHost* host = Installed().load();
    // A caller that keeps the returned reference goes on using the old host after a later
    // SetCubeDriverHost.
    return host ? *host : DefaultHost();
}

ICubeDriverHost* SetCubeDriverHost(ICubeDriverHost* host)
{
    // The exchange returns the previous host, so a caller can put it back later.
    return Installed().exchange(host);
}
