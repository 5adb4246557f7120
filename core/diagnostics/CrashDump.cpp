/*
 * Fills fixed buffers at installation with the executable path, version, dump folder, file-name
 * prefix and crash.txt path, then installs signal and terminate handlers that build a crash record
 * from those buffers alone. Both handlers call WriteCrashRecord, which makes the dmp folder,
 * composes the file name from the UTC time and the process and thread ids, writes a text header
 * and a back-trace through a file replacement, and commits it. Until ready is true, a crash writes
 * nothing.
 */
#include "core/diagnostics/CrashDump.h"

#include "platform/ReplaceFile.h"
#include "platform/SignalStack.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "platform/WriteAll.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each of these gets the same handler; SIGABRT is among them, so an abort outside std::terminate
// is recorded too.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// Every path buffer holds at most 4095 characters plus the terminator.
constexpr size_t kPathCapacity = 4096;
constexpr int kMaxFrames = 64;

// A fixed buffer text: the crash path must not allocate or use stdio.
template <size_t Capacity>
class FixedText {
public:
    // Copies until one byte is left for the terminator; characters past that are dropped and
    // overflow_ is set, so a path that did not fit can be refused rather than used truncated.
    void Add(const char* text)
    {
        for (; *text; ++text) {
            if (length_ + 1 < sizeof(buffer_))
                buffer_[length_++] = *text;
            else
                overflow_ = true;
        }
        buffer_[length_] = '\0';
    }

    // Builds digits least significant first, then reverses them: 255 in base 16 gives "FF", and 0
    // gives "0" because the loop runs once. Bases 10 and 16, as used here, need at most 20 of the
    // 24 places.
    void AddNumber(uint64_t value, unsigned base)
    {
        char digits[24];
        size_t count = 0;
        do {
            digits[count++] = "0123456789ABCDEF"[value % base];
            value /= base;
        } while (value != 0);
        char reversed[25];
        for (size_t i = 0; i < count; ++i)
            reversed[i] = digits[count - 1 - i];
        reversed[count] = '\0';
        Add(reversed);
    }

    const char* Text() const { return buffer_; }
    size_t Length() const { return length_; }
    bool Overflowed() const { return overflow_; }

private:
    char buffer_[Capacity] = {};
    size_t length_ = 0;
    bool overflow_ = false;
};

// Prepared at installation, read by the handlers.
struct CRASH_TARGET {
    // Set last, and only when the prefix and crash.txt paths fit; the handlers return at once
    // while it is false.
    bool ready = false;
    FixedText<kPathCapacity> executable;
    FixedText<kPathCapacity> version;
    FixedText<kPathCapacity> dumpFolder; // "<folder>/dmp"
    FixedText<kPathCapacity> namePrefix; // "<folder>/dmp/<file>_ver<version>_"
    FixedText<kPathCapacity> crashTxt;   // "<folder>/crash.txt"
};

CRASH_TARGET g_target;
// The terminate handler in place before OnTerminate; may be null.
std::terminate_handler g_previousTerminate = nullptr;

struct UTC_FIELDS {
    int64_t year;
    unsigned month, day, hour, minute, second;
};

// Civil date from days since 1970-01-01 (proleptic Gregorian); gmtime is not async-signal-safe.
UTC_FIELDS UtcFields(int64_t seconds)
{
    // Floor division: -1 seconds gives days -1 and rest 86399, so 23:59:59 of the day before the
    // epoch, where plain division would give days 0 and rest -1.
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Shifts the count to days since 1 March of year 0, so each year ends with its leap day; an
    // era is 400 years of 146097 days. For 86399 seconds: days 719468, era 4, dayOfEra 135080,
    // yearOfEra 369, dayOfYear 306, monthIndex 10.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    UTC_FIELDS fields{};
    fields.day = static_cast<unsigned>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    // Month indexes 0 to 9 are March to December and 10 and 11 are January and February, which
    // belong to the next year, hence the +1 below; index 10 gives month 1, day 1 and year 369 +
    // 1600 + 1, the epoch's year.
    fields.month = static_cast<unsigned>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    fields.year = yearOfEra + era * 400 + (fields.month <= 2 ? 1 : 0);
    fields.hour = static_cast<unsigned>(rest / 3600);
    fields.minute = static_cast<unsigned>(rest / 60 % 60);
    fields.second = static_cast<unsigned>(rest % 60);
    return fields;
}

