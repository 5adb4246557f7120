#pragma once

#include "store/provider/ResDbFunctions.h"

// The resource database's provider functions: every entry of the table filled, but the optional look-up (39),
// which the database does not offer, and the module handle, which is null.
RESDB_FUNCTIONS ResourceDatabaseFunctions();

// The parts of the table, each filled by the file that implements it.
void FillConnectionEntries(RESDB_FUNCTIONS& table); // 0 to 8, 22, 40
void FillReadEntries(RESDB_FUNCTIONS& table);       // 9 to 17
void FillChangeEntries(RESDB_FUNCTIONS& table);     // 18 to 21
void FillAuxiliaryEntries(RESDB_FUNCTIONS& table);  // 23 to 38
