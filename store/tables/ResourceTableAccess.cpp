#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "store/rows/AdminAccount.h"
#include "store/rows/TableErrors.h"
#include "store/tables/ZOLTResourceTable.h"

#include <algorithm>

namespace {

// A kind of resource whose visibility an account option decides: its option column and its type.
struct RIGHTS_KIND {
    int optionColumn;
    int type;
};

// Columns of "SELECT * FROM KOLM_CLIENT"; WALLOPTION (8) does not limit what the lists show.
constexpr RIGHTS_KIND RIGHTS_KINDS[] = {
    {9, RT_SIGNAL},    // SIGNALOPTION
    {10, RT_SCENE},    // MODEOPTION
    {11, RT_SCHEME},   // PLANOPTION
    {12, RT_MDEVICE},  // MDEVICEOPTION
};

} // namespace

bool CZOLTResourceTable::UserHasFullAccess(CppSQLite3DB& db, std::string_view userId, std::string_view groupId)
{
    const bool rightsTable = type_ == RT_GROUP
        || std::any_of(std::begin(RIGHTS_KINDS), std::end(RIGHTS_KINDS), [this](const RIGHTS_KIND& kind) { return kind.type == type_; });
    if (!rightsTable || IsAdministrator(userId))
        return true;
    try {
        CppSQLite3Statement statement = CompileBound(db, "SELECT * FROM KOLM_CLIENT WHERE OID = ?;", userId);
        CppSQLite3Query account = statement.execQuery();
        // An identity without an account is nobody's: it gets no more than its grants.
        if (account.eof())
            return false;
        const int groupLeaf = groupId.empty() ? 0 : ReadGroupLeaf(db, groupId);
        for (const RIGHTS_KIND& kind : RIGHTS_KINDS) {
            const bool applies = type_ == kind.type || (type_ == RT_GROUP && (groupId.empty() || groupLeaf == kind.type));
            if (applies && account.getIntField(kind.optionColumn) == 0)
                return true;
        }
    } catch (const std::exception& error) {
        // When the test cannot be made, the operator is restricted rather than shown everything.
        ReportDatabaseError(error);
    }
    return false;
}
