#pragma once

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

private:
    friend class SPathSearchEntry;
    struct SignalAnswer {
        bool found = false;
        int signalType = 0;
        std::string model;
    };
    std::map<std::string, SignalAnswer> signals_;
};

// Opens a search unless one is open, and closes the one it opened.
class SPathSearchEntry {
public:
    SPathSearchEntry();
    ~SPathSearchEntry();
    SPathSearchEntry(const SPathSearchEntry&) = delete;
    SPathSearchEntry& operator=(const SPathSearchEntry&) = delete;

    // Whether this entry opened the search.
    bool Opened() const { return opened_ != nullptr; }

private:
    std::unique_ptr<CSPathSearch> opened_;
};
