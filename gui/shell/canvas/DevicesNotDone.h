#pragma once

#include "model/records/WndOpResult.h"

#include <QString>

// What the matrices and the other devices that controllers drive did not do in an operation, as the wall's results
// note it, for the status bar to say after what the operation did: ", but matrix M1 was not switched: COM2 cannot
// be opened", with the first line of each reason, each device and reason once; first, when given, goes before the
// devices ("the panels on COM1 did not take it: ..."). Empty when nothing was left undone.
QString DevicesNotDone(const WND_STATUSTREE_LIST& results, const QString& first = {});
// What those devices did for a window that the wall did not open: "; matrix M1 was switched" for each that did its
// part, its bytes sent, and each that did not with why, as above. Empty when none was asked.
QString WhatDevicesDid(const WND_STATUSTREE_LIST& results);
