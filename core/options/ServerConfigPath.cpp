#include "core/options/ServerConfigPath.h"

// Callers may assign through the reference, and later calls see the new path.
std::string& ServerConfigPath()
{
    static std::string path = "SERVERCONFIG.xml";
    return path;
}
