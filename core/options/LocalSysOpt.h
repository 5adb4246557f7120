#pragma once

#include "core/options/SysOpt.h"

#include <mutex>
#include <string>

// A value option kept in SERVERCONFIG.xml under its name. Its value is loaded when the default is set
// and written to the file only through SetValue. Any thread may read the value while another sets it.
class CLocalSysOpt : public ISysOptValue {
public:
    // Name only: nothing is read.
    explicit CLocalSysOpt(std::string name);
    // Name and default: the value is loaded from the file, the default when it is missing or rejected.
    CLocalSysOpt(std::string name, std::string defaultValue);

    std::string GetName() const override;
    std::ostream& GetUiXml(std::ostream& out) const override;
    // Validates the value, writes it to the file and keeps it once written; a failed write is reported, and the
    // value stays as it was.
    RESULT_STATUS SetValue(const std::string& value) override;
    std::string GetValue() const override;
    // Accepts every text.
    RESULT_STATUS Validate(const std::string& value) override;

    // Sets the default and loads the value from the file through Validate.
    RESULT_STATUS SetDefault(const std::string& defaultValue);

protected:
    // The description's opening: the item element with the value, its type and the ui kind, then the default.
    void WriteUiHead(std::ostream& out, const char* type, const char* ui) const;

private:
    // Callers hold the change lock.
    RESULT_STATUS ApplyLoadedValue(const std::string& candidate, const std::string& defaultValue);

    std::string name_;
    // One change at a time: validating, keeping and writing the value go together.
    std::mutex changeLock_;
    // Guards value_ and default_; held only to copy them.
    mutable std::mutex valueLock_;
    std::string value_;
    std::string default_;
};
