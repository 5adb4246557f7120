/*
 * Registers the host functions that matrix scripts call: the string and array add-ons first, then
 * seven global functions. Each free function takes plain values and answers a new string or
 * number. Print alone is bound to the caller's CMatrixScriptPrint, which stays registered with the
 * engine by address. Every RegisterGlobalFunction result is gathered before any is checked, and a
 * single negative one makes the whole registration answer false.
 */
#include "devices/scripts/MatrixScriptFunctions.h"

#include "devices/scripts/MatrixScriptPrint.h"
#include "platform/Clock.h"

#include <angelscript.h>
#include <scriptarray.h>
#include <scriptstdstring.h>

#include <cstdint>
#include <string>

namespace {

// The integer formatting of the string add-on, under the name the seeded scripts use: "l" left-justify,
// "0" pad with zeros, "+" and " " for the sign of decimals, "h" and "H" hexadecimal; the width is a minimum.
std::string Fmt(int64_t value, const std::string& options, uint32_t width)
{
    const bool leftJustify = options.find('l') != std::string::npos;
    const bool padWithZeros = options.find('0') != std::string::npos;
    const bool hexLower = options.find('h') != std::string::npos;
    const bool hexUpper = options.find('H') != std::string::npos;

    std::string sign;
    std::string digits;
    // Hexadecimal takes the two's complement bits and no sign: fmt(-1, "h") gives sixteen f's. 'h'
    // wins when both 'h' and 'H' are given.
    if (hexLower || hexUpper) {
        static const char lower[] = "0123456789abcdef";
        static const char upper[] = "0123456789ABCDEF";
        const char* symbols = hexLower ? lower : upper;
        auto rest = static_cast<uint64_t>(value);
        // A do-while, so 0 still gives the digit "0".
        do {
            digits.insert(digits.begin(), symbols[rest % 16]);
            rest /= 16;
        } while (rest != 0);
    } else {
        // A negative value always gets '-'; otherwise '+' wins over ' '.
        if (value < 0)
            sign = "-";
        else if (options.find('+') != std::string::npos)
            sign = "+";
        else if (options.find(' ') != std::string::npos)
            sign = " ";
        // Negated as unsigned, so the smallest int64 has a magnitude too.
        uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        do {
            digits.insert(digits.begin(), static_cast<char>('0' + rest % 10));
            rest /= 10;
        } while (rest != 0);
    }

    // The width counts the sign: fmt(-42, "0", 6) gives length 3 and fill 3, so "-00042"; with "l"
    // it is "-42   ", with no option "   -42". 'l' wins over '0'.
    const size_t length = sign.size() + digits.size();
    // Also taken with the default width 0, so no padding.
    if (width <= length)
        return sign + digits;
    const size_t fill = width - length;
    if (leftJustify)
        return sign + digits + std::string(fill, ' ');
    if (padWithZeros)
        return sign + std::string(fill, '0') + digits;
    return std::string(fill, ' ') + sign + digits;
}

// The value's bytes, most significant first, without leading zero bytes: mem(0x0102) gives the
// bytes 0x01, 0x02, and mem(0) gives one zero byte.
std::string Mem(uint64_t value)
{
    std::string bytes;
    do {
        bytes.insert(bytes.begin(), static_cast<char>(value & 0xFF));
        value >>= 8;
    } while (value != 0);
    return bytes;
}

// All eight bytes, least significant first, with only the leading zero bytes (the low-order ones)
// dropped. memr(0x0102) gives 0x02, 0x01 and six zero bytes; memr(0) keeps one zero byte.
std::string Memr(uint64_t value)
{
    std::string bytes;
    for (int i = 0; i < 8; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    const size_t first = bytes.find_first_not_of('\0');
    return bytes.substr(first == std::string::npos ? bytes.size() - 1 : first);
}

uint8_t Ord(uint8_t value)
{
    return value;
}

std::string Chr(uint8_t value)
{
    return std::string(1, static_cast<char>(value));
}

uint32_t GetSystemTime()
{
    // Cut to 32 bits, so the script's value wraps around.
    return static_cast<uint32_t>(TickCountMs());
}

} // namespace

bool RegisterMatrixScriptFunctions(AngelScript::asIScriptEngine* engine, CMatrixScriptPrint& print)
{
    // asFUNCTION names the library's function-pointer maker unqualified.
    using namespace AngelScript;
    RegisterStdString(engine);
    // true makes the array add-on the default array type, so scripts can write uint[] for
    // array<uint>.
    RegisterScriptArray(engine, true);
    // All registrations are made before any result is checked.
    const int results[] = {
        engine->RegisterGlobalFunction("string fmt(int64 val, const string &in options, uint width = 0)",
            asFUNCTION(Fmt), asCALL_CDECL),
        engine->RegisterGlobalFunction(
            "void Print(string &in)", asMETHOD(CMatrixScriptPrint, Print), asCALL_THISCALL_ASGLOBAL, &print),
        engine->RegisterGlobalFunction("uint GetSystemTime()", asFUNCTION(GetSystemTime), asCALL_CDECL),
        engine->RegisterGlobalFunction("string mem(uint64 val)", asFUNCTION(Mem), asCALL_CDECL),
        engine->RegisterGlobalFunction("string memr(uint64 val)", asFUNCTION(Memr), asCALL_CDECL),
        engine->RegisterGlobalFunction("uint8 ord(uint8 val)", asFUNCTION(Ord), asCALL_CDECL),
        engine->RegisterGlobalFunction("string chr(uint8 val)", asFUNCTION(Chr), asCALL_CDECL),
    };
    for (const int result : results) {
        if (result < 0)
            return false;
    }
    return true;
}
