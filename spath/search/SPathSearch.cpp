/*
 * Keeps the one open search in a file-level pointer and caches signal lookups in it. Entries made
 * inside an open search join it instead of opening another.
 */
#include "spath/search/SPathSearch.h"

#include "spath/graph/ResourceLookups.h"
#include "spath/graph/SPathVistor.h"

namespace {

// Searches run under the finder's lock, one at a time.
CSPathSearch* current = nullptr;

} // namespace

CSPathSearch* CSPathSearch::Current()
{
    return current;
}

bool CSPathSearch::LookupSignal(const std::string& oid, int& signalType, std::string& model)
{
    if (!current)
        return GetSignalTypeAndModel(oid, signalType, model);
    // A not-found answer is cached too, so the store is asked once per oid in each search.
    auto [answer, added] = current->signals_.try_emplace(oid);
    if (added)
        answer->second.found = GetSignalTypeAndModel(oid, answer->second.signalType, answer->second.model);
    if (answer->second.found) {
        signalType = answer->second.signalType;
        model = answer->second.model;
    }
    return answer->second.found;
}

SPathSearchEntry::SPathSearchEntry()
{
    if (current)
        return;
    opened_ = std::make_unique<CSPathSearch>();
    current = opened_.get();
}

SPathSearchEntry::SPathSearchEntry(const std::string& startName) : SPathSearchEntry()
{
    walking_ = true;
    // Only the first walking entry resets the bounds; nested walks keep them.
    if (current->walks_++ == 0)
        current->bounds.Reset(CSPathVistor::GetInstance(), startName);
}

SPathSearchEntry::~SPathSearchEntry()
{
    if (walking_)
        --current->walks_;
    // Only the entry that opened the search clears the pointer, and its unique_ptr then frees the
    // search.
    if (opened_)
        current = nullptr;
}
