/*
 * Status constants and the two call templates shared by the manager's source files: CallWrapped
 * runs one processor through EntryToCall before calling its slot, and CallEveryDriver walks every
 * entry for the batch calls.
 */
#pragma once

// The call patterns of CProcessorMgr, shared by its source files.

#include "core/options/ServerOptions.h"
#include "devices/processors/ProcessorMgr.h"

inline constexpr RESULT_STATUS kProcessorDone(MODULE_SERVER, 0);
inline constexpr RESULT_STATUS kProcessorBatchFailed(MODULE_SERVER, 1);
inline constexpr RESULT_STATUS kProcessorNotFound(MODULE_SERVER, 0x1001);

// What the manager writes into a result record when it reports success without calling a driver.
inline RESULT_STATUS ReportProcessorSuccess(DEVICE_CMD_RESULT& result)
{
    result.status = kProcessorDone;
    return kProcessorDone;
}

template <class SLOT, class CALL>
RESULT_STATUS CProcessorMgr::CallWrapped(const std::string& processor, SLOT ProcessorDriverTable::*member,
                                         DEVICE_CMD_RESULT& result, CALL&& call) const
{
    RESULT_STATUS status;
    const ProcessorDriverEntry* entry = EntryToCall(processor, result, status);
    if (!entry)
        return status;
    const SLOT slot = entry->Slot(member);
    // A missing slot answers as a processor not found, unlike SendParams, which answers success.
    return slot ? call(slot) : kProcessorNotFound;
}

template <class SLOT, class CALL>
RESULT_STATUS CProcessorMgr::CallEveryDriver(SLOT ProcessorDriverTable::*member, CALL&& call) const
{
    RESULT_STATUS status = kProcessorDone;
    for (const std::unique_ptr<ProcessorDriverEntry>& entry : entries_) {
        // Checked per entry, so offline the pass calls nothing and returns kProcessorDone.
        if (OfflineDebugIsOn())
            continue;
        const SLOT slot = entry->Slot(member);
        // A failure does not stop the pass: every remaining driver is still called, and the status
        // stays kProcessorBatchFailed.
        if (!slot || call(slot) != 0)
            status = kProcessorBatchFailed;
    }
    return status;
}
