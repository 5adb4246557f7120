#pragma once

#include "model/records/ResourceRecords.h"
#include "platform/PasswordHash.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

// Operator account (type 2), brief. An option of 0 lets the operator see every resource of the kind.
struct BASE_USER_RESOURCE : ZOLT_RESOURCE {
    int priority = 0;
    bool allowrepeat = false;
    std::set<std::string> permission;
    std::map<std::string, std::string> extra;
    int walloption = 0;
    int signaloption = 0;
    int modeoption = 0;
    int planoption = 0;
    int mdeviceoption = 0;
};

struct USER_RESOURCE : BASE_USER_RESOURCE {
    // A new password as the caller sends it; empty keeps the stored one.
    CPasswordText password;
    // The password as stored, filled by detail reads; writes never take it from the record.
    CStoredPassword storedPassword;
};

// A logged-in operator; type 2 once filled.
struct ONLINE_USER_RESOURCE : ZOLT_RESOURCE {
    std::string user;
    std::string logintime;
};

// The identity under which an operation runs; the handle tells the connections apart.
struct INNER_ONLINE_USER_RESOURCE : ONLINE_USER_RESOURCE {
    std::string address;
    int priority = -1;
    std::set<std::string> rights;
    std::string note;
    int64_t handle;

    explicit INNER_ONLINE_USER_RESOURCE(int64_t handle) : handle(handle) {}
};
