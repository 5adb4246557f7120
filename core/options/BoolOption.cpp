#include "core/options/BoolOption.h"

#include "platform/Text.h"

CBoolOption::CBoolOption(std::string name, std::string defaultValue)
    : CComboxOption(std::move(name), defaultValue)
{
    AddItem("false");
    AddItem("true");
    // The base constructor validated with the base's rule; now the flag follows the value.
    SetDefault(defaultValue);
}

RESULT_STATUS CBoolOption::Validate(const std::string& value)
{
    const bool flag = EqualsNoCase(value, "true");
    flag_ = flag;
    OnChanged(flag);
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CBoolOption::OnChanged(bool) {}
