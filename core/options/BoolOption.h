#pragma once

#include "core/options/ComboxOption.h"

#include <atomic>

// A "false"/"true" option; its flag is set when the value is "true" in any case.
class CBoolOption : public CComboxOption {
public:
    CBoolOption(std::string name, std::string defaultValue);

    RESULT_STATUS Validate(const std::string& value) override;
    bool GetFlag() const { return flag_.load(); }

protected:
    // Called with the new flag at every validation.
    virtual void OnChanged(bool flag);

private:
    std::atomic<bool> flag_{false};
};
