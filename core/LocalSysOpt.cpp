/*
 * Holds one named string option: its default, its current value and an XML description for the
 * settings UI. Values pass Validate before they are kept, and SetValue also saves them to the
 * server configuration.
 */
#include "core/LocalSysOpt.h"

#include "core/ServerConfig.h"
#include "core/XmlEscape.h"

CLocalSysOpt::CLocalSysOpt(std::string name) : name_(std::move(name)) {}

CLocalSysOpt::CLocalSysOpt(std::string name, std::string defaultValue) : name_(std::move(name))
{
    // Within this constructor Validate is CLocalSysOpt's own, which accepts everything; a derived
    // class with its own checks calls SetDefault from its constructor, as CProParamMaxRepeatCount
    // does.
    SetDefault(defaultValue);
}

std::string CLocalSysOpt::GetName() const
{
    return name_;
}

void CLocalSysOpt::WriteUiHead(std::ostream& out, const char* type, const char* ui) const
{
    out << "<item oid=\"" << EscapeXml(name_) << "\" type=\"" << type << "\" value=\"" << EscapeXml(value_)
        << "\" ui=\"" << ui << "\"><default>" << EscapeXml(default_) << "</default>";
}

std::ostream& CLocalSysOpt::GetUiXml(std::ostream& out) const
{
    WriteUiHead(out, "string", "edit");
    return out << "</item>";
}

RESULT_STATUS CLocalSysOpt::SetValue(const std::string& value)
{
    const RESULT_STATUS status = Validate(value);
    if (status.Failed())
        return status;
    // Kept before saving, so a failed save returns its status with the new value already in
    // memory.
    value_ = value;
    return SetServerConfigValue(name_, value_);
}

std::string CLocalSysOpt::GetValue() const
{
    return value_;
}

RESULT_STATUS CLocalSysOpt::Validate(const std::string&)
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CLocalSysOpt::SetDefault(const std::string& defaultValue)
{
    default_ = defaultValue;
    std::string candidate = default_;
    GetServerConfigString(name_, "value", candidate);
    return ApplyLoadedValue(candidate);
}

RESULT_STATUS CLocalSysOpt::ApplyLoadedValue(const std::string& candidate)
{
    const RESULT_STATUS status = Validate(candidate);
    if (status.Succeeded()) {
        value_ = candidate;
        return status;
    }
    // An invalid loaded value falls back to the default, and the default's own check becomes the
    // result.
    value_ = default_;
    return Validate(default_);
}
