/*
 * Checks UTC date text formatting and the reading of local date text into UTC fields. Tests that
 * read local text use a fixture that sets TZ to a fixed rule and restores the earlier value
 * afterwards, so results do not depend on the machine's zone. Untouched fills every field with a
 * sentinel, so an output still equal to it shows a rejected text. Fields prints the fields for
 * comparison.
 */
#include "model/helpers/TimeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iomanip>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace {

// POSIX TZ rules. Central Europe is one hour east of UTC, and two in summer from the last Sunday
// of March to the last Sunday of October at 03:00. New York is five hours west, and four in summer
// from the second Sunday of March to the first Sunday of November.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// Switches the process's time zone for one test.
class LocalTextToUtcTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            previous_ = tz;
    }
    // tzset makes the C library read TZ again; without it, one test's zone could leak into the
    // next.
    void TearDown() override
    {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void UseZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// tm_wday 6 marks the weekday, which the reader leaves alone in every accepted case below.
std::tm Untouched()
{
    std::tm fields{};
    fields.tm_year = 1;
    fields.tm_mon = 2;
    fields.tm_mday = 3;
    fields.tm_hour = 4;
    fields.tm_min = 5;
    fields.tm_sec = 6;
    fields.tm_wday = 6;
    return fields;
}

std::string Fields(const std::tm& t)
{
    std::ostringstream text;
    text << t.tm_year + 1900 << '/' << t.tm_mon + 1 << '/' << t.tm_mday << ' ' << t.tm_hour << ':' << t.tm_min
         << ':' << t.tm_sec << " wday " << t.tm_wday;
    return text.str();
}

std::string Formatted(std::time_t when)
{
    std::ostringstream stream;
    FormatUtcDateTime(stream, when);
    return stream.str();
}

} // namespace

TEST(TimeText, UtcTextHasFixedWidthFields)
{
    EXPECT_EQ(Formatted(1528013109), "2018-06-03 08:05:09");
    EXPECT_EQ(Formatted(946684799), "1999-12-31 23:59:59");
    EXPECT_EQ(Formatted(0), "1970-01-01 00:00:00");
}

TEST(TimeText, BrokenDownTimeTextIsZeroFilledAndAZeroedTimeReadsDayZeroOf1900)
{
    // std::tm{} holds year 0 counted from 1900, month 0 and day 0, hence 1900-01-00.
    EXPECT_EQ(DateTimeText(std::tm{}), "1900-01-00 00:00:00");
    EXPECT_EQ(DateTimeText(Untouched()), "1901-03-03 04:05:06");
}

TEST(TimeText, StreamKeepsTheZeroFillAfterwards)
{
    std::ostringstream stream;
    FormatUtcDateTime(stream, 0);
    // FormatUtcDateTime leaves the stream's fill at '0', so a later width of 3 pads 7 to 007.
    stream << '|' << std::setw(3) << 7;
    EXPECT_EQ(stream.str(), "1970-01-01 00:00:00|007");
}

TEST(TimeText, CurrentUtcTextIsNow)
{
    const std::time_t before = std::time(nullptr);
    std::string text;
    GetUtcDateTimeText(text);
    const std::time_t after = std::time(nullptr);
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << text;
    // The clock may tick between the two reads, so the text may match either second.
    EXPECT_TRUE(text == Formatted(before) || text == Formatted(after)) << text;
}

TEST_F(LocalTextToUtcTimeTest, AcceptedFormsConvertFromTheLocalZone)
{
    struct Case {
        const char* zone;
        const char* local;
        const char* utc; // fields as Fields() writes them; wday untouched (6)
    };
    // In June Central Europe is on summer time, so 10:05:09 local is 8:05:09 UTC. A date alone
    // means local midnight, so 2018/1/5 in winter gives 23:00 on the 4th. 22:00 in New York on New
    // Year's Eve becomes 3:00 of the next year.
    const Case cases[] = {
        {kCentralEurope, "2018-06-03 10:05:09", "2018/6/3 8:5:9 wday 6"},
        {kCentralEurope, "2018-06-03T10:05:09", "2018/6/3 8:5:9 wday 6"},
        {kCentralEurope, "2018/06/03 10:05:09", "2018/6/3 8:5:9 wday 6"},
        {kCentralEurope, "2018-06-03 10:05", "2018/6/3 8:5:0 wday 6"},
        {kCentralEurope, "2018-06-03", "2018/6/2 22:0:0 wday 6"},
        {kCentralEurope, "2018/1/5", "2018/1/4 23:0:0 wday 6"},
        {kCentralEurope, "  2018-01-15 10:00:00 ", "2018/1/15 9:0:0 wday 6"},
        {kCentralEurope, "2020-02-29 0:30:00", "2020/2/28 23:30:0 wday 6"},
        {kNewYork, "2018-12-31 22:00:00", "2019/1/1 3:0:0 wday 6"},
        {kNewYork, "2018-07-04 12:00:00", "2018/7/4 16:0:0 wday 6"},
        {"UTC0", "1969-12-31 23:59:59", "1969/12/31 23:59:59 wday 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.local);
        UseZone(c.zone);
        std::tm utc = Untouched();
        LocalTextToUtcTime(utc, c.local);
        EXPECT_EQ(Fields(utc), c.utc);
    }
}

TEST_F(LocalTextToUtcTimeTest, TextsThatAreNoDateLeaveTheOutputUnchanged)
{
    UseZone(kCentralEurope);
    // Each text here is out of range, is an impossible date such as 2019-02-29 or June 31, has an
    // hour without minutes, has extra or missing characters, or carries a sign.
    const char* texts[] = {
        "",
        "   ",
        "yesterday",
        "18-06-03",
        "2018-06/03",
        "2018-13-01",
        "2018-00-10",
        "2019-02-29",
        "2018-06-31",
        "2018-06-03 24:00:00",
        "2018-06-03 10:60:00",
        "2018-06-03 10:05:60",
        "2018-06-03 10",
        "2018-06-03T",
        "2018-06-03 10:05:",
        "2018-06-03 10:05:09 x",
        "2018-06-03x",
        "2018-06-003",
        "+2018-06-03",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::tm utc = Untouched();
        LocalTextToUtcTime(utc, text);
        EXPECT_EQ(Fields(utc), Fields(Untouched()));
    }
}
