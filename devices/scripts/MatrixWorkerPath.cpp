#include "devices/scripts/MatrixWorkerPath.h"

#include "platform/WorkPath.h"

#include <filesystem>

std::string MatrixWorkerPath()
{
    const std::string beside = WorkPathOf(ExecutablePath()) + "korvanel_matrix_worker";
    std::error_code error;
    return std::filesystem::exists(beside, error) ? beside : KORVANEL_BUILT_MATRIX_WORKER;
}
