#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/ProcessorRecords.h"

// One signal board: "ip", "slot", "channel", then its unit "cube"; walls write their boards the same way.
void SaveSignalBoardItem(CXmlArchive& item, const SIGNAL_BOARD& board);

// Brief processor form: device base, grid, area, unit size, versions, display boards and collect boards.
void SaveProcessorBriefItem(CXmlArchive& item, const BASE_PROCESSOR_RESOURCE& processor);
// Detailed: the brief form and the channels "inport" and "outport".
void SaveProcessorItem(CXmlArchive& item, const PROCESSOR_RESOURCE& processor);
