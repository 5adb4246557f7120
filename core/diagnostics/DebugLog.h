#pragma once

#include <cstddef>
#include <memory>
#include <sstream>
#include <string_view>

// The process-wide debug log. The installed logger writes nothing: IsEnabled answers false and every
// write is ignored, so callers build no log text. Modules reach it through agents (CDebugLogAgent).
class CDebugLog {
public:
    virtual ~CDebugLog() = default;
    virtual bool IsEnabled();
    // The logger may take the stream over by emptying the holder.
    virtual void WriteStream(std::unique_ptr<std::ostringstream>& stream);
    // The same for a stream of 8-bit text.
    virtual void WriteStreamA(std::unique_ptr<std::ostringstream>& stream);
    // Kept for modules; nothing calls them.
    virtual void WriteBytes(const void* data, size_t size);
    virtual void WriteLevelText(int level, std::string_view text);
    virtual void WriteText(std::string_view text);
    // Kept for modules; nothing calls it.
    virtual void WriteTextA(std::string_view text);
};

// A copy of the current logger; empty before the DEBUG option installs one and after the clean-up.
std::shared_ptr<CDebugLog> GetDebugLog();
// Installs a logger (the DEBUG option) or, with null, empties the holder (the clean-up at exit).
void SetDebugLog(std::shared_ptr<CDebugLog> log);
