#pragma once

#include "cubesdk/CubeSdkStart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A registry row of a model of that family ("LCD", "WUD"), 1920 x 1080 pixels.
inline CUBE_MODEL_INFO RegistryRow(const std::string& model, const std::string& family)
{
    return {model, family, "Tavik", "false", 1920, 1080, 0, 0, 0, ""};
}

// The SDK as its start leaves it, with no wall; every wall, link and index record goes again after each test.
class CubeWallTest : public testing::Test {
protected:
    void SetUp() override { StartCubeSdkWithoutWalls(); }
    void TearDown() override { StopCubeSdkWalls(); }

    static CUBE_UNIT_PARAM Cube(uint8_t row, uint8_t column, const std::string& model, const std::string& url)
    {
        return GridCube(row, column, model, url);
    }
    static std::vector<CUBE_UNIT_PARAM> Grid(uint8_t rows, uint8_t columns, const std::string& model,
        const std::string& url)
    {
        return CubeGrid(rows, columns, model, url);
    }
};
