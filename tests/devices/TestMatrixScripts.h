#pragma once

#include <string>

// The head of a script's make_code with named parameters.
inline const std::string kMakeCodeHead
    = "void make_code(const array<uint> &in inputs, const array<array<uint>> &in outputs_array, string &out code)";

// A script with the globals whose make_code sets the code to the expression.
inline std::string ScriptProducing(const std::string& expression, const std::string& globals = "")
{
    return globals + kMakeCodeHead + " { code = " + expression + "; }";
}
