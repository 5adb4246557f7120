#pragma once

#include "devices/ports/CommBase.h"

#include <cstdint>
#include <string>
#include <vector>

// A port that keeps each write; its sends fail while failing is set, and from the write after the first `takes`.
class RecordingPort : public CCommBase {
public:
    bool Open(std::string_view) override { return true; }
    bool Send(const uint8_t* bytes, size_t length) override
    {
        writes.emplace_back(reinterpret_cast<const char*>(bytes), length);
        return !failing && writes.size() <= takes;
    }
    std::string Address() const override { return {}; }

    std::vector<std::string> writes;
    bool failing = false;
    size_t takes = SIZE_MAX;
};
