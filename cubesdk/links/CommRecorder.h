#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The cube communication log: with `bRecord` set in section "cfg" of Config.ini in the work path, every frame
// that the serial link is asked to send becomes one line of "cubecode<year>-<month>-<day>.log" in the work path.

// Reads the switch and opens today's log; true when a log is open.
bool StartCommRecorder();
// Closes the log and forgets where it was; nothing is recorded until the next start.
void ResetCommRecorder();
// Opens the log of the local date, moving to a new file after midnight; true when a log is open.
bool OpenTodaysCommLog();
// Appends "<label>hh:mm:ss datasize=<n> data  " and each byte as two hexadecimal digits and ",".
void RecordCubeFrame(const std::vector<uint8_t>& frame, std::string_view label);
