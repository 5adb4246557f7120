#pragma once

#include "cubedrv/drivers/Projector.h"

// Cubes of a model registered with the type "WUD": power only, with two fixed 15-byte frames, and only
// for all cubes at once.
class ProjectorWUD : public CProjector {
public:
    using CProjector::CProjector;
    ~ProjectorWUD() override;

    // Code 0 only; everything else answers 0x30001:1.
    RESULT_STATUS RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
        uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs) override;
    // These cubes answer no queries: 0x30001:1.
    RESULT_STATUS BuildOperationQuery(uint32_t code, const CubeAddressList& addresses, uint8_t allCubes,
        CubeBytes& req) override;
    RESULT_STATUS RunOperationMap(const CubeOperationMap& operations, const CubeAddressList& addresses,
        uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs) override;
    // False unless allCubes is set and the value is "ON" or "OFF".
    bool BuildPower(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
};
