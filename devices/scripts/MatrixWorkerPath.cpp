/*
 * Builds the worker's path from the running executable's work path and the fixed worker file name.
 */
#include "devices/scripts/MatrixWorkerPath.h"

#include "platform/WorkPath.h"

std::string MatrixWorkerPath()
{
    return WorkPathOf(ExecutablePath()) + "korvanel_matrix_worker";
}
