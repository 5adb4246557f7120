#pragma once

#include <string>

// The matrix-script worker program: the one beside the running program, and no other, so that a program runs
// only the worker it was installed with. Where none is there, nothing is switched, and the runner names this path.
std::string MatrixWorkerPath();
