#pragma once

#include "core/options/ComboxOption.h"

// The option DEBUG: validating any value installs a new silent debug log.
class CDebugLogOpt : public CComboxOption {
public:
    CDebugLogOpt();

    RESULT_STATUS Validate(const std::string& value) override;
};
