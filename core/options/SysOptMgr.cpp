/*
 * Keeps registered options in two name-keyed maps under one shared mutex, which writers take
 * exclusively and readers take shared. GetValue falls back to SERVERCONFIG.xml when a name is not
 * registered.
 */
#include "core/options/SysOptMgr.h"

#include "core/options/ServerConfig.h"

#include <mutex>
#include <sstream>

void CSysOptMgr::Add(const std::shared_ptr<ISysOpt>& option)
{
    std::unique_lock lock(lock_);
    // dynamic_pointer_cast sorts the option. A value option goes to values_, a group goes to
    // groups_, and anything else is dropped without notice.
    if (auto value = std::dynamic_pointer_cast<ISysOptValue>(option))
        values_[value->GetName()] = value;
    else if (auto group = std::dynamic_pointer_cast<ISysOptGroup>(option))
        groups_[group->GetName()] = group;
}

void CSysOptMgr::AddToGroup(const std::string& groupName, const std::shared_ptr<ISysOpt>& option)
{
    // Add takes and releases the exclusive lock itself, so it must run before this lock is taken,
    // because the mutex is not recursive.
    Add(option);
    std::unique_lock lock(lock_);
    const auto group = groups_.find(groupName);
    if (group != groups_.end())
        group->second->AddChild(option->GetName());
}

std::shared_ptr<ISysOptValue> CSysOptMgr::FindOption(const std::string& name) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : found->second;
}

RESULT_STATUS CSysOptMgr::GetValue(const std::string& name, std::string& value) const
{
    std::shared_lock lock(lock_);
    if (const auto option = FindOption(name)) {
        value = option->GetValue();
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    std::string text;
    GetServerConfigString(name, "value", text);
    // An item whose value attribute is missing or empty falls back to its whole XML, so callers
    // get either plain text or markup.
    if (text.empty()) {
        std::ostringstream xml;
        GetServerConfigItemXml(name, xml);
        text = xml.str();
    }
    if (text.empty())
        return RESULT_STATUS(MODULE_SERVER, SYSOPT_GET_FAILED);
    value = text;
    return RESULT_STATUS(MODULE_SERVER, 0);
}

std::shared_ptr<ISysOptGroup> CSysOptMgr::FindGroup(const std::string& name) const
{
    std::shared_lock lock(lock_);
    const auto found = groups_.find(name);
    return found == groups_.end() ? nullptr : found->second;
}

void CSysOptMgr::Clear()
{
    std::unique_lock lock(lock_);
    values_.clear();
    groups_.clear();
}
