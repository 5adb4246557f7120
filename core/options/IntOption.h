#pragma once

#include "core/options/LocalSysOpt.h"

#include <atomic>
#include <cstdint>

// An option whose value is read as a decimal integer (0 when it holds no digits).
class CIntOption : public CLocalSysOpt {
public:
    CIntOption(std::string name, std::string defaultValue);

    RESULT_STATUS Validate(const std::string& value) override;
    int32_t GetInt() const { return number_.load(); }

private:
    std::atomic<int32_t> number_{0};
};
