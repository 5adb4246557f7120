#pragma once

#include "core/options/ComboxOption.h"

#include <atomic>

// The option "AP-Share-Protocol": "AP" or "HIPC"; the flag is set for "HIPC" in any case.
class CAPShareProtocol : public CComboxOption {
public:
    CAPShareProtocol();

    RESULT_STATUS Validate(const std::string& value) override;
    bool IsHipc() const { return hipc_.load(); }

private:
    std::atomic<bool> hipc_{false};
};
