/*
 * Decides whether a resource may be added or modified on this server. Signals whose output is the
 * VLINK or application type must carry a non-empty "command" entry. For application signals, the
 * program file named by that command must also not be on the incompatible-application list, which
 * LoadCompatibilityList reads from the "IncompatibleApplications" configuration item. Third-party
 * servers whose oid contains "INTERZOLT." are refused when their "HostIp" entry is not an address
 * of this host. Every other resource passes.
 */
#include "core/options/ServerConfig.h"
#include "model/archive/XmlContainers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/LocalAddresses.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr int SIGNAL_TYPE_VLINK = 17;
constexpr int SIGNAL_TYPE_APP = 18;

// The host name's addresses, then the loop-back address.
bool IsLocalAddress(const std::string& address)
{
    // The address list is rebuilt on each call, so it follows the host's current addresses.
    std::vector<std::string> local = HostNameIpv4Addresses();
    local.emplace_back("127.0.0.1");
    return std::find(local.begin(), local.end(), address) != local.end();
}

RESULT_STATUS CheckSignal(const BASE_SIGNAL_RESOURCE& signal, const CZOLTResourceMgr& manager)
{
    if (signal.output != SIGNAL_TYPE_VLINK && signal.output != SIGNAL_TYPE_APP)
        return ResMgrStatus(RESMGR_OK);
    // A brief record carries no command.
    const auto* full = dynamic_cast<const SIGNAL_RESOURCE*>(&signal);
    // When the record is brief, the default iterator is never compared or read, because the next
    // test checks for a missing full record first.
    const auto command = full ? full->extra.find("command") : std::map<std::string, std::string>::const_iterator();
    if (!full || command == full->extra.end() || command->second.empty())
        return ResMgrStatus(RESMGR_NO_COMMAND);
    if (signal.output == SIGNAL_TYPE_APP && IsListedApplication(command->second, manager))
        return ResMgrStatus(RESMGR_INCOMPATIBLE_APP);
    return ResMgrStatus(RESMGR_OK);
}

RESULT_STATUS CheckExternalServer(const V3RD_RESOURCE_SERVER& server)
{
    const auto hostIp = server.extra.find("HostIp");
    // A server without a HostIp entry passes.
    if (hostIp != server.extra.end() && !IsLocalAddress(hostIp->second))
        return ResMgrStatus(RESMGR_SERVER_NOT_LOCAL);
    return ResMgrStatus(RESMGR_OK);
}

} // namespace

bool IsInterZoltResource(const ZOLT_RESOURCE& resource)
{
    // The match ignores case and may sit anywhere in the oid, so "a.interzolt.b" counts.
    return FindNoCase(resource.oid, "INTERZOLT.") != std::string::npos;
}

void CZOLTResourceMgr::LoadCompatibilityList()
{
    std::ostringstream xml;
    GetServerConfigItemXml("IncompatibleApplications", xml);
    // Without the configuration item the list stays empty, and no application is refused.
    if (xml.str().empty())
        return;
    CXmlArchive item;
    LoadXmlArchiveText(xml.str(), item);
    std::vector<std::string> names;
    LoadXmlItemList(item, "app", names);
    for (std::string& name : names) {
        if (!name.empty())
            incompatible_.insert(std::move(name));
    }
}

RESULT_STATUS CZOLTResourceMgr::CheckCompatibility(const ZOLT_RESOURCE& resource) const
{
    if (resource.type == RT_SIGNAL) {
        // A record typed as a signal that is not a BASE_SIGNAL_RESOURCE falls through to OK.
        if (const auto* signal = dynamic_cast<const BASE_SIGNAL_RESOURCE*>(&resource))
            return CheckSignal(*signal, *this);
    } else if (resource.type == RT_THIRDRESOURCESERVER && IsInterZoltResource(resource)) {
        if (const auto* server = dynamic_cast<const V3RD_RESOURCE_SERVER*>(&resource))
            return CheckExternalServer(*server);
    }
    return ResMgrStatus(RESMGR_OK);
}

bool IsListedApplication(std::string_view command, const CZOLTResourceMgr& manager)
{
    if (command.empty())
        return false;
    // A quoted path: the text between the leading quotes and the next one.
    std::string_view program = command;
    // If no quote follows, find gives npos and substr stops at the end of the command.
    const size_t start = command.find_first_not_of('"');
    if (start != std::string_view::npos)
        program = command.substr(start, command.find('"', start) - start);
    // Its file name: the last piece between "\" and "/".
    const size_t last = program.find_last_not_of("\\/");
    // A program made only of separators falls back to the whole command.
    if (last == std::string_view::npos) {
        program = command;
    } else {
        const size_t separator = program.find_last_of("\\/", last);
        const size_t first = separator == std::string_view::npos ? 0 : separator + 1;
        program = program.substr(first, last + 1 - first);
    }
    // Leading blanks and tabs are dropped, and a name that is all blanks is never listed.
    const size_t text = program.find_first_not_of(" \t");
    return text != std::string_view::npos && manager.IsIncompatibleApplication(program.substr(text));
}
