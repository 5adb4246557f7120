#pragma once

#include <string>

// The key of a stored parameter document: which device, channel, signal output and model it applies to.
struct PARAM_FILE_KEY {
    std::string deviceid;    // empty: any device
    int type = 0;            // the device's resource type, stored as its table name
    int channel = 0;         // -1: any channel
    int output = 0;          // the signal type, stored as its name
    int handle = 0;          // 1 or 2 let a look-up widen to any channel, then to any device
    bool usedefault = false; // a look-up without a file falls back to the "__default__" document
    std::string model;
};
