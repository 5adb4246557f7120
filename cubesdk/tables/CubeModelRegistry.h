#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One registered cube model with its family and resolution.
struct CUBE_MODEL_INFO {
    std::string model;
    std::string family; // "LCD" for LCD panels
    std::string link;   // "Tavik" for the serial bridge
    std::string flag;
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t firstValue = 0;
    uint32_t secondValue = 0;
    uint32_t thirdValue = 0; // the model code that the LCD panel driver reads
    std::string note;
};

// Model name (compared exactly) -> model record.
using CUBE_MODEL_REGISTRY = std::map<std::string, CUBE_MODEL_INFO>;

const CUBE_MODEL_REGISTRY& CubeModelRegistry();
// Sets the built-in row, "QK7140", inserting it when missing. Nothing else registers models.
void BuildCubeModelRegistry();

// For tests of walls that need further models ("LCD" or "WUD" rows): the rows are registered while the object
// lives; the registry is restored afterwards.
class CScopedCubeModels {
public:
    explicit CScopedCubeModels(const std::vector<CUBE_MODEL_INFO>& rows);
    ~CScopedCubeModels();
    CScopedCubeModels(const CScopedCubeModels&) = delete;
    CScopedCubeModels& operator=(const CScopedCubeModels&) = delete;

private:
    CUBE_MODEL_REGISTRY saved_;
};
