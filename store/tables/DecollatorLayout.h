#pragma once

#include "model/records/DeviceRecords.h"
#include "platform/CppSQLite3.h"

#include <list>
#include <string>

// A decoder's layout: one NDECOLLATOR row per output port (its split grid) and one NDECOLLATOR_WINDOW row per
// window of a port (the input port it shows and where). Readers write database errors to the debugger output
// and keep what they read; the writer and the deleter pass them on.

// Appends the output ports in port order; a port whose grid or number is unknown (NULL or -1) is left out.
void ReadDecollatorLayout(CppSQLite3DB& db, const std::string& deviceId, std::list<DECOLLATOR_OUTPUT>& layout);
// Appends the windows of one output port in input order; a window with an unknown value is left out.
void ReadDecollatorWindows(CppSQLite3DB& db, const std::string& deviceId, int outport,
    std::list<DECOLLATOR_WINDOW>& windows);
// Replaces the layout: a port given twice keeps the later grid, a port's input shown twice the later window.
void WriteDecollatorLayout(CppSQLite3DB& db, const std::string& deviceId, const std::list<DECOLLATOR_OUTPUT>& layout);
void DeleteDecollatorLayout(CppSQLite3DB& db, const std::string& deviceId);
