#pragma once

#include "core/options/SysOpt.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

// Code of GetValue for a name that is neither a registered option nor an item of SERVERCONFIG.xml.
inline constexpr uint32_t SYSOPT_GET_FAILED = 1;

// The process-wide register of system options by name (case matters): value options and groups.
class CSysOptMgr : public CSingleton<CSysOptMgr> {
public:
    // Keeps a value option or a group under its name, replacing one of the same name; other kinds are not kept.
    void Add(const std::shared_ptr<ISysOpt>& option);
    // Adds the option, then names it as a child of the group when that group is registered.
    void AddToGroup(const std::string& groupName, const std::shared_ptr<ISysOpt>& option);
    // The value of a registered option, else the item's value or whole XML from SERVERCONFIG.xml.
    // Code 1 with the text untouched when the name is found nowhere.
    RESULT_STATUS GetValue(const std::string& name, std::string& value) const;
    std::shared_ptr<ISysOptGroup> FindGroup(const std::string& name) const;
    void Clear();

private:
    // Callers hold the lock.
    std::shared_ptr<ISysOptValue> FindOption(const std::string& name) const;

    std::map<std::string, std::shared_ptr<ISysOptValue>> values_;
    std::map<std::string, std::shared_ptr<ISysOptGroup>> groups_;
    mutable std::shared_mutex lock_;
};
