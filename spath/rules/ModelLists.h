#pragma once

#include "spath/rules/InportRule.h"

#include <memory>
#include <string>
#include <string_view>

// Model lists of SERVERCONFIG.xml: the item named by a configuration name holds a "device" element with one
// "item" per model (its attribute "value"). Each list is read once per process, when the first rule of that
// name is configured, and shared by every rule of the name; later edits of the file count from the next start.

// Points the rule's set at the shared list of refused models of that name.
void LoadDisabledModels(const std::string& name, std::shared_ptr<SPATH_MODEL_SET>& models);
// Points the rule's set at the shared list of accepted models of that name.
void LoadAcceptedModels(const std::string& name, std::shared_ptr<SPATH_MODEL_SET>& models);

// Whether the list holds the model, ignoring letter case and the model's leading "$" characters.
bool HasModel(const SPATH_MODEL_SET* models, std::string_view model);

// The integer option named prefix + signal type name + "@" + name (as "MAX.IPVIDEO@Velmora Tovra").
int GetSignalTypeOption(const char* prefix, const std::string& name, int signalType, int defaultValue);
