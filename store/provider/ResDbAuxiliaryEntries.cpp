/*
 * Fills entries 23 to 38 of the database's function table. The entries for UI descriptions, matrix
 * scripts, pixel data and parameter files go straight to operations of the CZOLTDB singleton
 * through a template wrapper. The two rights entries take a connection, work through the rights
 * table and announce a rights change to the sibling platform.
 */
#include "model/forms/UserRightsXml.h"
#include "store/database/ChangeDocument.h"
#include "store/database/EntryConnection.h"
#include "store/provider/ResDbEntries.h"
#include "store/tables/UserRightTable.h"

#include <utility>

namespace {

// The sibling platform reads every rights change in the form of resource rights.
constexpr int kRightsChangeType = 2;

// An entry function that calls the database object's operation of the same arguments.
template <auto Operation>
struct DATABASE_ENTRY;

// The partial specialisation deduces the result and argument types from a pointer to a non-const
// member of CZOLTDB. Call therefore has exactly that operation's signature and can be stored in
// the matching table entry; a pointer of any other form matches no specialisation and does not
// compile.
template <class Result, class... Args, Result (CZOLTDB::*Operation)(Args...)>
struct DATABASE_ENTRY<Operation> {
    static Result Call(Args... args) { return (CZOLTDB::GetInstance().*Operation)(std::forward<Args>(args)...); }
};

RESULT_STATUS GetUserRights(CppSQLite3DB* given, const std::string& user, int type, const std::string& groupId,
    USER_RIGHT_PTR& right)
{
    // Works on the given connection, or on one of the entry's own when that is null; when no
    // connection is available at all, the answer is RESDB_NOT_SUPPORTED.
    CEntryConnection connection(given);
    if (!connection.Get())
        return ResDbStatus(RESDB_NOT_SUPPORTED);
    return CUserRightTable().GetRights(*connection.Get(), user, type, groupId, right);
}

RESULT_STATUS SetUserRights(CppSQLite3DB* given, const std::string& user, const std::list<USER_RIGHT_PTR>& add,
    const std::list<USER_RIGHT_PTR>& withdraw)
{
    CEntryConnection connection(given);
    if (!connection.Get())
        return ResDbStatus(RESDB_NOT_SUPPORTED);
    const RESULT_STATUS status = CUserRightTable().SetRights(*connection.Get(), user, add, withdraw);
    // The change document is built after the rights are written, from the same two lists, as one
    // record of type kRightsChangeType for the user. The write's status goes along with it and is
    // then answered unchanged.
    SendChangeDocument(status, "SetUserRight", [&](CXmlArchive& document) {
        AppendXmlChildText(document, XmlTag::User, user);
        const std::list<USER_RIGHT_CHANGE> record{{user, kRightsChangeType, add, withdraw}};
        document.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, record), SaveUserRightChange);
    });
    return status;
}

} // namespace

void FillAuxiliaryEntries(RESDB_FUNCTIONS& table)
{
    table.ListXmlUiModels = &DATABASE_ENTRY<&CZOLTDB::ListXmlUiModels>::Call;
    table.GetXmlUiRows = &DATABASE_ENTRY<&CZOLTDB::GetXmlUiRows>::Call;
    table.ReplaceXmlUi = &DATABASE_ENTRY<&CZOLTDB::ReplaceXmlUi>::Call;
    table.DeleteXmlUi = &DATABASE_ENTRY<&CZOLTDB::DeleteXmlUi>::Call;
    table.GetMatrixScripts = &DATABASE_ENTRY<&CZOLTDB::GetMatrixScripts>::Call;
    table.ReplaceMatrixScript = &DATABASE_ENTRY<&CZOLTDB::ReplaceMatrixScript>::Call;
    table.DeleteMatrixScript = &DATABASE_ENTRY<&CZOLTDB::DeleteMatrixScript>::Call;
    table.ReplacePixelData = &DATABASE_ENTRY<&CZOLTDB::ReplacePixelData>::Call;
    table.GetPixelData = &DATABASE_ENTRY<&CZOLTDB::GetPixelData>::Call;
    table.DeletePixelData = &DATABASE_ENTRY<&CZOLTDB::DeletePixelData>::Call;
    table.StoreParamFile = &DATABASE_ENTRY<&CZOLTDB::StoreParamFile>::Call;
    table.GetParamXml = &DATABASE_ENTRY<&CZOLTDB::GetParamXml>::Call;
    table.RemoveParamFile = &DATABASE_ENTRY<&CZOLTDB::RemoveParamFile>::Call;
    table.ListParamFiles = &DATABASE_ENTRY<&CZOLTDB::ListParamFiles>::Call;
    table.GetUserRights = &GetUserRights;
    table.SetUserRights = &SetUserRights;
}
