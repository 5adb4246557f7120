#pragma once

#include "model/records/ResourceRecords.h"
#include "spath/graph/SPathNodes.h"

// Builders append the graph nodes of one resource to the list; a resource of another record class than the
// builder expects appends nothing.
void BuildManagedDeviceNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
void BuildPreviewNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
void BuildDvsNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
void BuildMatrixNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
void BuildDistributorNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
void BuildDecoderNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
void BuildLabelBoxNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
void BuildSignalNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
void BuildCubeNodes(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
void BuildProcessorNodes(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);

// The output mode of distributors: 2.
int OutputModeTwo(const std::string& name, int channel);
