#pragma once

#include "model/records/ProcessorRecords.h"

#include <string>

// The parameter text that the processor's driver gets: the record's ctrlstring followed by the wall area it
// drives, "&l=..&t=..&mw=..&mh=..&ww=..&wh=..", in pixels.
std::string MakeProcessorParams(const BASE_PROCESSOR_RESOURCE& record);
