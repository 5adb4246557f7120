/*
 * Holds a named option's value and default. The value is loaded from SERVERCONFIG.xml through
 * Validate when the default is set, and written back only from SetValue. changeLock_ lets one
 * SetDefault or SetValue run at a time. valueLock_ is held only to copy the strings, so readers
 * never wait on the file. Subclasses keep their parsed form from their own Validate, which both
 * paths call.
 */
#include "core/options/LocalSysOpt.h"

#include "core/options/ServerConfig.h"
#include "core/options/XmlEscape.h"

CLocalSysOpt::CLocalSysOpt(std::string name) : name_(std::move(name)) {}

CLocalSysOpt::CLocalSysOpt(std::string name, std::string defaultValue) : name_(std::move(name))
{
    SetDefault(defaultValue);
}

std::string CLocalSysOpt::GetName() const
{
    return name_;
}

// Copies under the lock and writes outside it, so a slow stream never holds up SetValue or
// GetValue.
void CLocalSysOpt::WriteUiHead(std::ostream& out, const char* type, const char* ui) const
{
    std::string value;
    std::string defaultValue;
    {
        std::lock_guard lock(valueLock_);
        value = value_;
        defaultValue = default_;
    }
    out << "<item oid=\"" << EscapeXml(name_) << "\" type=\"" << type << "\" value=\"" << EscapeXml(value)
        << "\" ui=\"" << ui << "\"><default>" << EscapeXml(defaultValue) << "</default>";
}

std::ostream& CLocalSysOpt::GetUiXml(std::ostream& out) const
{
    WriteUiHead(out, "string", "edit");
    return out << "</item>";
}

RESULT_STATUS CLocalSysOpt::SetValue(const std::string& value)
{
    std::lock_guard change(changeLock_);
    const RESULT_STATUS status = Validate(value);
    if (status.Failed())
        return status;
    // A value the file refused is not kept: the option answers what the file holds.
    const RESULT_STATUS written = SetServerConfigValue(name_, value);
    if (written.Failed())
        return written;
    std::lock_guard lock(valueLock_);
    value_ = value;
    return written;
}

std::string CLocalSysOpt::GetValue() const
{
    std::lock_guard lock(valueLock_);
    return value_;
}

RESULT_STATUS CLocalSysOpt::Validate(const std::string&)
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CLocalSysOpt::SetDefault(const std::string& defaultValue)
{
    std::lock_guard change(changeLock_);
    {
        std::lock_guard lock(valueLock_);
        default_ = defaultValue;
    }
    std::string candidate = defaultValue;
    // Leaves candidate as the default when the file, the item or its value attribute cannot be
    // found.
    GetServerConfigString(name_, "value", candidate);
    return ApplyLoadedValue(candidate, defaultValue);
}

RESULT_STATUS CLocalSysOpt::ApplyLoadedValue(const std::string& candidate, const std::string& defaultValue)
{
    // When the loaded value is refused, the default is validated instead, so a subclass's parsed
    // state matches the value kept, and the default's status is returned.
    RESULT_STATUS status = Validate(candidate);
    const bool accepted = status.Succeeded();
    if (!accepted)
        status = Validate(defaultValue);
    std::lock_guard lock(valueLock_);
    value_ = accepted ? candidate : defaultValue;
    return status;
}
