#include "spath/builders/NodeBuilders.h"

// Cubes and processors have no nodes yet.
void BuildCubeNodes(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildProcessorNodes(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}
