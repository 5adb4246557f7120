#pragma once

#include "devices/processors/ProcessorDriverTable.h"
#include "platform/LoadableModule.h"

#include <memory>
#include <string>

// One driver listed in processor.xml: its module, loaded from the work path, and the module's slot table. An
// entry whose module did not load keeps every slot null.
struct ProcessorDriverEntry {
    // The work path followed by the listed file name.
    std::string name;
    std::unique_ptr<ProcessorDriverTable> table = std::make_unique<ProcessorDriverTable>();
    CLoadableModule module;

    // Loads the module named by the entry and lets it fill the table; the processor model it serves goes into
    // driverName. False, with the module closed and the table null, when any of that fails.
    bool Load(std::string& driverName);
    // Slot 1, then the module is closed and the table emptied. Nothing for an entry without module.
    void Unload();

    // The slot of a loaded module; null without module.
    template <class SLOT>
    SLOT Slot(SLOT ProcessorDriverTable::*member) const
    {
        return module.IsOpen() ? (*table).*member : nullptr;
    }
};
