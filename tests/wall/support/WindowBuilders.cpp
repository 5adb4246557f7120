/*
 * Builds windows, roads and hops for tests and renders window ids and statuses as short text.
 */
#include "wall/support/WindowBuilders.h"

#include <cstdio>

WINDOW_PTR MakeWindow(int id, const std::string& client)
{
    auto window = std::make_unique<INNER_ZOLT_WINDOW>();
    window->id = id;
    window->idtext = client;
    // Every window starts at 0,0 with size 100 by 100, and its idtext is the client.
    window->wndrect = {0, 0, 100, 100};
    return window;
}

SPATH_ROAD MakeRoad(const std::string& source, const std::string& destination, int channel,
                    std::initializer_list<SPATH_ROUTING> hops)
{
    SPATH_ROAD road;
    road.src.oid = source;
    road.dest.oid = destination;
    // Only the oids and the destination channel are set; types and ports keep their defaults.
    road.dest.channel = channel;
    road.routing = hops;
    return road;
}

SPATH_ROUTING MakeHop(const std::string& device, int outputSignalType)
{
    SPATH_ROUTING hop;
    hop.oid = device;
    // Sets only the device and its output signal type.
    hop.outportoutput = outputSignalType;
    return hop;
}

SPATH_ROUTING MakeTypedHop(const std::string& device, int type, int inport, int outport, int inportoutput,
                           int outportoutput)
{
    SPATH_ROUTING hop;
    hop.oid = device;
    hop.type = type;
    hop.inport = inport;
    hop.outport = outport;
    hop.inportoutput = inportoutput;
    hop.outportoutput = outportoutput;
    return hop;
}

SPATH_ROAD MakeTypedRoad(const SPATH_ENDPOINT& source, const SPATH_ENDPOINT& destination,
                         std::initializer_list<SPATH_ROUTING> hops)
{
    return SPATH_ROAD{source, destination, hops};
}

namespace {

template <class Windows>
std::string JoinIds(const Windows& windows)
{
    std::string text;
    for (const auto& window : windows)
        text += (text.empty() ? "" : ",") + std::to_string(window->id);
    return text;
}

} // namespace

std::string IdsOf(const WINDOW_REF_LIST& windows)
{
    return JoinIds(windows);
}

std::string IdsOf(const OWNED_WINDOW_LIST& windows)
{
    return JoinIds(windows);
}

std::string StatusText(RESULT_STATUS status)
{
    char text[32];
    // Writes the module and the code in uppercase hex, so module 255 and code 16 give "FF:10";
    // snprintf cuts off anything beyond the buffer.
    std::snprintf(text, sizeof text, "%X:%X", status.module, status.code);
    return text;
}
