#pragma once

#include <string>
#include <vector>

// The IPv4 addresses that the resolver gives for this host's name, as dotted text in its order, each once;
// empty when the name does not resolve.
std::vector<std::string> HostNameIpv4Addresses();
