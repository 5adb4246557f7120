#pragma once

#include <string>

// Start-up preparation of Resource.db: a missing or empty file is created from the embedded script; an existing
// file that cannot be opened is reported on the debugger output and left as it is.
void PrepareResourceDatabase(const std::string& databasePath);

// Runs the script in one transaction on a new file beside databasePath, writes the hash of the initial
// administrator password, commits and moves the file into place, never over an existing Resource.db. A path that
// is a symbolic link gets the file where the link points; one that leads to a folder is refused and leaves nothing
// beside it. Creators take turns through the lock file "<file>.lock" beside that file, in this process and across
// processes: one that finds the database in place when its turn comes uses it as it is, and each removes what a
// creator that died left.
// On any failure no database is left behind, the error goes to the debugger output and the answer is false, so
// the next start tries again.
bool CreateResourceDatabase(const std::string& databasePath, const std::string& script);
