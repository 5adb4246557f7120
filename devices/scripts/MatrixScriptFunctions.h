#pragma once

namespace AngelScript {
class asIScriptEngine;
}

// The host functions of matrix scripts: the string add-on (8-bit "string"), the array add-on as the default
// array type, then "fmt", "Print", "GetSystemTime", "mem", "memr", "ord" and "chr". False when a registration
// failed.
bool RegisterMatrixScriptFunctions(AngelScript::asIScriptEngine* engine);
