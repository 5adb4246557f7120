/*
 * Loads a driver module and lets its export fill the slot table and name the model it serves.
 * Unload calls the module's slot 1 before closing.
 */
#include "devices/processors/ProcessorDriverEntry.h"

#include "platform/DebugOutput.h"

namespace {

// Logs the reason and gives false, so callers can return its result directly.
bool Refuse(const std::string& name, const std::string& reason)
{
    OutputDebugString("processor driver " + name + " not loaded: " + reason + "\n");
    return false;
}

} // namespace

bool ProcessorDriverEntry::Load(std::string& driverName)
{
    std::string error;
    if (!module.Open(name, error))
        return Refuse(name, error);
    auto* fill = reinterpret_cast<FillProcessorDriverTableFunc*>(module.Find(kFillProcessorDriverTableExport));
    const char* served = nullptr;
    // A fill that succeeds but names no model, null or empty, is refused like a failed fill.
    if (!fill || !fill(table.get(), &served) || !served || !*served) {
        // The table is emptied because slots the fill set would point into the closed module.
        module.Close();
        *table = ProcessorDriverTable();
        return Refuse(name, fill ? "the module serves no processor model" : "no FillProcessorDriverTable");
    }
    driverName = served;
    return true;
}

void ProcessorDriverEntry::Unload()
{
    if (!module.IsOpen())
        return;
    // Slot 1 is called while the module is still open.
    if (table->Unload)
        table->Unload();
    module.Close();
    *table = ProcessorDriverTable();
}
