#pragma once

#include <string>

// Path of SERVERCONFIG.xml: the bare name until the start-up puts the option work path in front.
std::string& ServerConfigPath();
