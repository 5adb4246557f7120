/*
 * Formats times as "YYYY-MM-DD hh:mm:ss" UTC text, and turns a local date-time text into UTC
 * broken-down fields. Both directions pass through the DATE_TIME_FIELDS record. UtcFieldsOf splits
 * a time_t with chrono calendar types, WriteDateTimeFields prints the fields zero-padded, and
 * CDateTextReader parses and validates text into fields. LocalTextToUtcTime chains the reader,
 * mktime in the local zone and UtcFieldsOf.
 */
#include "model/helpers/TimeText.h"

#include "platform/Text.h"

#include <chrono>
#include <iomanip>
#include <optional>
#include <sstream>

namespace {

struct DATE_TIME_FIELDS {
    int year = 0;
    int month = 1; // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

DATE_TIME_FIELDS UtcFieldsOf(std::time_t when)
{
    using namespace std::chrono;
    const sys_seconds instant{seconds{when}};
    // Flooring to days also handles times before 1970: -1 gives 1969-12-31 and a time of day of
    // 23:59:59, never a negative time.
    const sys_days date = floor<days>(instant);
    const year_month_day ymd{date};
    // The remainder after the day lies in [0, 86400) seconds, so the hours come out as 0 to 23.
    const hh_mm_ss<seconds> time{instant - date};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
        static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

// Reads the accepted forms of a local date-time text, strictly.
class CDateTextReader {
public:
    explicit CDateTextReader(std::string_view text) : text_(Trim(text, " \t")) {}

    // Reads the date, then an optional time, then requires the whole trimmed text to be used. Any
    // failing step returns nullopt, so a partial parse never yields fields.
    std::optional<DATE_TIME_FIELDS> Read()
    {
        DATE_TIME_FIELDS fields;
        char separator = 0;
        // The separator found after the year must appear again before the day, so "2018-06/03"
        // fails.
        if (!Number(4, 4, fields.year) || !OneOf("-/", separator) || !Number(1, 2, fields.month)
            || !Char(separator) || !Number(1, 2, fields.day))
            return std::nullopt;
        // Anything after the date must start a time: a blank or "T", the hours, ":" and the
        // minutes.
        if (pos_ < text_.size()) {
            char dateTimeSeparator = 0;
            if (!OneOf(" T", dateTimeSeparator) || !Number(1, 2, fields.hour) || !Char(':')
                || !Number(1, 2, fields.minute))
                return std::nullopt;
            // Seconds are read only when text remains, and then must be ":" plus digits; "08:05"
            // leaves the seconds at 0.
            if (pos_ < text_.size() && (!Char(':') || !Number(1, 2, fields.second)))
                return std::nullopt;
        }
        // year_month_day::ok rejects impossible dates such as 2018-02-30, and the field limits
        // reject times such as 24:00.
        if (pos_ != text_.size() || !IsValid(fields))
            return std::nullopt;
        return fields;
    }

private:
    static bool IsValid(const DATE_TIME_FIELDS& f)
    {
        using namespace std::chrono;
        const year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month)},
            day{static_cast<unsigned>(f.day)}};
        return date.ok() && f.hour < 24 && f.minute < 60 && f.second < 60;
    }

    bool Number(size_t minDigits, size_t maxDigits, int& value)
    {
        size_t digits = 0;
        value = 0;
        // Reads at most maxDigits digits, so in "2018-06-031" the third day digit is left over and
        // the end check then fails.
        while (digits < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        return digits >= minDigits;
    }

    bool OneOf(std::string_view choices, char& found)
    {
        if (pos_ >= text_.size() || choices.find(text_[pos_]) == std::string_view::npos)
            return false;
        found = text_[pos_++];
        return true;
    }

    bool Char(char expected)
    {
        if (pos_ >= text_.size() || text_[pos_] != expected)
            return false;
        ++pos_;
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

void WriteDateTimeFields(std::ostream& stream, const DATE_TIME_FIELDS& f)
{
    // The fill stays set for the whole stream, but setw applies only to the next output, hence the
    // repeated setw calls.
    stream.fill('0');
    stream << std::setw(4) << f.year << '-' << std::setw(2) << f.month << '-' << std::setw(2) << f.day << ' '
           << std::setw(2) << f.hour << ':' << std::setw(2) << f.minute << ':' << std::setw(2) << f.second;
}

} // namespace

void FormatUtcDateTime(std::ostream& stream)
{
    FormatUtcDateTime(stream, std::time(nullptr));
}

void FormatUtcDateTime(std::ostream& stream, std::time_t when)
{
    WriteDateTimeFields(stream, UtcFieldsOf(when));
}

std::string DateTimeText(const std::tm& time)
{
    std::ostringstream stream;
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted back to calendar values.
    WriteDateTimeFields(stream, {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                                    time.tm_sec});
    return stream.str();
}

void GetUtcDateTimeText(std::string& text)
{
    std::ostringstream stream;
    FormatUtcDateTime(stream);
    text = stream.str();
}

void LocalTextToUtcTime(std::tm& utc, std::string_view localText)
{
    const std::optional<DATE_TIME_FIELDS> local = CDateTextReader(localText).Read();
    if (!local)
        return;
    std::tm localTime{};
    localTime.tm_year = local->year - 1900;
    localTime.tm_mon = local->month - 1;
    localTime.tm_mday = local->day;
    localTime.tm_hour = local->hour;
    localTime.tm_min = local->minute;
    localTime.tm_sec = local->second;
    localTime.tm_isdst = -1; // the zone's rules decide whether summer time applies
    localTime.tm_wday = -1;  // set by a successful conversion, so -1 stays a valid result
    const std::time_t when = std::mktime(&localTime);
    // On failure utc is left as it was, the same as for text that does not parse.
    if (when == static_cast<std::time_t>(-1) && localTime.tm_wday == -1)
        return;
    // mktime has normalised the fields and resolved summer time; the result is then split in UTC.
    // For example, local 2018-06-03 10:05:09 in a zone at UTC+2 gives 08:05:09.
    const DATE_TIME_FIELDS f = UtcFieldsOf(when);
    // Only the six date and time fields of utc are written; tm_wday, tm_yday and tm_isdst keep
    // what the caller had.
    utc.tm_year = f.year - 1900;
    utc.tm_mon = f.month - 1;
    utc.tm_mday = f.day;
    utc.tm_hour = f.hour;
    utc.tm_min = f.minute;
    utc.tm_sec = f.second;
}
