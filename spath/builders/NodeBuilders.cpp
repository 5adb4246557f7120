#include "spath/builders/NodeBuilders.h"

// No resource kind has its nodes yet: every builder appends nothing, so the graph holds only the finder's own
// devices.

void BuildManagedDeviceNode(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildPreviewNode(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildDvsNode(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildMatrixNode(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildDistributorNode(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildDecoderNode(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildLabelBoxNode(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildSignalNode(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildCubeNodes(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

void BuildProcessorNodes(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}
