// Writes the initial administrator password, hashed, into a Config.INI that has none yet.
#include "platform/IniFile.h"
#include "platform/PasswordHash.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 4 || std::strcmp(argv[1], "--ini") != 0) {
        std::fprintf(stderr, "usage: korvanel_pwhash --ini CONFIG_INI PASSWORD\n");
        return 2;
    }
    const std::string path = argv[2];
    if (!GetPrivateProfileString("ADMIN", "LoginPwd", "", 4096, path).empty())
        return 0;
    if (!WritePrivateProfileString("ADMIN", "LoginPwd", HashPassword(argv[3]), path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
