#include "core/AppEnvironment.h"

#include "core/ServerConfigPath.h"
#include "platform/IniFile.h"
#include "platform/PasswordHash.h"
#include "platform/Text.h"
#include "platform/WorkPath.h"

namespace {

// The original read the password into 16 characters; a stored hash is never cut.
constexpr size_t kPlainPasswordBuffer = 16;
constexpr size_t kLargeBuffer = 4096;

} // namespace

APP_ENVIRONMENT& AppEnvironment()
{
    static APP_ENVIRONMENT environment;
    return environment;
}

bool InitAppEnvironment(const std::string& executablePath, const DatabaseCreator& createDatabase)
{
    APP_ENVIRONMENT& env = AppEnvironment();
    env.workPath = WorkPathOf(executablePath);
    env.configIniPath = ResolvePathNoCase(env.workPath, "Config.INI");

    // No password is built into the program: the installed Config.INI carries the initial one as a hash.
    const std::string stored = GetPrivateProfileString("ADMIN", "LoginPwd", "", kLargeBuffer, env.configIniPath);
    env.adminPassword = IsPasswordHash(stored) ? stored : TruncateUtf16(stored, kPlainPasswordBuffer - 1);

    env.languageCode = "eng";
    env.layoutCode = "UI1";

    env.databasePath = env.workPath + "Resource.db";
    if (createDatabase)
        createDatabase(env.databasePath);
    return true;
}

void InitWorkPath(const std::string& executablePath)
{
    AppEnvironment().optionWorkPath = OptionWorkPathOf(executablePath);
    ServerConfigPath() = AppEnvironment().optionWorkPath + "SERVERCONFIG.xml";
}
