/*
 * Fills the single process-wide APP_ENVIRONMENT. InitAppEnvironment sets the paths, the password
 * and the interface codes; InitWorkPath sets the option folder and the SERVERCONFIG.xml path.
 */
#include "core/options/AppEnvironment.h"

#include "core/options/AdminPassword.h"
#include "core/options/ServerConfigPath.h"
#include "platform/IniFile.h"
#include "platform/WorkPath.h"

APP_ENVIRONMENT& AppEnvironment()
{
    // A function-local static is built once, on the first call, so a caller that comes before
    // start-up still gets an object.
    static APP_ENVIRONMENT environment;
    return environment;
}

bool InitAppEnvironment(const std::string& executablePath, const DatabaseCreator& createDatabase)
{
    APP_ENVIRONMENT& env = AppEnvironment();
    env.workPath = WorkPathOf(executablePath);
    env.configIniPath = ResolvePathNoCase(env.workPath, "Config.INI");

    // This must follow the setting of configIniPath, which it reads from.
    env.adminPassword = ReadAdminPassword(env.configIniPath);

    env.languageCode = "eng";
    env.layoutCode = "UI1";

    env.databasePath = env.workPath + "Resource.db";
    // With no creator the path is still set, but the database is neither created nor checked.
    if (createDatabase)
        createDatabase(env.databasePath);
    return true;
}

void InitWorkPath(const std::string& executablePath)
{
    AppEnvironment().optionWorkPath = OptionWorkPathOf(executablePath);
    ServerConfigPath() = AppEnvironment().optionWorkPath + "SERVERCONFIG.xml";
}
