#pragma once

#include "core/options/LocalSysOpt.h"

#include <string>
#include <vector>

// A value option offered as a choice among fixed texts; any text is still accepted.
class CComboxOption : public CLocalSysOpt {
public:
    using CLocalSysOpt::CLocalSysOpt;

    // Appends an allowed value; the choice lists them in this order.
    void AddItem(std::string value);
    std::ostream& GetUiXml(std::ostream& out) const override;

private:
    std::vector<std::string> items_;
};
