#pragma once

#include "model/records/ProcessorRecords.h"

#include <string>
#include <vector>

// The devices that deleting the processor removes, in order. Only these: distributors, most audio matrices and
// quad decoders stay in the graph.
std::vector<std::string> ProcessorNodeNames(const BASE_PROCESSOR_RESOURCE& record);
// Removes them and unbinds the processor from its driver.
void RemoveProcessorNodes(const ZOLT_RESOURCE_PTR& resource);
