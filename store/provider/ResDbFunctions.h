#pragma once

#include "model/records/UserRights.h"
#include "platform/ResultStatus.h"
#include "store/rows/AuxiliaryData.h"
#include "store/tables/ZOLTResourceTable.h"

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <vector>

// The context of a find-first, and the rule that accepts a candidate resource for it.
using RESDB_CONTEXT = std::set<std::string>;
using RESDB_MATCH = bool (*)(const ZOLT_RESOURCE_PTR& candidate, const RESDB_CONTEXT& context);

// The provider function table: the seam between the resource manager and whatever stores the resources. Any
// entry may be empty, and every caller tests an entry before calling it. Operations with a connection argument
// run on it, or on a connection of their own when it is null; statuses carry the tag 0x40001.
struct RESDB_FUNCTIONS {
    RESULT_STATUS (*Open)() = nullptr;                           // 0
    RESULT_STATUS (*Release)() = nullptr;                        // 1
    const char* (*Name)(const RESDB_FUNCTIONS* table) = nullptr; // 2: null for no name
    void* (*Spare3)() = nullptr;                                 // 3
    void (*ExternalServerAdded)(const ZOLT_RESOURCE_PTR& resource) = nullptr;                 // 4
    void (*ExternalServerModified)(const ZOLT_RESOURCE_PTR& resource, bool& changed) = nullptr; // 5
    void (*ExternalServerDeleted)(const ZOLT_RESOURCE_PTR& resource) = nullptr;               // 6
    // 7: a connection with a transaction begun, or null.
    CppSQLite3DB* (*OpenConnection)() = nullptr;
    // 8: commits, closes and frees the connection; true when the commit held (null: nothing to commit).
    bool (*CloseConnection)(CppSQLite3DB* db) = nullptr;
    // 9 to 17: reads.
    RESULT_STATUS (*ListAll)(CppSQLite3DB* db, const std::string& user, int type, bool detailed,
        ZOLT_RESOURCE_LIST& out) = nullptr;
    RESULT_STATUS (*ListFiltered)(CppSQLite3DB* db, int type, uint32_t filter, ZOLT_RESOURCE_LIST& out) = nullptr;
    RESULT_STATUS (*ListPage)(CppSQLite3DB* db, const std::string& user, int type, const std::string& anchor,
        bool before, int limit, bool detailed, ZOLT_RESOURCE_LIST& out) = nullptr;
    RESULT_STATUS (*ListGroupChildren)(CppSQLite3DB* db, const std::string& user, const std::string& groupId,
        bool detailed, int& memberType, ZOLT_RESOURCE_LIST& members, ZOLT_RESOURCE_LIST& subgroups) = nullptr;
    RESULT_STATUS (*FindByNames)(CppSQLite3DB* db, int type, bool detailed, ZOLT_RESOURCE_LIST& requests,
        ZOLT_RESOURCE_LIST& out) = nullptr;
    RESULT_STATUS (*FindByOids)(CppSQLite3DB* db, int type, bool detailed, ZOLT_RESOURCE_LIST& requests,
        ZOLT_RESOURCE_LIST& out) = nullptr;
    bool (*FindFirst)(RESDB_MATCH match, const RESDB_CONTEXT& context, int type, ZOLT_RESOURCE_PTR& out) = nullptr;
    RESULT_STATUS (*Search)(CppSQLite3DB* db, const std::string& user, int type, int matchMode, bool detailed,
        const std::vector<std::string>& words, ZOLT_RESOURCE_LIST& out) = nullptr;
    int (*GetGroupMemberType)(CppSQLite3DB* db, const std::string& groupId) = nullptr;
    // 18 to 21: changes, reporting through their status argument.
    void (*Add)(CppSQLite3DB* db, const std::string& user, const std::string& groupId, const ZOLT_RESOURCE_PTR& resource,
        RESULT_STATUS& status) = nullptr;
    void (*Modify)(CppSQLite3DB* db, const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status,
        std::string& groupId) = nullptr;
    void (*Move)(CppSQLite3DB* db, const std::string& newGroupId, const ZOLT_RESOURCE_PTR& resource,
        RESULT_STATUS& status, std::string& formerGroupId) = nullptr;
    void (*Delete)(CppSQLite3DB* db, const std::string& user, const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status,
        std::string& groupId, ZOLT_RESOURCE_LIST& furtherDeleted) = nullptr;
    void (*Spare22)() = nullptr;
    // 23 to 36: UI descriptions, matrix scripts, pixel data, parameter files.
    RESULT_STATUS (*ListXmlUiModels)(CppSQLite3DB* db, const std::set<int>& types, MODEL_NAME_MAP& models) = nullptr;
    RESULT_STATUS (*GetXmlUiRows)(CppSQLite3DB* db, const TYPE_MODEL_LIST& requests, MODEL_XML_MAP& rows) = nullptr;
    void (*ReplaceXmlUi)(CppSQLite3DB* db, int type, const std::string& model, const std::string& xml,
        RESULT_STATUS& status) = nullptr;
    void (*DeleteXmlUi)(CppSQLite3DB* db, int type, const std::string& model, RESULT_STATUS& status) = nullptr;
    RESULT_STATUS (*GetMatrixScripts)(CppSQLite3DB* db, TEXT_PAIR_LIST& scripts) = nullptr;
    void (*ReplaceMatrixScript)(CppSQLite3DB* db, const std::string& model, const std::string& script,
        RESULT_STATUS& status) = nullptr;
    void (*DeleteMatrixScript)(CppSQLite3DB* db, const std::string& model, RESULT_STATUS& status) = nullptr;
    void (*ReplacePixelData)(CppSQLite3DB* db, const std::string& oid, const std::string& data,
        RESULT_STATUS& status) = nullptr;
    RESULT_STATUS (*GetPixelData)(CppSQLite3DB* db, TEXT_PAIR_LIST& rows, bool exact) = nullptr;
    void (*DeletePixelData)(CppSQLite3DB* db, const std::string& oid, RESULT_STATUS& status) = nullptr;
    void (*StoreParamFile)(CppSQLite3DB* db, const std::string& fileName, const std::string& signalId,
        const PARAM_FILE_KEY& key, const PARAM_LIST& params, RESULT_STATUS& status) = nullptr;
    RESULT_STATUS (*GetParamXml)(CppSQLite3DB* db, const std::string& signalId, const PARAM_FILE_KEY& key,
        std::string& fileName, PARAM_LIST& params) = nullptr;
    void (*RemoveParamFile)(CppSQLite3DB* db, const std::string& fileName, RESULT_STATUS& status) = nullptr;
    RESULT_STATUS (*ListParamFiles)(CppSQLite3DB* db, std::list<std::string>& fileNames) = nullptr;
    // 37 and 38: an operator's rights.
    RESULT_STATUS (*GetUserRights)(CppSQLite3DB* db, const std::string& user, int type, const std::string& groupId,
        USER_RIGHT_PTR& right) = nullptr;
    RESULT_STATUS (*SetUserRights)(CppSQLite3DB* db, const std::string& user, const std::list<USER_RIGHT_PTR>& add,
        const std::list<USER_RIGHT_PTR>& withdraw) = nullptr;
    // 39: a look-up by identifier that takes precedence over entry 14.
    RESULT_STATUS (*Lookup)(CppSQLite3DB* db, int type, bool detailed, bool flag1, bool flag2,
        ZOLT_RESOURCE_LIST& requests, ZOLT_RESOURCE_LIST& out) = nullptr;
    RESULT_STATUS (*Spare40)() = nullptr; // 40
    void* module = nullptr;               // 41: the module the functions live in; none here
};
