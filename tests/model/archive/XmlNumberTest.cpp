/*
 * Checks that ParseXmlStreamNumber reads text exactly as a classic-locale istringstream does, for
 * int32_t, uint32_t, uint64_t and bool. Each reader is wrapped so that a failed read gives an
 * empty optional. One table of texts then drives both readers, and their results compare directly,
 * whether success or failure.
 */
#include "model/archive/XmlNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

namespace {

template <class T>
std::optional<T> ReadWithStream(const std::string& text)
{
    std::istringstream stream(text);
    // The classic locale keeps the reference independent of the process's global locale, so
    // thousands grouping or other facets cannot change what the stream accepts.
    stream.imbue(std::locale::classic());
    T value{};
    if (stream >> value)
        return value;
    return std::nullopt;
}

template <class T>
std::optional<T> ReadStreamStyle(const std::string& text)
{
    T value{};
    if (ParseXmlStreamNumber(text, value))
        return value;
    return std::nullopt;
}

// A stream of the classic locale is the reference for every target type, at each edge of its range.
TEST(XmlNumber, StreamStyleReadsAgreeWithAClassicStream)
{
    const char* const texts[] = {"", " ", "+", "-", "+-1", "x1", "0", "-0", "+0", "1", "-1", "+1", "2", "-2",
        " \t\n\v\f\r7x", "007", "12 34", "1e3", "0x1F", "2147483647", "2147483648", "-2147483648", "-2147483649",
        "4294967295", "4294967296", "-4294967295", "-4294967296", "9223372036854775807", "-9223372036854775808",
        "18446744073709551615", "18446744073709551616", "-18446744073709551615", "-18446744073709551616",
        "99999999999999999999999999"};
    // The texts cover empty and sign-only input, leading whitespace, trailing junk, hex and
    // exponent forms, and each type's bounds plus or minus one.
    for (const std::string text : texts) {
        SCOPED_TRACE("\"" + text + "\"");
        EXPECT_EQ(ReadStreamStyle<int32_t>(text), ReadWithStream<int32_t>(text));
        EXPECT_EQ(ReadStreamStyle<uint32_t>(text), ReadWithStream<uint32_t>(text));
        EXPECT_EQ(ReadStreamStyle<uint64_t>(text), ReadWithStream<uint64_t>(text));
        EXPECT_EQ(ReadStreamStyle<bool>(text), ReadWithStream<bool>(text));
    }
}

} // namespace
