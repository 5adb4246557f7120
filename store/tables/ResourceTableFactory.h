#pragma once

#include "store/tables/ZOLTResourceTable.h"

#include <memory>

// The table object of a resource type: its own class where the type has one, else the base table over the
// type's table name. Every table class joins here, so that whatever deletes resources of a type by their
// table object (a group deleting its members) also deletes their side rows.
std::unique_ptr<CZOLTResourceTable> CreateResourceTable(int type);

// True for the types that have a table class of their own; the others have no table in the file.
bool HasResourceTableClass(int type);
