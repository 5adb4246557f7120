/*
 * Checks a login password against KOLM_CLIENT. When the stored form asks for it, the stored value
 * is rewritten as a fresh hash.
 */
#include "store/tables/UserPassword.h"

#include "platform/PasswordHash.h"
#include "platform/BoundStatement.h"
#include "store/rows/TableErrors.h"

#include <optional>
#include <string>

namespace {

std::optional<CStoredPassword> ReadStoredPassword(CppSQLite3DB& db, std::string_view userId)
{
    CppSQLite3Statement statement = CompileBound(db, "SELECT PASSWORD FROM KOLM_CLIENT WHERE OID = ?;", userId);
    CppSQLite3Query query = statement.execQuery();
    // No row gives no value, which the check treats as a failed login.
    if (query.eof())
        return std::nullopt;
    return CStoredPassword::FromStore(query.getStringField(0));
}

} // namespace

bool CheckAccountPassword(CppSQLite3DB& db, std::string_view userId, std::string_view plain)
{
    std::optional<CStoredPassword> stored;
    if (TryOperation([&] { stored = ReadStoredPassword(db, userId); }).Failed() || !stored || !stored->Verify(plain))
        return false;
    if (stored->NeedsRehash()) {
        // Only the value that was checked is replaced; a failed replacement leaves it for the next check.
        TryOperation([&] {
            // The added PASSWORD = ? condition makes the update change nothing if the stored value
            // changed since it was read. The outcome of this update never affects the true that is
            // returned.
            ExecuteBound(db, "UPDATE KOLM_CLIENT SET PASSWORD = ? WHERE OID = ? AND PASSWORD = ?;",
                CStoredPassword::HashOf(CPasswordText(std::string(plain))).Text(), userId, stored->Text());
        });
    }
    return true;
}
