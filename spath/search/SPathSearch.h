#pragma once

#include "spath/search/WalkBounds.h"

#include <map>
#include <memory>
#include <string>

// One route search. The first entry opens it and the last one to leave closes it, so that a search started
// inside another joins it.
class CSPathSearch {
public:
    // The open search, or null.
    static CSPathSearch* Current();

    // The signal's output signal type and model, asked of the store once per search (the store does not change
    // under the finder's lock); outside a search every call asks.
    static bool LookupSignal(const std::string& oid, int& signalType, std::string& model);

    // Bounds of the current entry-point call of the walks.
    CSPathWalkBounds bounds;

private:
    friend class SPathSearchEntry;
    // Drivers and walk levels running now.
    int walks_ = 0;
    struct SignalAnswer {
        bool found = false;
        int signalType = 0;
        std::string model;
    };
    std::map<std::string, SignalAnswer> signals_;
};

// Opens a search unless one is open, and closes the one it opened. Drivers and walk levels enter with their
// start device: the outermost of them starts an entry-point call with fresh bounds.
class SPathSearchEntry {
public:
    SPathSearchEntry();
    explicit SPathSearchEntry(const std::string& startName);
    ~SPathSearchEntry();
    SPathSearchEntry(const SPathSearchEntry&) = delete;
    SPathSearchEntry& operator=(const SPathSearchEntry&) = delete;

    // Whether this entry opened the search.
    bool Opened() const { return opened_ != nullptr; }
    CSPathSearch& Search() const { return *CSPathSearch::Current(); }

private:
    std::unique_ptr<CSPathSearch> opened_;
    bool walking_ = false;
};
