/*
 * Loads one driver entry per file named in the work path's processor.xml at construction, and
 * keeps the processor-to-driver bindings that each per-processor call resolves through. bindings_
 * is guarded by lock_, shared for lookups and exclusive for changes. drivers_ and entries_ are
 * written only during construction, and entries live until destruction, so pointers to them stay
 * valid after a lock is released.
 */
#include "devices/processors/ProcessorMgr.h"

#include "core/options/AppEnvironment.h"
#include "devices/processors/ProcessorConfig.h"
#include "devices/processors/ProcessorMgrCalls.h"

#include <mutex>

CProcessorMgr::CProcessorMgr() : CProcessorMgr(AppEnvironment().workPath) {}

CProcessorMgr::CProcessorMgr(const std::string& workPath)
{
    LoadProcessorDrivers(workPath);
}

CProcessorMgr::~CProcessorMgr()
{
    for (const std::unique_ptr<ProcessorDriverEntry>& entry : entries_)
        entry->Unload();
}

void CProcessorMgr::LoadProcessorDrivers(const std::string& workPath)
{
    CreateDriverEntries(workPath, ReadProcessorConfig(workPath + "processor.xml"));
}

void CProcessorMgr::CreateDriverEntries(const std::string& workPath, const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        auto entry = std::make_unique<ProcessorDriverEntry>();
        entry->name = workPath + file;
        std::string driverName;
        // An entry whose module fails to load is still kept in entries_, so unload passes reach
        // it; only loaded ones become findable by driver name, and emplace leaves an earlier entry
        // with the same name in place.
        if (entry->Load(driverName))
            drivers_.emplace(driverName, entry.get());
        entries_.push_back(std::move(entry));
    }
}

ProcessorDriverEntry* CProcessorMgr::FindEntry(const std::string& processor) const
{
    // The pointer is used after the shared lock is gone, which holds because no entry is removed
    // before destruction.
    std::shared_lock lock(lock_);
    const auto found = bindings_.find(processor);
    return found == bindings_.end() ? nullptr : found->second;
}

RESULT_STATUS CProcessorMgr::AddProcessor(const std::string& driver, const std::string& processor,
                                          const std::string& params)
{
    const auto found = drivers_.find(driver);
    if (found == drivers_.end())
        return kProcessorNotFound;
    ProcessorDriverEntry& entry = *found->second;
    {
        std::unique_lock lock(lock_);
        // The binding is made before the driver is asked, and stays even when the driver's add
        // fails or its slot is missing.
        bindings_[processor] = &entry;
    }
    if (OfflineDebugIsOn())
        return kProcessorDone;
    const auto add = entry.Slot(&ProcessorDriverTable::AddProcessor);
    return add ? add(processor, params) : kProcessorNotFound;
}

void CProcessorMgr::RemoveProcessor(const std::string& processor)
{
    std::unique_lock lock(lock_);
    const auto found = bindings_.find(processor);
    if (found == bindings_.end())
        return;
    // The driver call runs under the exclusive lock, so lookups from other threads wait until the
    // binding is erased.
    const auto remove = found->second->Slot(&ProcessorDriverTable::RemoveProcessor);
    if (remove && !OfflineDebugIsOn())
        remove(processor);
    bindings_.erase(found);
}

RESULT_STATUS CProcessorMgr::BeginBatch()
{
    return CallEveryDriver(&ProcessorDriverTable::BeginBatch, [](auto begin) { return begin(); });
}

RESULT_STATUS CProcessorMgr::EndBatch(bool flag, int32_t argument)
{
    return CallEveryDriver(&ProcessorDriverTable::EndBatch, [&](auto end) { return end(argument, flag); });
}

const ProcessorDriverEntry* CProcessorMgr::EntryToCall(const std::string& processor, DEVICE_CMD_RESULT& result,
                                                      RESULT_STATUS& status) const
{
    const ProcessorDriverEntry* entry = FindEntry(processor);
    // Offline, a bound processor succeeds even when its module did not open, because that check
    // comes first.
    if (!entry)
        status = kProcessorNotFound;
    else if (OfflineDebugIsOn())
        status = ReportProcessorSuccess(result);
    else if (!entry->module.IsOpen())
        status = kProcessorNotFound;
    else
        return entry;
    return nullptr;
}

void CProcessorMgr::UnloadProcessorDrivers()
{
    if (OfflineDebugIsOn())
        return;
    for (const std::unique_ptr<ProcessorDriverEntry>& entry : entries_)
        entry->Unload();
}
