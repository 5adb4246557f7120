#pragma once

#include <list>
#include <memory>
#include <set>
#include <string>

// A user's right on one resource kind: 7 for wall areas, 1 for groups, else the kind's type code.
struct USER_RIGHT {
    int type = 0;

    virtual ~USER_RIGHT() = default;
};

using USER_RIGHT_PTR = std::shared_ptr<USER_RIGHT>;

// The resources or groups a user may operate, by identifier.
struct RESOURCE_RIGHT : USER_RIGHT {
    std::set<std::string> list;
};

// An area of a wall, columns and rows inclusive.
struct WALL_AREA {
    std::string wallid;
    int startcol = 0;
    int startrow = 0;
    int endcol = 0;
    int endrow = 0;

    friend bool operator==(const WALL_AREA&, const WALL_AREA&) = default;
};

// The wall areas a user may operate.
struct WALL_RIGHT : USER_RIGHT {
    std::list<WALL_AREA> list;
};

// Rights granted and withdrawn for one user on one resource kind: wall rights for type 7,
// resource rights for any other non-zero type.
struct USER_RIGHT_CHANGE {
    std::string user;
    int type = 0;
    std::list<USER_RIGHT_PTR> add;
    std::list<USER_RIGHT_PTR> del;
};
