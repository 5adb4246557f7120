#pragma once

#include <ctime>
#include <ostream>
#include <string>
#include <string_view>

// Writes the UTC time as "2018-06-03 08:05:09". Leaves the stream's fill character at '0'.
void FormatUtcDateTime(std::ostream& stream);
void FormatUtcDateTime(std::ostream& stream, std::time_t when);
// A broken-down time in the same form; a zeroed one reads "1900-01-00 00:00:00".
std::string DateTimeText(const std::tm& time);
// The current UTC time in the form of FormatUtcDateTime.
void GetUtcDateTimeText(std::string& text);

// Reads a local date-time text and fills the year - 1900, month - 1, day, hours, minutes and seconds of the
// UTC time; nothing changes when the text is empty or not a date. Accepted forms, blanks around ignored:
//   "YYYY-MM-DD hh:mm:ss", "YYYY-MM-DDThh:mm:ss", "YYYY/MM/DD hh:mm:ss",
//   the same without the seconds, and the date alone ("YYYY-MM-DD", "YYYY/MM/DD": midnight).
// The year has four digits, the other fields one or two.
void LocalTextToUtcTime(std::tm& utc, std::string_view localText);
