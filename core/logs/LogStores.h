#pragma once

#include <string>

// Opens the warning log "warn.sql" and the event log "event.sql" in the work path at server init; a log that
// cannot be opened stays closed and start-up goes on. Both close at process exit.
void OpenLogStores(const std::string& workPath);
