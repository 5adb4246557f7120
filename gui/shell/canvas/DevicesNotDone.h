#pragma once

#include "model/records/WndOpResult.h"

#include <QString>

// What the matrices and the other devices that controllers drive did not do in an operation, as the wall's results
// note it, for the status bar to say after what the operation did: ", but matrix M1 was not switched: COM2 cannot
// be opened", with the first line of each reason, each device and reason once. Empty when they did all that was
// asked.
QString DevicesNotDone(const WND_STATUSTREE_LIST& results);
