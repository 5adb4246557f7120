/*
 * Reads, replaces and deletes keyed XML text on the main provider. TargetOf maps a store name to
 * one of three stores: a name containing "SCRIPT_MATRIX" means matrix scripts, and a name starting
 * with "XML_UI." means UI descriptions for the type named after that prefix. Any other name means
 * pixel data. Replacing and deleting open one transaction per call, keep one status per key and
 * commit them together. After a committed script write, the scripts that succeeded go to the
 * script update hook.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/provider/ListTransaction.h"

namespace {

constexpr uint32_t SIGNAL_TYPE_IPVIDEO = 3;

enum class XML_STORE { MatrixScripts, PixelData, UiDescriptions };

struct XML_TARGET {
    XML_STORE store;
    // UI descriptions: the resource type; 0 for a name outside the type table.
    int type = RT_NOTSUPPORTED;
};

XML_TARGET TargetOf(std::string_view name)
{
    // This test comes first and ignores case, so "XML_UI.SCRIPT_MATRIX" also means matrix scripts.
    if (FindNoCase(name, "SCRIPT_MATRIX") != std::string_view::npos)
        return {XML_STORE::MatrixScripts};
    constexpr std::string_view prefix = "XML_UI.";
    // The prefix test ignores case; a name shorter than the prefix means pixel data.
    if (name.size() < prefix.size() || !EqualsNoCase(name.substr(0, prefix.size()), prefix))
        return {XML_STORE::PixelData};
    const std::string_view typeName = name.substr(prefix.size());
    // IP-video boxes are described under the signal type's name.
    if (EqualsNoCase(typeName, GetSignalTypeName(SIGNAL_TYPE_IPVIDEO)))
        return {XML_STORE::UiDescriptions, RT_DVS};
    // Callers refuse an unknown type name through IsUnknownUiType.
    return {XML_STORE::UiDescriptions, static_cast<int>(GetResourceTypeByName(typeName))};
}

bool IsUnknownUiType(const XML_TARGET& target)
{
    return target.store == XML_STORE::UiDescriptions && target.type == RT_NOTSUPPORTED;
}

bool Commit(CListTransaction& transaction, std::vector<RESULT_STATUS>& statuses)
{
    // Here each element is its own status, so the accessor returns it unchanged.
    return transaction.Commit(statuses, [](RESULT_STATUS& status) -> RESULT_STATUS& { return status; });
}

} // namespace

RESULT_STATUS CZOLTResourceMgr::GetXmlData(const std::string& name, TEXT_PAIR_LIST& pairs) const
{
    if (!main_)
        return ResMgrStatus(RESMGR_NO_PROVIDER);
    const RESDB_FUNCTIONS& functions = main_->Functions();
    const XML_TARGET target = TargetOf(name);
    if (IsUnknownUiType(target))
        return ResMgrStatus(RESMGR_NO_KEY);
    if (target.store == XML_STORE::MatrixScripts)
        return functions.GetMatrixScripts ? functions.GetMatrixScripts(nullptr, pairs) : ResMgrStatus(RESMGR_OK);
    if (target.store == XML_STORE::PixelData)
        return functions.GetPixelData ? functions.GetPixelData(nullptr, pairs, true) : ResMgrStatus(RESMGR_OK);
    if (!functions.GetXmlUiRows)
        return ResMgrStatus(RESMGR_OK);
    TYPE_MODEL_LIST requests;
    // Only the keys of the given pairs are used, as the model names asked for.
    for (const TEXT_PAIR& pair : pairs)
        requests.emplace_back(target.type, pair.first);
    MODEL_XML_MAP rows;
    const RESULT_STATUS status = functions.GetXmlUiRows(nullptr, requests, rows);
    // Nothing found leaves nothing, rather than the keys asked for.
    pairs = rows.empty() ? TEXT_PAIR_LIST() : rows.begin()->second;
    return status;
}

RESULT_STATUS CZOLTResourceMgr::SetXmlData(const std::string& name, const TEXT_PAIR_LIST& pairs)
{
    if (!main_)
        return ResMgrStatus(RESMGR_NO_PROVIDER);
    const XML_TARGET target = TargetOf(name);
    // Unlike DeleteXmlData, an empty list is refused here as having no key.
    if (pairs.empty() || IsUnknownUiType(target))
        return ResMgrStatus(RESMGR_NO_KEY);
    const RESDB_FUNCTIONS& functions = main_->Functions();
    CListTransaction transaction(functions);
    std::vector<RESULT_STATUS> statuses;
    for (const auto& [key, value] : pairs) {
        // A key whose store has no entry keeps this undecided status.
        RESULT_STATUS& status = statuses.emplace_back(ResMgrStatus(RESMGR_UNDECIDED));
        if (target.store == XML_STORE::MatrixScripts && functions.ReplaceMatrixScript)
            functions.ReplaceMatrixScript(transaction.Get(), key, value, status);
        else if (target.store == XML_STORE::PixelData && functions.ReplacePixelData)
            functions.ReplacePixelData(transaction.Get(), key, value, status);
        else if (target.store == XML_STORE::UiDescriptions && functions.ReplaceXmlUi)
            functions.ReplaceXmlUi(transaction.Get(), target.type, key, value, status);
    }
    const bool committed = Commit(transaction, statuses);
    if (committed && target.store == XML_STORE::MatrixScripts && scriptUpdateHook_) {
        TEXT_PAIR_LIST stored;
        auto status = statuses.begin();
        for (const TEXT_PAIR& pair : pairs) {
            // Statuses and pairs have the same length and order, so stepping through both pairs
            // each status with its key.
            if ((status++)->Succeeded())
                stored.push_back(pair);
        }
        // The hook is not called when no script was stored.
        if (!stored.empty())
            scriptUpdateHook_(stored);
    }
    return ListStatus(statuses);
}

RESULT_STATUS CZOLTResourceMgr::DeleteXmlData(const std::string& name, std::list<std::string>& keys)
{
    if (!main_)
        return ResMgrStatus(RESMGR_NO_PROVIDER);
    const XML_TARGET target = TargetOf(name);
    if (IsUnknownUiType(target))
        return ResMgrStatus(RESMGR_NO_KEY);
    if (keys.empty())
        return ResMgrStatus(RESMGR_OK);
    const RESDB_FUNCTIONS& functions = main_->Functions();
    CListTransaction transaction(functions);
    std::vector<RESULT_STATUS> statuses;
    for (const std::string& key : keys) {
        RESULT_STATUS& status = statuses.emplace_back(ResMgrStatus(RESMGR_UNDECIDED));
        if (target.store == XML_STORE::MatrixScripts && functions.DeleteMatrixScript)
            functions.DeleteMatrixScript(transaction.Get(), key, status);
        else if (target.store == XML_STORE::PixelData && functions.DeletePixelData)
            functions.DeletePixelData(transaction.Get(), key, status);
        else if (target.store == XML_STORE::UiDescriptions && functions.DeleteXmlUi)
            functions.DeleteXmlUi(transaction.Get(), target.type, key, status);
    }
    // The commit's answer is not needed here, since the statuses carry the outcome.
    Commit(transaction, statuses);
    // The keys are cleared whatever the outcome.
    keys.clear();
    return ListStatus(statuses);
}
