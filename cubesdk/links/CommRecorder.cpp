/*
 * Holds one process-wide recorder whose switch, file prefix and open stream are guarded by a
 * single mutex. Starting clears it, reads the switch from the configuration file and sets the
 * prefix. Recording a frame formats the line first, then under the lock reopens the file named for
 * the current date and appends the line.
 */
#include "cubesdk/links/CommRecorder.h"

#include "core/options/AppEnvironment.h"
#include "platform/IniFile.h"
#include "platform/LocalTime.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>

namespace {

struct COMM_RECORDER {
    std::mutex mutex;
    bool recording = false;
    std::string prefix;  // the work path and "cubecode"
    std::string logName; // the file now open, empty when none
    std::ofstream log;
};

COMM_RECORDER& Recorder()
{
    static COMM_RECORDER recorder;
    return recorder;
}

// The caller holds the recorder's lock.
bool OpenLogOf(COMM_RECORDER& recorder, const LOCAL_TIME& now)
{
    if (!recorder.recording)
        return false;
    // Month and day are not zero-padded, so a single-digit month gives a single digit in the name;
    // a new date gives a new name, which closes the old file.
    const std::string name = recorder.prefix + std::to_string(now.year) + "-" + std::to_string(now.month) + "-" +
                             std::to_string(now.day) + ".log";
    if (name != recorder.logName) {
        recorder.log.close();
        recorder.logName = name;
    }
    // Opening appends, so a restart on the same day continues the same file; a failed open is
    // retried on the next call because the stream stays closed.
    if (!recorder.log.is_open())
        recorder.log.open(name, std::ios::out | std::ios::app | std::ios::binary);
    return recorder.log.is_open();
}

std::string FormatFrameLine(const std::vector<uint8_t>& frame, std::string_view label, const LOCAL_TIME& now)
{
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    std::string line = std::string(label) + time + " datasize=" + std::to_string(frame.size()) + " data  ";
    for (const uint8_t byte : frame) {
        char digits[4];
        // Each byte takes three characters plus the terminator, so 0x0A then 0xFF give "0a,ff,".
        std::snprintf(digits, sizeof digits, "%02x,", byte);
        line += digits;
    }
    return line + "\n";
}

} // namespace

bool StartCommRecorder()
{
    ResetCommRecorder();
    const std::string folder = AppEnvironment().workPath;
    const bool recording =
        GetPrivateProfileInt("cfg", "bRecord", 0, ResolvePathNoCase(folder, "Config.ini")) != 0;
    {
        std::lock_guard lock(Recorder().mutex);
        Recorder().recording = recording;
        Recorder().prefix = folder + "cubecode";
    }
    return OpenTodaysCommLog();
}

void ResetCommRecorder()
{
    COMM_RECORDER& recorder = Recorder();
    std::lock_guard lock(recorder.mutex);
    // Recording stops too: without its folder the log would land in the current directory.
    recorder.recording = false;
    recorder.prefix.clear();
    recorder.logName.clear();
    recorder.log.close();
}

bool OpenTodaysCommLog()
{
    const LOCAL_TIME now = CurrentLocalTime();
    std::lock_guard lock(Recorder().mutex);
    return OpenLogOf(Recorder(), now);
}

void RecordCubeFrame(const std::vector<uint8_t>& frame, std::string_view label)
{
    // One reading of the clock names both the file and the time in the line.
    const LOCAL_TIME now = CurrentLocalTime();
    const std::string line = FormatFrameLine(frame, label, now);
    COMM_RECORDER& recorder = Recorder();
    std::lock_guard lock(recorder.mutex);
    if (!OpenLogOf(recorder, now))
        return;
    recorder.log << line;
    // Flushing after each line puts it in the file before the lock is released.
    recorder.log.flush();
}
