/*
 * Option PPARAM.MAX, a repeat count offered in the UI as an int from 1 to 10000.
 */
#include "core/ProParamMaxRepeatCount.h"

#include "model/DecimalInt.h"
#include "core/XmlEscape.h"

CProParamMaxRepeatCount::CProParamMaxRepeatCount() : CLocalSysOpt("PPARAM.MAX")
{
    SetDefault("1");
}

std::ostream& CProParamMaxRepeatCount::GetUiXml(std::ostream& out) const
{
    return out << "<item oid=\"" << EscapeXml(GetName()) << "\" type=\"int\" value=\"" << EscapeXml(GetValue())
               << "\" ui=\"edit\"><default>1</default><min>1</min><max>10000</max></item>";
}

RESULT_STATUS CProParamMaxRepeatCount::Validate(const std::string& value)
{
    const int32_t count = DecimalToInt32(value);
    // Every text is accepted; a count that is not positive, e.g. "-5" or "0", is kept as 1 while
    // value_ keeps the text.
    count_ = count > 0 ? count : 1;
    return RESULT_STATUS(MODULE_SERVER, 0);
}
