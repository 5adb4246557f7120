#pragma once

#include "store/database/ChangeDocument.h"
#include "store/database/EntryConnection.h"
#include "store/rows/TableErrors.h"

// The frame of the auxiliary-table operations.

// A read on the caller's connection or one of its own: 0x40001:0x1000 without one; a database error ends the
// reading with 0x40001:0xFFFFFFFF (its text to the debugger output), keeping what was read.
template <class Read>
RESULT_STATUS ReadAuxiliary(CppSQLite3DB* given, Read&& read)
{
    CEntryConnection connection(given);
    if (!connection.Get())
        return ResDbStatus(RESDB_NOT_SUPPORTED);
    return TryOperation([&] { read(*connection.Get()); });
}

// A change: 0x40001:0x1006 without a connection, 0x40001:0xFFFFFFFF when a statement fails (its text to the
// debugger output), else 0x40001:0 and the change document with the command word and what writeData adds.
template <class Change, class WriteData>
void ChangeAuxiliary(CppSQLite3DB* given, RESULT_STATUS& status, const char* command, Change&& change,
    WriteData&& writeData)
{
    CEntryConnection connection(given);
    if (!connection.Get()) {
        status = ResDbStatus(RESDB_NO_CONNECTION);
        return;
    }
    status = TryOperation([&] { change(*connection.Get()); });
    SendChangeDocument(status, command, writeData);
}
