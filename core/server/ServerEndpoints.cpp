/*
 * Reads the request server's listening endpoints from the SERVERIP item of the server
 * configuration.
 */
#include "core/server/ServerEndpoints.h"

#include "core/options/ServerConfig.h"
#include "model/archive/XmlArchive.h"
#include "model/archive/XmlContainers.h"
#include "model/helpers/UrlHelpers.h"
#include "platform/Text.h"

#include <list>
#include <set>
#include <sstream>

std::vector<SERVER_ENDPOINT> ReadServerEndpoints()
{
    std::ostringstream item;
    GetServerConfigItemXml("SERVERIP", item);
    CXmlArchive document;
    LoadXmlArchiveText(item.str(), document);
    std::list<std::string> texts;
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::ServerIp, texts), LoadXmlTextItem);

    std::set<SERVER_ENDPOINT> any, specific;
    // The string set drops repeated texts. The endpoint sets then drop repeated host and port
    // pairs and order them by host, then port.
    for (const std::string& text : std::set<std::string>(texts.begin(), texts.end())) {
        SERVER_ENDPOINT endpoint;
        SplitUrlHost(text, endpoint.host);
        endpoint.host = Utf8ToEightBit(endpoint.host);
        endpoint.port = GetUrlPort(text, kDefaultCommandPort);
        (endpoint.host == kAnyAddress ? any : specific).insert(endpoint);
    }
    const std::set<SERVER_ENDPOINT>& chosen = any.empty() ? specific : any;
    if (chosen.empty())
        return {SERVER_ENDPOINT{kAnyAddress, kDefaultCommandPort}};
    return {chosen.begin(), chosen.end()};
}
