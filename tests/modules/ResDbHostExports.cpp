#include "core/host/HostExports.h"

// Loaded into the cube SDK's tests: the resource database's export under its name, keeping the show modes of
// the LCD control plug-in and noting what it was asked.

extern "C" {

char resDbStoreName[64];
char resDbKey[64];

RESULT_STATUS GetDataFromResDB(const std::string& storeName, const std::string& key, std::string& value)
{
    storeName.copy(resDbStoreName, sizeof resDbStoreName - 1);
    key.copy(resDbKey, sizeof resDbKey - 1);
    if (storeName == "lcdcontrolplugin" && key == "LcdControlPlugin")
        value = "<VResource><data/></VResource>";
    return RESULT_STATUS(MODULE_RESDB, 0);
}
}
