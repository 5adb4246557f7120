#pragma once

#include "platform/ResultStatus.h"

#include <map>
#include <string>
#include <vector>

class CppSQLite3DB;

// Walks of the group tree kept in KOLM_GROUP, where each row names its parent group in GROUPID.

// Appends the ids of every group below the given ones (not the given ones), level by level. A damaged tree
// that loops is walked once. False when a database error cut the walk short; the error goes to the
// debugger output and the ids found before it stay.
bool CollectSubgroups(CppSQLite3DB& db, const std::vector<std::string>& ids, std::vector<std::string>& subgroups);

// LEAF and GROUPID of a group. Without a row, or on a database error (written to the debugger output), the
// leaf is empty and the parent is the group table's root; a NULL parent also reads as that root.
void ReadLeafAndParent(CppSQLite3DB& db, const std::string& groupId, std::string& leaf, std::string& parent);

// True when the group has a row without a parent: the root of a whole resource kind. Errors pass on.
bool IsRootGroup(CppSQLite3DB& db, const std::string& groupId);

// The given groups by their member type (the code of their LEAF); groups without a row, or whose LEAF names no
// resource type, are left out. Errors pass on.
std::map<int, std::vector<std::string>> GroupIdsByLeaf(CppSQLite3DB& db, const std::vector<std::string>& ids);

// Whether the group moved may be put under the group target: 0x1007 when target is moved itself or lies
// below it, or when the walk up from target runs into a loop; 0x1001 when target has no row; else 0. The
// walk ends at a group without a parent or at a parent without a row, so it always ends.
RESULT_STATUS CheckGroupCycle(CppSQLite3DB& db, const std::string& target, const std::string& moved);
