#pragma once

#include <string>

// The matrix-script worker program: beside the running program, or, where nothing of that name is beside it (a
// test program in the build tree), where the build made it.
std::string MatrixWorkerPath();
