/*
 * Tests ParseSerialSettings on the comma-separated Windows control text of rate, parity, data bits
 * and stop bits. Accepted texts give SERIAL_SETTINGS with the parity letter upper-cased, and
 * refused ones give nullopt. With a base, the text may stop early and the base supplies the fields
 * it leaves out.
 */
#include "platform/SerialSettings.h"

#include <gtest/gtest.h>

namespace {

struct SettingsCase {
    const char* text;
    // nullopt when the text must be refused.
    std::optional<SERIAL_SETTINGS> expected;
};

void PrintTo(const SettingsCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ParseSerialSettingsCases : public testing::TestWithParam<SettingsCase> {};

TEST_P(ParseSerialSettingsCases, ReadsTheWindowsControlText)
{
    EXPECT_EQ(ParseSerialSettings(GetParam().text), GetParam().expected);
}

// Parity letters are taken in either case and stored upper-case, 1.5 stop bits parses, and the
// rate need not be a standard one, as 15200 shows.
INSTANTIATE_TEST_SUITE_P(Accepted, ParseSerialSettingsCases,
    testing::Values(SettingsCase{"9600,N,8,1", SERIAL_SETTINGS{9600, 'N', 8, SerialStopBits::One}},
        SettingsCase{"115200,e,7,2", SERIAL_SETTINGS{115200, 'E', 7, SerialStopBits::Two}},
        SettingsCase{"4800,O,8,1.5", SERIAL_SETTINGS{4800, 'O', 8, SerialStopBits::OnePointFive}},
        SettingsCase{"15200,N,8,1", SERIAL_SETTINGS{15200, 'N', 8, SerialStopBits::One}},
        SettingsCase{"300,m,5,1", SERIAL_SETTINGS{300, 'M', 5, SerialStopBits::One}},
        SettingsCase{"1200,s,6,2", SERIAL_SETTINGS{1200, 'S', 6, SerialStopBits::Two}}));

// Each text breaks one rule. The rate may be unknown, zero, negative, non-digit or 4294967296, one
// past the 32-bit maximum. Data bits may fall outside 5 to 8 or have a leading zero. Stop bits may
// be other than 1, 1.5 or 2, including 1.0. The text may be empty, miss a field, add a trailing
// one or use a two-letter parity.
INSTANTIATE_TEST_SUITE_P(Refused, ParseSerialSettingsCases,
    testing::Values(SettingsCase{"9600,X,8,1", std::nullopt}, SettingsCase{"0,N,8,1", std::nullopt},
        SettingsCase{"9600,N,9,1", std::nullopt}, SettingsCase{"9600,N,4,1", std::nullopt},
        SettingsCase{"9600,N,8,3", std::nullopt}, SettingsCase{"", std::nullopt},
        SettingsCase{"9600,N,8", std::nullopt}, SettingsCase{"9600,N,8,1,", std::nullopt},
        SettingsCase{"-9600,N,8,1", std::nullopt}, SettingsCase{"96x0,N,8,1", std::nullopt},
        SettingsCase{"4294967296,N,8,1", std::nullopt}, SettingsCase{"9600,NO,8,1", std::nullopt},
        SettingsCase{"9600,N,08,1", std::nullopt}, SettingsCase{"9600,N,8,1.0", std::nullopt}));

class ParseSerialSettingsOverBase : public testing::TestWithParam<SettingsCase> {};

// The base is 4800,E,7,2.
TEST_P(ParseSerialSettingsOverBase, KeepsWhatTheTextLeavesOut)
{
    const SERIAL_SETTINGS base{4800, 'E', 7, SerialStopBits::Two};
    EXPECT_EQ(ParseSerialSettings(GetParam().text, base), GetParam().expected);
}

// Over a base, one to four fields are enough and the rest come from the base: "9600,n" gives
// 9600,N,7,2. An empty text, an empty field, a fifth field or a bad letter is still refused.
INSTANTIATE_TEST_SUITE_P(Texts, ParseSerialSettingsOverBase,
    testing::Values(SettingsCase{"9600", SERIAL_SETTINGS{9600, 'E', 7, SerialStopBits::Two}},
        SettingsCase{"9600,n", SERIAL_SETTINGS{9600, 'N', 7, SerialStopBits::Two}},
        SettingsCase{"9600,N,8", SERIAL_SETTINGS{9600, 'N', 8, SerialStopBits::Two}},
        SettingsCase{"9600,N,8,1", SERIAL_SETTINGS{9600, 'N', 8, SerialStopBits::One}},
        SettingsCase{"", std::nullopt}, SettingsCase{"9600,", std::nullopt}, SettingsCase{"9600,N,8,1,1", std::nullopt},
        SettingsCase{"9600,X", std::nullopt}));

} // namespace
