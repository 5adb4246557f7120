/*
 * Declares the factories tests use to hand-build channels and nodes, with defaults so that a plain
 * channel needs only its number and signal types.
 */
#pragma once

#include "spath/graph/SPathVistor.h"

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Hand-made nodes of a route graph.
SPATH_INPUT_DYNAMIC Input(int channel, std::set<int> support, std::list<SPATH_HEADWATER> headwater = {});
// The available-input set defaults to empty, which the mesh builder uses for outputs free to take
// any input.
SPATH_OUTPUT_STATIC Output(int channel, std::set<int> support, std::set<int> availableInputs = {});
// A matrix node over its own channels.
std::unique_ptr<MySPathDevice<SPathMatrix>> MatrixNode(const std::string& oid,
                                                       std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                                       std::vector<SPATH_OUTPUT_STATIC> outputs);
// type is passed to the node constructor as the device's resource type.
std::unique_ptr<MySPathDevice<SPathSwitchDevice>> SwitchNode(const std::string& oid, int type,
                                                             std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                                             std::vector<SPATH_OUTPUT_STATIC> outputs);
