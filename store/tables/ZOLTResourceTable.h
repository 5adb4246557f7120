#pragma once

#include "model/records/ResourceRecords.h"
#include "platform/BoundStatement.h"
#include "platform/CppSQLite3.h"
#include "platform/ResultStatus.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using ZOLT_RESOURCE_LIST = std::list<ZOLT_RESOURCE_PTR>;
// Answers true for the record that a scan looks for.
using ZOLT_RESOURCE_PREDICATE = std::function<bool(const ZOLT_RESOURCE_PTR& record)>;

// Base of the table objects, one per resource type: the table's identity, the SQL that every resource
// table shares and the rights rule. Every operation runs on the caller's connection and opens no
// transaction; the per-type tables override the row readers and the change operations.
class CZOLTResourceTable {
public:
    // The table name and root group come from the vocabulary; "RT_NOTSUPPORTED" for a type it lacks.
    explicit CZOLTResourceTable(int type);
    virtual ~CZOLTResourceTable() = default;
    CZOLTResourceTable(const CZOLTResourceTable&) = delete;
    CZOLTResourceTable& operator=(const CZOLTResourceTable&) = delete;

    int Type() const { return type_; }
    const std::string& TableName() const { return tableName_; }
    const std::string& RootGroup() const { return rootGroup_; }

    // Lists append rows in query order and keep what they read before an error, which they report as
    // 0x40001:0xFFFFFFFF. An operator without full access sees only the rows granted to him.
    virtual RESULT_STATUS ListByGroup(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, bool detail,
        ZOLT_RESOURCE_LIST& out);
    // The rows after the anchor name, or the first rows before it; both in ascending order.
    virtual RESULT_STATUS ListPage(CppSQLite3DB& db, std::string_view userId, std::string_view anchor, bool before,
        int limit, bool detail, ZOLT_RESOURCE_LIST& out);
    // Detailed rows of the whole table; signals only those whose output the flags select (1 APP, 2 VLINK, 4 IPVIDEO).
    virtual RESULT_STATUS ListFiltered(CppSQLite3DB& db, uint32_t outputFlags, ZOLT_RESOURCE_LIST& out);
    virtual RESULT_STATUS ListAll(CppSQLite3DB& db, std::string_view userId, bool detail, ZOLT_RESOURCE_LIST& out);
    // Look-ups in statements of at most 999 parameters; the requests that matched a row leave the request list.
    virtual RESULT_STATUS FindByNames(CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& requests, ZOLT_RESOURCE_LIST& out);
    virtual RESULT_STATUS FindByOids(CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& requests, ZOLT_RESOURCE_LIST& out);
    // Member type of a group; 0 for no row, an unknown name or a failure.
    virtual int GetLeaf(CppSQLite3DB& db, std::string_view groupId);

    // Changes report through their status argument; the base table writes nothing (0x1000) but deletes and moves.
    virtual void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup);
    virtual void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status);
    virtual void Replace(CppSQLite3DB& db, std::string_view groupId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status);
    // Deletes the row of the resource's identifier (of its name only when it has no identifier). The last
    // argument is for tables that delete further resources with it.
    virtual void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted);
    virtual void MoveToGroup(CppSQLite3DB& db, std::string_view newGroupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status, std::string& formerGroup);
    // A group deletion's first step for its members of this table, before it deletes their rows by group: what
    // goes with each member beside its own row, and what further resources its deletion takes along (appended).
    // The base deletes each member through Delete; the first failure ends it and answers its status. A table
    // whose rows have nothing beside them has nothing to do.
    virtual RESULT_STATUS DeleteBesideRows(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE_LIST& members,
        ZOLT_RESOURCE_LIST& furtherDeleted);

    // Name search; match mode 2 begins with, 3 contains, 4 ends with, any other the word as a pattern.
    // Every operator but the administrator finds only the rows granted to him.
    virtual RESULT_STATUS Search(CppSQLite3DB& db, std::string_view userId, int matchMode, bool detail,
        const std::vector<std::string>& words, ZOLT_RESOURCE_LIST& out);
    // Detailed rows in table order until the predicate accepts one, which is left in the slot.
    virtual bool ForEach(CppSQLite3DB& db, const ZOLT_RESOURCE_PREDICATE& predicate, ZOLT_RESOURCE_PTR& record);

    // Row readers at the query's current row; the base has no detail record.
    virtual ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row);
    virtual ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row);
    // The start of a brief list's statement, without a trailing blank.
    virtual std::string SelectPrefix() const;

    // True when the operator sees every row; false sends his lists through the rights tables. An operator
    // without an account row, or a failed test, does not get full access.
    virtual bool UserHasFullAccess(CppSQLite3DB& db, std::string_view userId, std::string_view groupId);
    // Groups granted to the operator through CLIENT_OPERABLE_GROUP.
    virtual RESULT_STATUS ListOperableGroups(CppSQLite3DB& db, std::string_view userId, std::string_view parentGroupId,
        bool detail, ZOLT_RESOURCE_LIST& out);
    virtual RESULT_STATUS ListOperableGroupsPage(CppSQLite3DB& db, std::string_view userId, std::string_view anchor,
        bool before, int limit, bool detail, ZOLT_RESOURCE_LIST& out);
    virtual RESULT_STATUS ListAllOperableGroups(CppSQLite3DB& db, std::string_view userId, bool detail,
        ZOLT_RESOURCE_LIST& out);

    // Helpers of the per-type tables.
    // The group of the row with this identifier, the root group when it has none; unchanged on a database error.
    void ReadCurrentGroup(CppSQLite3DB& db, std::string_view oid, std::string& group);
    // Identifier from column 0, name from column 1.
    static void ReadOidAndName(CppSQLite3Query& row, ZOLT_RESOURCE& record);
    // Appends a record per remaining row; an error ends the reading and passes on.
    void ReadRows(CppSQLite3Query& query, CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& out);

protected:
    // Runs the query with the values bound in order and appends its rows. Errors pass on.
    template <class... Values>
    void AppendRows(CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& out, const std::string& sql, const Values&... values)
    {
        CppSQLite3Statement statement = CompileBound(db, sql, values...);
        CppSQLite3Query query = statement.execQuery();
        ReadRows(query, db, detail, out);
    }
    // A record of this table's type with the row's identifier and name; the row readers add their columns.
    template <class Record>
    std::shared_ptr<Record> NewRecord(CppSQLite3Query& row) const
    {
        auto record = std::make_shared<Record>();
        record->type = type_;
        ReadOidAndName(row, *record);
        return record;
    }
    // "SELECT * FROM T" with the detail flag, else SelectPrefix.
    std::string SelectText(bool detail) const;
    // The member type of a group; 0 for no row or an unknown name. Errors pass on.
    static int ReadGroupLeaf(CppSQLite3DB& db, std::string_view groupId);

private:
    RESULT_STATUS FindBy(CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& requests, ZOLT_RESOURCE_LIST& out,
        bool byOid);
    // Join texts up to "USERID = ?": resources granted to the operator, groups granted to him.
    std::string RightsJoin() const;
    std::string GroupRightsJoin() const;

    int type_;
    std::string rootGroup_;
    std::string tableName_;
};
