#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/ResourceRecords.h"

#include <memory>

// Brief signal form: base item, "output" (signal type name), "AttachAudo", "SoundChannels", "model".
void SaveSignalBriefItem(CXmlArchive& item, const BASE_SIGNAL_RESOURCE& signal);
// Detailed: the brief form and "extra".
void SaveSignalItem(CXmlArchive& item, const SIGNAL_RESOURCE& signal);
// Reads the brief form into a new record (the drag payload's items); what is missing keeps the defaults.
std::shared_ptr<BASE_SIGNAL_RESOURCE> ReadSignalItem(CXmlArchive& item);

// Detailed signal-pool form: base item and the signal identifiers; the switching interval is not written.
void SaveSignalPoolItem(CXmlArchive& item, const SIGNALPOOL_RESOURCE& pool);
