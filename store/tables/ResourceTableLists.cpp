/*
 * Lists resource rows of one table for an operator: every row, those of one group, one page around
 * a name, those matching output flags, and group rows granted through group rights. Each list
 * method asks UserHasFullAccess first. With full access it reads the table unfiltered; otherwise
 * it joins CLIENT_OPERABLE_RES on the user id. For the group type without full access, a second
 * query then appends the groups granted through CLIENT_OPERABLE_GROUP. Every query runs inside
 * TryOperation and hands its rows to the caller's list through AppendRows.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "store/rows/TableErrors.h"
#include "store/tables/ZOLTResourceTable.h"

namespace {

constexpr const char* ORDER_BY_NAME = " ORDER BY NAME COLLATE StrCmpLogical;";

// The collation clause belongs to the limit here, so the anchor and the order use the column's own collation.
const char* PageCondition(bool before)
{
    return before ? " NAME < ? ORDER BY NAME ASC limit ? COLLATE StrCmpLogical;"
                  : " NAME > ? ORDER BY NAME ASC limit ? COLLATE StrCmpLogical ;";
}

} // namespace

// The join ends in a WHERE whose first parameter is the user id, so callers add further conditions
// with AND and bind the user id before the others.
std::string CZOLTResourceTable::RightsJoin() const
{
    return " inner join CLIENT_OPERABLE_RES on " + tableName_
        + ".OID = CLIENT_OPERABLE_RES.RESOURCEID WHERE CLIENT_OPERABLE_RES.USERID = ?";
}

// Matches this table's OID against the granted GROUPID; the list methods here reach it only for
// the RT_GROUP type.
std::string CZOLTResourceTable::GroupRightsJoin() const
{
    return " inner join CLIENT_OPERABLE_GROUP on " + tableName_
        + ".OID = CLIENT_OPERABLE_GROUP.GROUPID WHERE CLIENT_OPERABLE_GROUP.USERID = ?";
}

RESULT_STATUS CZOLTResourceTable::ListAll(CppSQLite3DB& db, std::string_view userId, bool detail, ZOLT_RESOURCE_LIST& out)
{
    const bool full = UserHasFullAccess(db, userId, {});
    const RESULT_STATUS status = TryOperation([&] {
        if (full)
            AppendRows(db, detail, out, SelectText(detail) + ORDER_BY_NAME);
        else
            AppendRows(db, detail, out, SelectText(detail) + RightsJoin() + ORDER_BY_NAME, userId);
    });
    // The group pass runs only after a successful restricted listing of the group table. Its
    // status then replaces the first one, and its rows follow the first query's rows rather than
    // being merged into one name order.
    if (status.Failed() || full || type_ != RT_GROUP)
        return status;
    return ListAllOperableGroups(db, userId, detail, out);
}

RESULT_STATUS CZOLTResourceTable::ListByGroup(CppSQLite3DB& db, std::string_view userId, std::string_view groupId,
    bool detail, ZOLT_RESOURCE_LIST& out)
{
    const bool full = UserHasFullAccess(db, userId, groupId);
    const RESULT_STATUS status = TryOperation([&] {
        if (!full) {
            // Binds the user id, then the group id, in the order of the two placeholders; the
            // root-group case below applies only under full access.
            AppendRows(db, detail, out, SelectText(detail) + RightsJoin() + " AND GROUPID = ?" + ORDER_BY_NAME, userId,
                groupId);
        } else if (groupId.empty() || EqualsNoCase(groupId, rootGroup_)) {
            // Rows without a group belong to the root; the root's own id is bound whichever way it was asked for.
            AppendRows(db, detail, out,
                SelectText(detail) + " WHERE GROUPID = ? OR GROUPID = '' OR GROUPID is null" + ORDER_BY_NAME,
                rootGroup_);
        } else {
            AppendRows(db, detail, out, SelectText(detail) + " WHERE GROUPID = ?" + ORDER_BY_NAME, groupId);
        }
    });
    if (status.Failed() || full || type_ != RT_GROUP)
        return status;
    return ListOperableGroups(db, userId, groupId, detail, out);
}

RESULT_STATUS CZOLTResourceTable::ListPage(CppSQLite3DB& db, std::string_view userId, std::string_view anchor,
    bool before, int limit, bool detail, ZOLT_RESOURCE_LIST& out)
{
    const bool full = UserHasFullAccess(db, userId, {});
    const RESULT_STATUS status = TryOperation([&] {
        if (full)
            AppendRows(db, detail, out, SelectText(detail) + " WHERE" + PageCondition(before), anchor, limit);
        else
            AppendRows(db, detail, out, SelectText(detail) + RightsJoin() + " AND" + PageCondition(before), userId,
                anchor, limit);
    });
    // Same second pass as in ListAll, here paged with the same anchor, direction and limit.
    if (status.Failed() || full || type_ != RT_GROUP)
        return status;
    return ListOperableGroupsPage(db, userId, anchor, before, limit, detail, out);
}

RESULT_STATUS CZOLTResourceTable::ListFiltered(CppSQLite3DB& db, uint32_t outputFlags, ZOLT_RESOURCE_LIST& out)
{
    std::string filter;
    // Only signals are filtered: each set bit adds one OUTPUT value. For example, flags 5 gives "
    // WHERE OUTPUT == 'APP' OR OUTPUT == 'IPVIDEO'". With no such bit set, or for another type,
    // every row is listed.
    if (type_ == RT_SIGNAL) {
        for (const auto& [bit, output] : {std::pair{1u, "'APP'"}, std::pair{2u, "'VLINK'"}, std::pair{4u, "'IPVIDEO'"}}) {
            if (outputFlags & bit)
                filter += std::string(filter.empty() ? " WHERE" : " OR") + " OUTPUT == " + output;
        }
    }
    // The filter values are literals in the text, so nothing is bound, and rows are always read in
    // detail.
    return TryOperation([&] { AppendRows(db, true, out, "SELECT * FROM " + tableName_ + filter + ORDER_BY_NAME); });
}

RESULT_STATUS CZOLTResourceTable::ListOperableGroups(CppSQLite3DB& db, std::string_view userId,
    std::string_view parentGroupId, bool detail, ZOLT_RESOURCE_LIST& out)
{
    return TryOperation([&] {
        // GROUPID is qualified with the table name because CLIENT_OPERABLE_GROUP in the join has a
        // GROUPID column too.
        AppendRows(db, detail, out,
            SelectText(detail) + GroupRightsJoin() + " AND " + tableName_ + ".GROUPID = ?" + ORDER_BY_NAME, userId,
            parentGroupId);
    });
}

RESULT_STATUS CZOLTResourceTable::ListOperableGroupsPage(CppSQLite3DB& db, std::string_view userId,
    std::string_view anchor, bool before, int limit, bool detail, ZOLT_RESOURCE_LIST& out)
{
    return TryOperation([&] {
        AppendRows(db, detail, out, SelectText(detail) + GroupRightsJoin() + " AND" + PageCondition(before), userId,
            anchor, limit);
    });
}

RESULT_STATUS CZOLTResourceTable::ListAllOperableGroups(CppSQLite3DB& db, std::string_view userId, bool detail,
    ZOLT_RESOURCE_LIST& out)
{
    return TryOperation([&] { AppendRows(db, detail, out, SelectText(detail) + GroupRightsJoin() + ORDER_BY_NAME, userId); });
}
