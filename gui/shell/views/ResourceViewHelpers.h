#pragma once

#include "model/records/ResourceRecords.h"

#include <string>

// The display text of a resource type: 3 "Signal", 4 "Scene", 5 "Scheme", 4097 "Matrix", 4103 "Cube", any other
// "Unknown".
std::string GetResourceTypeText(int type);
// The resource's image in the shared resource image list: a group 1, a scene 3, a scheme 18, a matrix 2, a signal
// by its signal type, anything else 0.
int GetResourceImageIndex(const ZOLT_RESOURCE& resource);
// A new identifier: the type's table name, ".", a new sequential UUID ("KOLM_SIGNAL.0195..."); later calls sort
// after earlier ones.
std::string NewResourceOid(int type);
// The signal type of a signal record; -1 for any other record.
int SignalTypeOf(const ZOLT_RESOURCE& resource);
