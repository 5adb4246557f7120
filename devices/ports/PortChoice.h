#pragma once

#include "devices/ports/CommBase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The URL of a device's extra port from its parameters: "S.IPAddr" and "S.NetPort" give a TCP URL,
// else "S.UIPAddr" and "S.UNetPort" a UDP URL (an address of "0.0.0.0" counts as absent), else "S.SerialPort"
// and "S.BauRate" a serial URL; nothing without usable keys.
std::optional<std::string> BuildPortUrl(const std::map<std::string, std::string>& parameters);

// Makes the port the URL's scheme needs ("Tavik://", "TCP://" or "UDP://", ignoring case) unless the port
// already is of that kind; a URL of another scheme keeps the port as it is. Then opens the port with the URL:
// Open's answer, false when there is no port.
bool SelectPort(std::unique_ptr<CCommBase>& port, std::string_view url);
