#pragma once

#include "cubesdk/tables/CubeModelRegistry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The SDK's model list: references into its registry, in registry order.
using CUBE_MODEL_REFS = std::vector<std::reference_wrapper<const CUBE_MODEL_INFO>>;

// A caller's copy of one registered cube model.
struct CUBE_MODEL_ITEM {
    // 255 in every item the model list fills.
    int32_t index = 0;
    std::string model;
    std::string family;
    std::string link;
    std::string flag;
    uint32_t firstValue = 0;
    uint32_t secondValue = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Copies the registry record into the item and sets its index to 255.
void FillCubeModelItem(const CUBE_MODEL_INFO& info, CUBE_MODEL_ITEM& item);
