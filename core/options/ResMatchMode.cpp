/*
 * Maps the three listed texts, in any case, to modes 2, 3 and 4, and any other text to 1. Every
 * value is accepted.
 */
#include "core/options/ResMatchMode.h"

#include "platform/Text.h"

CResMatchMode::CResMatchMode() : CComboxOption("Resource-Match-Mode")
{
    AddItem("begin-match");
    AddItem("within-match");
    AddItem("end-match");
    SetDefault("begin-match");
}

RESULT_STATUS CResMatchMode::Validate(const std::string& value)
{
    // For example, "BEGIN-MATCH" gives mode 2, and "exact" matches none of the texts and gives 1.
    if (EqualsNoCase(value, "begin-match"))
        mode_ = 2;
    else if (EqualsNoCase(value, "within-match"))
        mode_ = 3;
    else if (EqualsNoCase(value, "end-match"))
        mode_ = 4;
    else
        mode_ = 1;
    return RESULT_STATUS(MODULE_SERVER, 0);
}
