#pragma once

#include "core/ComboxOption.h"

// A "false"/"true" option; its flag is set when the value is "true" in any case.
class CBoolOption : public CComboxOption {
public:
    CBoolOption(std::string name, std::string defaultValue);

    RESULT_STATUS Validate(const std::string& value) override;
    bool GetFlag() const { return flag_; }

protected:
    // Called with the new flag at every validation.
    virtual void OnChanged(bool flag);

private:
    bool flag_ = false;
};
