#pragma once

#include "core/options/ComboxOption.h"

#include <atomic>
#include <cstdint>

// The option "Resource-Match-Mode": how a resource search matches names.
// Mode 2 begins with, 3 contains, 4 ends with, 1 the whole name.
class CResMatchMode : public CComboxOption {
public:
    CResMatchMode();

    RESULT_STATUS Validate(const std::string& value) override;
    int32_t GetMode() const { return mode_.load(); }

private:
    std::atomic<int32_t> mode_{1};
};
