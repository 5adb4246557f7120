#pragma once

#include "model/records/UserRecords.h"
#include "store/tables/ZOLTResourceTable.h"

// Operator accounts (type 2, KOLM_CLIENT). The administrator's priority stays -1 and its account is never
// deleted (0x1001); an option set to 0 or 2 drops the account's grants of that kind; deleting an account
// deletes all its rights rows. Passwords are stored as salted hashes of what callers send, never as sent:
// detail reads carry the stored form, brief reads no password, and an update without one keeps the stored one.
class CUserResourceTable : public CZOLTResourceTable {
public:
    CUserResourceTable();

    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;
    std::string SelectPrefix() const override;

private:
    // The columns after the identifier and name that brief and detailed records share.
    static void ReadUserColumns(CppSQLite3Query& row, BASE_USER_RESOURCE& record);
};
