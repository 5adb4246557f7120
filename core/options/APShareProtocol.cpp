/*
 * Lists AP and HIPC with AP as the default. Validate accepts any text and only records whether it
 * is HIPC.
 */
#include "core/options/APShareProtocol.h"

#include "platform/Text.h"

CAPShareProtocol::CAPShareProtocol() : CComboxOption("AP-Share-Protocol", "AP")
{
    AddItem("AP");
    AddItem("HIPC");
    SetDefault("AP");
}

RESULT_STATUS CAPShareProtocol::Validate(const std::string& value)
{
    hipc_ = EqualsNoCase(value, "HIPC");
    return RESULT_STATUS(MODULE_SERVER, 0);
}
