#pragma once

#include "model/records/ProcessorRecords.h"
#include "platform/CppSQLite3.h"

#include <list>
#include <string>

// A processor's boards in BHPROCESSOR_SIGBORADS, one row per board; BORAD_TYPE says which list it belongs to.
// Readers write database errors to the debugger output and keep what they read; writers pass them on.

inline const std::string BOARD_TYPE_DISPLAY = "NORMAL";
inline const std::string BOARD_TYPE_DISPLAY_BACKUP = "DISP_BAK";

// The boards of one type, in the order the database gives them; a row without IP is no board.
void ReadProcessorBoards(CppSQLite3DB& db, const std::string& processorId, std::list<SIGNAL_BOARD>& boards,
    const std::string& boardType);
// The addresses of the collect boards.
void ReadProcessorCollect(CppSQLite3DB& db, const std::string& processorId, std::list<std::string>& collect);
// Boards of every type.
void DeleteProcessorBoards(CppSQLite3DB& db, const std::string& processorId);
void InsertProcessorBoards(CppSQLite3DB& db, const std::string& processorId, const std::list<SIGNAL_BOARD>& boards,
    const std::string& boardType);
void InsertProcessorCollect(CppSQLite3DB& db, const std::string& processorId, const std::list<std::string>& collect);

// Appends the row's board unless its IP is NULL; the IP column is followed by SLOT, CHANNEL, X and Y, a NULL
// number reading 0.
void ReadSignalBoard(CppSQLite3Query& row, int ipColumn, std::list<SIGNAL_BOARD>& boards);
