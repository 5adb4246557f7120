#pragma once

#include "model/records/ProcessorRecords.h"
#include "spath/graph/SPathNodes.h"

// The nodes of one processor per model family. The families read the input rule that the processor's builder
// acquired for them from the finder's registry, except Wesk, Tarn and MYRCube, which acquire their own.

// Inputs VLINK and APP, no display areas.
void BuildTovraProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes);
// The same; a processor without inputs gets one IP-video input.
void BuildApProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes);
// A rule that refuses models; Wesk adds a VLINK input. A processor without inputs gets one IP-video input.
void BuildWeskProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes, bool tarn);

// Families with display areas, one per display entry.
// Bex5: each entry below the group of its ip; 8 windows, 4 on older firmware with large units.
void BuildBex5ProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes);
// Bex500: as many windows as the fullest cell of four channels of one ip allows, the same for every area.
void BuildBex500ProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes);
// Bex7: 4 windows where an ip uses only channels 1 and 2, else 2; inputs VLINK and APP.
void BuildBex7ProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes);
void BuildNuvProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes);
// MR4500 and Nuv6200: entries below the group of their channel pair, then the quad decoders.
void BuildMr4500ProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes);
// MYRCube: port areas named by the unit each entry feeds.
void BuildMyrCubeProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes);

// A slot with sixteen or more VIDEO channels gets a quad decoder per group of four channels, each feeding the
// processor one more input.
void AppendQuadDecoders(const PROCESSOR_RESOURCE& record, MySPathDevice<SPathProcessor>& processor,
                        SPathNodeList& nodes);

// The record, or a copy of it with one IP-video input when it has none.
const PROCESSOR_RESOURCE& WithIpVideoInput(const PROCESSOR_RESOURCE& record, PROCESSOR_RESOURCE& copy);
