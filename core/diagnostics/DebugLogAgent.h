#pragma once

#include "core/diagnostics/DebugLog.h"

// What a module gets from CreateDebugLog: every call goes to the logger that is current at that moment.
class CDebugLogAgent : public CDebugLog {
public:
    bool IsEnabled() override;
    void WriteStream(std::unique_ptr<std::ostringstream>& stream) override;
    void WriteStreamA(std::unique_ptr<std::ostringstream>& stream) override;
    void WriteBytes(const void* data, size_t size) override;
    void WriteLevelText(int level, std::string_view text) override;
    void WriteText(std::string_view text) override;
    void WriteTextA(std::string_view text) override;
};
