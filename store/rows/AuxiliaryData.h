#pragma once

#include "model/archive/XmlContainers.h"

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What the auxiliary tables exchange: per-model UI descriptions, matrix scripts, pixel data and parameter files.

// (model, document), (model, script) or (identifier, pixel data).
using TEXT_PAIR = std::pair<std::string, std::string>;
using TEXT_PAIR_LIST = std::list<TEXT_PAIR>;
// (resource type, model) requests of UI descriptions.
using TYPE_MODEL_LIST = std::list<std::pair<int, std::string>>;
// Per resource type: model names, or (model, document) pairs.
using MODEL_NAME_MAP = std::map<int, std::list<std::string>>;
using MODEL_XML_MAP = std::map<int, TEXT_PAIR_LIST>;
// The parameters of a parameter document, in order.
using PARAM_LIST = std::vector<XML_OID_VALUE>;

// The name of the parameter file whose documents are the defaults.
inline constexpr const char* DEFAULT_PARAM_FILE = "__default__";

// The key of a stored parameter document: which device, channel, signal output and model it applies to.
struct PARAM_FILE_KEY {
    std::string deviceid;    // empty: any device
    int type = 0;            // the device's resource type, stored as its table name
    int channel = 0;         // -1: any channel
    int output = 0;          // the signal type, stored as its name
    int handle = 0;          // 1 or 2 let a look-up widen to any channel, then to any device
    bool usedefault = false; // a look-up without a file falls back to the default document
    std::string model;
};
