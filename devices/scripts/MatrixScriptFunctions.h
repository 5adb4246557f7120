#pragma once

class CMatrixScriptPrint;

namespace AngelScript {
class asIScriptEngine;
}

// The host functions of matrix scripts: the string add-on (8-bit "string"), the array add-on as the default
// array type, then "fmt", "Print", "GetSystemTime", "mem", "memr", "ord" and "chr". False when a registration
// failed. Print goes to the print given.
bool RegisterMatrixScriptFunctions(AngelScript::asIScriptEngine* engine, CMatrixScriptPrint& print);
