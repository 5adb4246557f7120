#pragma once

#include "devices/ports/CommBase.h"

#include <string>
#include <vector>

// A port that keeps each write; its sends fail while failing is set.
class RecordingPort : public CCommBase {
public:
    bool Open(std::string_view) override { return true; }
    bool Send(const uint8_t* bytes, size_t length) override
    {
        writes.emplace_back(reinterpret_cast<const char*>(bytes), length);
        return !failing;
    }
    std::string Address() const override { return {}; }

    std::vector<std::string> writes;
    bool failing = false;
};
