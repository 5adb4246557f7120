/*
 * Builds providers over a function table and implements their two look-ups. Create fills the
 * resource database's table and opens it. GetResource passes a null connection, so its look-up
 * entry opens one of its own. FindFirst hands HasAllExtraValues to entry 15 as the rule that
 * accepts a candidate.
 */
#include "store/provider/ResDB.h"

#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/provider/ResDbEntries.h"

#include <algorithm>
#include <exception>
#include <map>

namespace {

const std::map<std::string, std::string>* ExtraOf(const ZOLT_RESOURCE& candidate)
{
    // The type is tested before the cast; a record whose class does not match its type yields no
    // extra map.
    if (candidate.type == RT_SIGNAL) {
        if (const auto* signal = dynamic_cast<const SIGNAL_RESOURCE*>(&candidate))
            return &signal->extra;
    } else if (candidate.type == RT_DVS) {
        if (const auto* dvs = dynamic_cast<const DVS_RESOURCE*>(&candidate))
            return &dvs->extra;
    }
    return nullptr;
}

} // namespace

CResDB::CResDB(const RESDB_FUNCTIONS& functions) : functions_(functions)
{
    if (functions_.Name) {
        // The entry gets the stored copy of the table, not the argument; the database's entry
        // answers null, which leaves the name empty.
        if (const char* name = functions_.Name(&functions_))
            name_ = name;
    }
}

std::shared_ptr<CResDB> CResDB::Create()
{
    try {
        const RESDB_FUNCTIONS functions = ResourceDatabaseFunctions();
        if (functions.Open().Failed())
            return nullptr;
        return std::make_shared<CResDB>(functions);
    } catch (const std::exception&) {
        return nullptr;
    }
}

ZOLT_RESOURCE_PTR CResDB::GetResource(int type, bool detailed, bool flag1, bool flag2, const std::string& oid) const
{
    // The request carries only the identifier and the type; of what the entry finds, only the
    // first record is answered.
    ZOLT_RESOURCE_LIST requests{std::make_shared<ZOLT_RESOURCE>(oid, type, "")};
    ZOLT_RESOURCE_LIST found;
    if (functions_.Lookup)
        functions_.Lookup(nullptr, type, detailed, flag1, flag2, requests, found);
    else if (functions_.FindByOids)
        functions_.FindByOids(nullptr, type, detailed, requests, found);
    return found.empty() ? nullptr : found.front();
}

ZOLT_RESOURCE_PTR CResDB::FindFirst(int type, const RESDB_CONTEXT& context) const
{
    ZOLT_RESOURCE_PTR found;
    if (functions_.FindFirst)
        functions_.FindFirst(&HasAllExtraValues, context, type, found);
    return found;
}

bool HasAllExtraValues(const ZOLT_RESOURCE_PTR& candidate, const RESDB_CONTEXT& context)
{
    const std::map<std::string, std::string>* extra = candidate ? ExtraOf(*candidate) : nullptr;
    // all_of over an empty context is true even for a null candidate. The context {"A","B"}
    // accepts the extra values {"A","B","C"} but rejects {"A"}.
    return std::all_of(context.begin(), context.end(), [extra](const std::string& text) {
        return extra && std::any_of(extra->begin(), extra->end(), [&text](const auto& entry) { return entry.second == text; });
    });
}
