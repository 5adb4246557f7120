#pragma once

#include "core/options/LocalSysOpt.h"

#include <atomic>
#include <cstdint>

// The option "PPARAM.MAX": a repeat count of at least 1; the editor shows 1 to 10000, no upper limit applies.
class CProParamMaxRepeatCount : public CLocalSysOpt {
public:
    CProParamMaxRepeatCount();

    std::ostream& GetUiXml(std::ostream& out) const override;
    RESULT_STATUS Validate(const std::string& value) override;
    int32_t GetCount() const { return count_.load(); }

private:
    std::atomic<int32_t> count_{1};
};
