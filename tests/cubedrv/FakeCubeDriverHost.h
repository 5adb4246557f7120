/*
 * Provides an ICubeDriverHost whose answers come from public maps and a model list the test fills
 * in. The constructor installs it with SetCubeDriverHost and keeps the host it replaced, and the
 * destructor puts that host back, so nested fakes unwind in reverse order. Copying is deleted, so
 * only one object can restore the previous host.
 */
#pragma once

#include "cubedrv/frames/CubeDriverHost.h"

#include <map>
#include <string>
#include <vector>

// A cube SDK with chosen configuration values, OSD keys and models; installed while it lives.
class FakeCubeDriverHost final : public ICubeDriverHost {
public:
    FakeCubeDriverHost() { previous_ = SetCubeDriverHost(this); }
    ~FakeCubeDriverHost() override { SetCubeDriverHost(previous_); }
    FakeCubeDriverHost(const FakeCubeDriverHost&) = delete;
    FakeCubeDriverHost& operator=(const FakeCubeDriverHost&) = delete;

    std::optional<std::string> ConfigValue(std::string_view key) const override
    {
        const auto found = config.find(std::string(key));
        // A missing key gives nullopt rather than an empty string.
        return found == config.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<uint16_t> OsdKeyCode(std::string_view keyName) const override
    {
        const auto found = osdKeys.find(std::string(keyName));
        return found == osdKeys.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<CUBE_MODEL_RECORD> FindCubeModel(std::string_view modelName) const override
    {
        // A linear scan where the first exact match wins, so a later record with the same name is
        // never returned.
        for (const CUBE_MODEL_RECORD& record : models) {
            if (record.name == modelName)
                return record;
        }
        return std::nullopt;
    }

    std::optional<CUBE_MODEL_RECORD> FindLcdModelByCode(uint8_t code) const override
    {
        for (const CUBE_MODEL_RECORD& record : models) {
            // Only records typed "LCD" can match by code; the default QK7140 record has code 0.
            if (record.type == "LCD" && record.code == code)
                return record;
        }
        return std::nullopt;
    }

    std::string ConfigFolder() const override { return configFolder; }

    std::map<std::string, std::string> config;
    std::map<std::string, uint16_t> osdKeys;
    // Holds QK7140 as an LCD model by default, so tests that push more models still find it.
    std::vector<CUBE_MODEL_RECORD> models{{"QK7140", "LCD", 0}};
    std::string configFolder = "/fake/CubeSDK_XML/";

private:
    ICubeDriverHost* previous_ = nullptr;
};
