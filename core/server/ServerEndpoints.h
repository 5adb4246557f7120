#pragma once

#include <compare>
#include <string>
#include <vector>

inline constexpr int kDefaultCommandPort = 8989;
inline constexpr char kAnyAddress[] = "0.0.0.0";

// One address of the request server: the command port; events are served one port above it.
struct SERVER_ENDPOINT {
    std::string host;
    int port = kDefaultCommandPort;

    friend auto operator<=>(const SERVER_ENDPOINT&, const SERVER_ENDPOINT&) = default;
};

// The endpoints of the SERVERCONFIG.xml item "SERVERIP", one "item" text of its "serverip" each, such as
// "10.0.0.5:9000" or "tcp://0.0.0.0:7000/"; a text without a port means 8989. Any endpoint on 0.0.0.0
// covers every address, so those replace the others; without any, 0.0.0.0:8989.
std::vector<SERVER_ENDPOINT> ReadServerEndpoints();
