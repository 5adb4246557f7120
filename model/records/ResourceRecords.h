#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

// Root of every resource record; records are held by shared pointers and destroyed through this class.
// The record's class always matches its type code, since writers cast by the code.
struct ZOLT_RESOURCE {
    std::string oid;
    int type = 0;
    std::string name;

    ZOLT_RESOURCE() = default;
    ZOLT_RESOURCE(std::string oid, int type, std::string name)
        : oid(std::move(oid)), type(type), name(std::move(name))
    {
    }
    virtual ~ZOLT_RESOURCE() = default;
};

using ZOLT_RESOURCE_PTR = std::shared_ptr<ZOLT_RESOURCE>;

// Group (type 1), brief and full.
struct GROUP_RESOURCE : ZOLT_RESOURCE {
    int leaf = 0;
};

// Signal (type 3), brief.
struct BASE_SIGNAL_RESOURCE : ZOLT_RESOURCE {
    std::string model;
    int output = 0;
    bool attachaudio = false;
    int soundchannels = 1;
};

struct SIGNAL_RESOURCE : BASE_SIGNAL_RESOURCE {
    std::map<std::string, std::string> extra;
};

// Signal pool (type 6), full; its brief record is a plain ZOLT_RESOURCE.
struct SIGNALPOOL_RESOURCE : ZOLT_RESOURCE {
    int milliseconds = 0;
    std::list<std::string> signal;
};

// External resource server (type 0x9001), brief.
struct BASE_3RD_RESOURCE_SERVER : ZOLT_RESOURCE {
    std::string model;
};

struct V3RD_RESOURCE_SERVER : BASE_3RD_RESOURCE_SERVER {
    std::map<std::string, std::string> extra;
};
