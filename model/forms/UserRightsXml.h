#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/UserRights.h"

// Wall right: "type", then one item per area under "list": "wallid" and the bounds as unsigned texts.
void SaveWallRight(CXmlArchive& archive, const WALL_RIGHT& right);
// Resource right: "type", then one item per identifier under "list", the identifier as its text.
void SaveResourceRight(CXmlArchive& archive, const RESOURCE_RIGHT& right);
// Rights change: "type" and "user"; for type 7 wall rights under "add" and "del", for any other non-zero type
// resource rights; type 0 writes nothing more.
void SaveUserRightChange(CXmlArchive& archive, const USER_RIGHT_CHANGE& change);
