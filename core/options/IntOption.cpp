/*
 * Parses each validated value as a decimal int32 and accepts it whatever it holds.
 */
#include "core/options/IntOption.h"

#include "model/helpers/DecimalInt.h"

CIntOption::CIntOption(std::string name, std::string defaultValue) : CLocalSysOpt(std::move(name), defaultValue)
{
    // The base constructor's Validate call ran before this class existed, so it never set number_.
    SetDefault(defaultValue);
}

RESULT_STATUS CIntOption::Validate(const std::string& value)
{
    number_ = DecimalToInt32(value);
    return RESULT_STATUS(MODULE_SERVER, 0);
}
