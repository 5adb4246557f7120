/*
 * Keeps the process-wide model registry: BuildCubeModelRegistry fills it, and CScopedCubeModels
 * copies the whole map when it is built and puts that copy back when it is destroyed.
 */
#include "cubesdk/tables/CubeModelRegistry.h"

namespace {

CUBE_MODEL_REGISTRY registry;

} // namespace

const CUBE_MODEL_REGISTRY& CubeModelRegistry()
{
    return registry;
}

void BuildCubeModelRegistry()
{
    registry["QK7140"] = CUBE_MODEL_INFO{"QK7140", "LCD", "Tavik", "false", 1920, 1080, 10000, 2000, 0, ""};
}

CScopedCubeModels::CScopedCubeModels(const std::vector<CUBE_MODEL_INFO>& rows) : saved_(registry)
{
    for (const CUBE_MODEL_INFO& row : rows)
        registry[row.model] = row;
}

CScopedCubeModels::~CScopedCubeModels()
{
    registry = std::move(saved_);
}
