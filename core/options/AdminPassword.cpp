/*
 * Reads the stored administrator password from Config.INI and checks a typed one against it. After
 * a successful check, a plain stored value is replaced by its hash.
 */
#include "core/options/AdminPassword.h"

#include "core/options/AppEnvironment.h"
#include "platform/DebugOutput.h"
#include "platform/DefaultAdminPassword.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace {

// The original read the password into 16 characters; a stored hash is never cut.
constexpr size_t kPlainPasswordBuffer = 16;
constexpr size_t kLargeBuffer = 4096;

} // namespace

CStoredPassword ReadAdminPassword(const std::string& configIniPath)
{
    // The read is bounded at 4096 so that a stored hash comes back whole; only a plain value is
    // cut afterwards.
    const std::string stored = GetPrivateProfileString("ADMIN", "LoginPwd", "", kLargeBuffer, configIniPath);
    if (stored.empty())
        return CStoredPassword::FromStore(kDefaultAdminPassword);
    // A plain value keeps at most 15 UTF-16 units, one less than the 16-character buffer.
    return CStoredPassword::FromStore(IsPasswordHash(stored) ? stored : TruncateUtf16(stored, kPlainPasswordBuffer - 1));
}

bool CheckAdminPassword(std::string_view plain)
{
    APP_ENVIRONMENT& env = AppEnvironment();
    if (!env.adminPassword.Verify(plain))
        return false;
    if (env.adminPassword.NeedsRehash()) {
        CStoredPassword hashed = CStoredPassword::HashOf(CPasswordText(std::string(plain)));
        // The environment keeps the plain value until the file holds the hash, so memory and file
        // agree. A failed write is only logged, and this login still succeeds.
        if (WritePrivateProfileString("ADMIN", "LoginPwd", hashed.Text(), env.configIniPath))
            env.adminPassword = std::move(hashed);
        else
            OutputDebugString("the administrator password stays unhashed: " + env.configIniPath + " cannot be written\n");
    }
    return true;
}
