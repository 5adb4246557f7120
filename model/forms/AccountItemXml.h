#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/ResourceRecords.h"
#include "model/records/UserRecords.h"

#include <set>
#include <string>

// Group form, brief and detailed alike: base item and "leaf" naming the type of what the group holds.
void SaveGroupItem(CXmlArchive& item, const GROUP_RESOURCE& group);

// Detailed account form: base item, priority, allow-repeat flag, the five view options, permissions,
// "extra" and an empty "password": the password is kept hashed and never leaves the store.
void SaveUserItem(CXmlArchive& item, const USER_RESOURCE& user);

// The permission set as a list of texts; the store keeps it in this form too.
void SavePermissionSet(CXmlArchive& list, const std::set<std::string>& permission);
void LoadPermissionSet(std::set<std::string>& permission, CXmlArchive& list);
