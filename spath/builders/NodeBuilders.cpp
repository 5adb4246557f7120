#include "spath/builders/NodeBuilders.h"

// Processors have no nodes yet.
void BuildProcessorNodes(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}
