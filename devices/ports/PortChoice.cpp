/*
 * Turns a device's parameters into a port URL, and makes or reuses a port object to match a URL's
 * scheme. A constexpr table pairs each scheme with a maker and a type test, so SelectPort can tell
 * whether the port it already holds is of the right kind.
 */
#include "devices/ports/PortChoice.h"

#include "devices/ports/TCP.h"
#include "devices/ports/Tavik.h"
#include "devices/ports/UDP.h"
#include "platform/Text.h"

#include <array>

namespace {

// The value of both keys when both exist and the address is not 0.0.0.0.
std::optional<std::pair<std::string, std::string>> NetKeys(
    const std::map<std::string, std::string>& parameters, const char* addressKey, const char* portKey)
{
    const auto address = parameters.find(addressKey);
    const auto port = parameters.find(portKey);
    if (address == parameters.end() || port == parameters.end() || EqualsNoCase(address->second, "0.0.0.0"))
        return std::nullopt;
    return std::pair(address->second, port->second);
}

struct PORT_KIND {
    std::string_view scheme;
    std::unique_ptr<CCommBase> (*make)();
    bool (*holds)(const CCommBase*);
};

template <class Port>
constexpr PORT_KIND KindOf(std::string_view scheme)
{
    return {scheme, [] { return std::unique_ptr<CCommBase>(std::make_unique<Port>()); },
        [](const CCommBase* port) { return dynamic_cast<const Port*>(port) != nullptr; }};
}

// The scheme prefixes differ from one another, so at most one entry matches a given URL.
constexpr std::array kKinds{KindOf<CTavik>("Tavik://"), KindOf<CTCP>("TCP://"), KindOf<CUDP>("UDP://")};

} // namespace

std::optional<std::string> BuildPortUrl(const std::map<std::string, std::string>& parameters)
{
    // TCP keys take precedence over UDP keys, and both over the serial keys.
    if (const auto tcp = NetKeys(parameters, "S.IPAddr", "S.NetPort"))
        return "TCP://" + tcp->first + ":" + tcp->second;
    if (const auto udp = NetKeys(parameters, "S.UIPAddr", "S.UNetPort"))
        return "UDP://" + udp->first + ":" + udp->second;
    const auto serialPort = parameters.find("S.SerialPort");
    const auto baudRate = parameters.find("S.BauRate");
    if (serialPort == parameters.end() || baudRate == parameters.end())
        return std::nullopt;
    const size_t com = serialPort->second.find("COM");
    const std::string number = com == std::string::npos ? serialPort->second : serialPort->second.substr(com + 3);
    return "Tavik://0.0.0.0/COM=" + number + "&setting=" + baudRate->second;
}

bool SelectPort(std::unique_ptr<CCommBase>& port, std::string_view url)
{
    for (const PORT_KIND& kind : kKinds) {
        // A URL shorter than the scheme yields a shorter prefix, which fails the comparison; a
        // held port of the matching kind is reused rather than replaced.
        if (EqualsNoCase(url.substr(0, kind.scheme.size()), kind.scheme) && !kind.holds(port.get()))
            port = kind.make();
    }
    // A URL of no known scheme is still passed to Open on the port already held, if there is one.
    return port && port->Open(url);
}
