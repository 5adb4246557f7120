/*
 * Resolves this host's own name through getaddrinfo and turns each IPv4 result into dotted text,
 * dropping repeats.
 */
#include "platform/LocalAddresses.h"

#include <algorithm>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

std::vector<std::string> HostNameIpv4Addresses()
{
    char hostName[256] = {};
    // One byte is held back, so the zeroed buffer keeps a terminator however gethostname fills it.
    if (gethostname(hostName, sizeof(hostName) - 1) != 0)
        return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // One socket type, so each address comes once per resolver entry rather than once per protocol.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostName, nullptr, &hints, &found) != 0)
        return {};
    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        // The AF_INET hint makes every result a sockaddr_in.
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        char text[INET_ADDRSTRLEN] = {};
        if (!inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)))
            continue;
        // A linear search drops repeats and keeps the order in which addresses were first seen.
        if (std::find(addresses.begin(), addresses.end(), text) == addresses.end())
            addresses.emplace_back(text);
    }
    freeaddrinfo(found);
    return addresses;
}
