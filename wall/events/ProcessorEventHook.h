#pragma once

#include "devices/processors/ProcessorEventWalls.h"

#include <memory>

class CMultiWall;

// The walls of the manager and the process's matrix-device wall as the processor event rows reach them.
std::shared_ptr<IProcessorEventWalls> MakeProcessorEventWalls(CMultiWall& multiWall);