// The hexadecimal number at the start of "crash.txt" (after white space, "0x" allowed); 0 otherwise.
uint32_t ReadDumpType()
{
    // Read at crash time, so the file may change while the process runs; at most 63 bytes are
    // read.
    const int fd = open(g_target.crashTxt.Text(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[64];
    const ssize_t size = read(fd, text, sizeof(text) - 1);
    close(fd);
    if (size <= 0)
        return 0;
    text[size] = '\0';
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    // The prefix is skipped only before a hex digit: " 0x1A" gives 26, while "0xZ" stops at the
    // 'x' and gives 0.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && HexDigitValue(p[2]) >= 0)
        p += 2;
    uint32_t type = 0;
    // Digits beyond eight wrap, keeping only the low 32 bits.
    for (; HexDigitValue(*p) >= 0; ++p)
        type = type * 16 + static_cast<uint32_t>(HexDigitValue(*p));
    return type;
}

// Names the five handled signals; any other number falls back to "signal".
const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

// Writes the record's lines; remembers a failed write.
class RecordWriter {
public:
    explicit RecordWriter(int fd) : fd_(fd) {}

    // After the first failed write every later one is skipped, so Ok tells whether the whole
    // header went out.
    RecordWriter& operator<<(const char* text)
    {
        ok_ = ok_ && WriteAll(fd_, text);
        return *this;
    }

    RecordWriter& Hex(uint64_t value)
    {
        // 24 places hold the at most 16 hexadecimal digits of a 64-bit value.
        FixedText<24> text;
        text.AddNumber(value, 16);
        return *this << text.Text();
    }

    bool Ok() const { return ok_; }

private:
    int fd_;
    bool ok_ = true;
};

// Async-signal-safe: only fixed buffers and system calls.
void WriteCrashRecord(const char* cause, const void* faultAddress)
{
    if (!g_target.ready)
        return;
    // An existing folder is fine; any other mkdir failure ends the record.
    if (mkdir(g_target.dumpFolder.Text(), 0777) != 0 && errno != EEXIST)
        return;

    const UTC_FIELDS utc = UtcFields(static_cast<int64_t>(time(nullptr)));
    FixedText<kPathCapacity> path;
    path.Add(g_target.namePrefix.Text());
    // Fields are written in decimal without zero padding, each followed by '_', so hour 7 and
    // minute 5 give "7_5_"; the ids follow in hexadecimal.
    const uint64_t dateFields[] = {static_cast<uint64_t>(utc.year), utc.month, utc.day, utc.hour, utc.minute,
                                   utc.second};
    for (uint64_t field : dateFields) {
        path.AddNumber(field, 10);
        path.Add("_");
    }
    path.Add("P");
    path.AddNumber(static_cast<uint64_t>(getpid()), 16);
    path.Add("_T");
    path.AddNumber(static_cast<uint64_t>(gettid()), 16);
    path.Add(".dmp");
    // A truncated name could point at another file, so none is written.
    if (path.Overflowed())
        return;

    // A record that could not be written whole is never left behind.
    CFileReplacement file(path.Text(), 0644);
    if (file.Fd() < 0)
        return;
    RecordWriter record(file.Fd());
    record << "Korvanel crash record\nexecutable: " << g_target.executable.Text() << "\nversion: "
           << g_target.version.Text() << "\ncause: " << cause << "\nfault address: 0x";
    record.Hex(reinterpret_cast<uintptr_t>(faultAddress)) << "\ndump type: 0x";
    record.Hex(ReadDumpType()) << "\nback-trace:\n";
    // Without a whole header the replacement is not committed.
    if (!record.Ok())
        return;
    void* frames[kMaxFrames];
    // backtrace_symbols_fd writes straight to the descriptor without the allocation
    // backtrace_symbols needs; the frames include the handler's own.
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file.Fd());
    file.Commit();
}

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    // The cause is "signal ", the number in decimal and the name in brackets; 64 bytes hold that
    // for any int.
    FixedText<64> cause;
    cause.Add("signal ");
    cause.AddNumber(static_cast<uint64_t>(signal), 10);
    cause.Add(" (");
    cause.Add(SignalName(signal));
    cause.Add(")");
    WriteCrashRecord(cause.Text(), info ? info->si_addr : nullptr);
    // The handler was reset to the default on entry; the raised signal is taken when the handler returns.
    raise(signal);
}

void OnTerminate()
{
    FixedText<1024> cause;
    cause.Add("terminate");
    // With no active exception the cause is just "terminate"; otherwise the exception is rethrown
    // here to read it, and a long what() is cut to fit 1024 bytes.
    if (const std::exception_ptr exception = std::current_exception()) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& error) {
            cause.Add(": ");
            cause.Add(error.what());
        } catch (...) {
            cause.Add(": unknown exception");
        }
    }
    WriteCrashRecord(cause.Text(), nullptr);
    // One record per crash: the abort that follows is not recorded again.
    std::signal(SIGABRT, SIG_DFL);
    // std::abort follows in case the previous handler returns.
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

void PrepareTarget(const std::string& executablePath)
{
    // A path with no '/' or only a leading one leaves ready false, so no records are made.
    const size_t slash = executablePath.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return;
    const std::string folder = executablePath.substr(0, slash);
    const std::string file = executablePath.substr(slash + 1);
    std::string version = FileVersion();
    for (char& c : version) {
        if (std::strchr("\\/:*?\"<>|", c))
            c = '_';
    }
    g_target.executable.Add(executablePath.c_str());
    g_target.version.Add(version.c_str());
    g_target.dumpFolder.Add((folder + "/dmp").c_str());
    g_target.namePrefix.Add((folder + "/dmp/" + file + "_").c_str());
    // An empty version leaves out the "ver" part.
    if (!version.empty())
        g_target.namePrefix.Add(("ver" + version + "_").c_str());
    g_target.crashTxt.Add((folder + "/crash.txt").c_str());
    // dumpFolder is shorter than namePrefix, so it fits when the prefix does; the executable and
    // version fields may be truncated without stopping records.
    g_target.ready = !g_target.namePrefix.Overflowed() && !g_target.crashTxt.Overflowed();
}

} // namespace

void InstallCrashFilter(const std::string& executablePath)
{
    static std::atomic<bool> installed{false};
    // Only the first call counts; later calls, even with another path, return at once.
    if (installed.exchange(true))
        return;
    PrepareTarget(executablePath);
    // The first back-trace loads its library; done here, not in a handler.
    void* frame = nullptr;
    backtrace(&frame, 1);
    // The handlers run on an alternate stack, so a stack overflow is recorded too.
    EnsureThreadSignalStack();

    // SA_RESETHAND restores the default action on entry, so a second fault inside the handler ends
    // the process instead of looping.
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
    // set_terminate returns the earlier handler, which OnTerminate calls before aborting.
    g_previousTerminate = std::set_terminate(OnTerminate);
}
