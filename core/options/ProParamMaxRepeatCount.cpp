/*
 * Describes PPARAM.MAX as an int edit from 1 to 10000 and keeps the parsed count, never below 1.
 */
#include "core/options/ProParamMaxRepeatCount.h"

#include "model/helpers/DecimalInt.h"

CProParamMaxRepeatCount::CProParamMaxRepeatCount() : CLocalSysOpt("PPARAM.MAX")
{
    SetDefault("1");
}

std::ostream& CProParamMaxRepeatCount::GetUiXml(std::ostream& out) const
{
    WriteUiHead(out, "int", "edit");
    return out << "<min>1</min><max>10000</max></item>";
}

RESULT_STATUS CProParamMaxRepeatCount::Validate(const std::string& value)
{
    const int32_t count = DecimalToInt32(value);
    // Zero, a negative number or text without digits all become 1; 50000 stays 50000.
    count_ = count > 0 ? count : 1;
    return RESULT_STATUS(MODULE_SERVER, 0);
}
