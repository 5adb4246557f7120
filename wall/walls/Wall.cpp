/*
 * Implements the wall's teardown, its device lookups and its cell arrays. The destructor first
 * empties the window list under the list's lock, then deletes the cube wall in the SDK inside a
 * timer that writes to a text stream, which goes to the debug log when one exists. Device lookups
 * search two maps, cubes first and processors second. The model checks search a processor record's
 * model text without regard to case. Two free helpers tell whether a window's first source is an
 * application signal.
 */
#include "wall/walls/Wall.h"

#include "core/diagnostics/DebugLog.h"
#include "core/diagnostics/ElapsedTimer.h"
#include "model/vocabulary/ProcessorModelName.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "platform/Text.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/WallTexts.h"
#include "wall/walls/WallWndSnapshot.h"

#include <mutex>
#include <sstream>

CWall::CWall(CMultiWall& owner) : owner_(owner), neighbours_(owner.Neighbours()) {}

CWall::~CWall()
{
    {
        // ReleaseAllWallWindows needs the list's lock held exclusively. The inner block drops the
        // lock before the SDK call.
        std::unique_lock guard(windows_->Lock());
        ReleaseAllWallWindows(*this);
    }
    auto text = std::make_unique<std::ostringstream>();
    *text << "\n";
    CElapsedTimer timer(*text, "\nwall name=" + (wall_ ? wall_->name : std::string()) + " cube sdk delete wall");
    // Without a resource record, the SDK is asked to delete the wall under an empty key.
    neighbours_.cubeSdk->DestroyCubeWall(wall_ ? wall_->oid : std::string());
    timer.End();
    if (const std::shared_ptr<CDebugLog> log = GetDebugLog())
        log->WriteStream(text);
}

const CWall::DISPLAY_CELLS& CWall::GetCells(int windowType) const
{
    // A function-local empty array gives a reference that stays valid for every type outside the
    // five.
    static const DISPLAY_CELLS none;
    // The cast lets one switch serve both const and non-const callers; CellsOf changes nothing.
    const DISPLAY_CELLS* cells = const_cast<CWall*>(this)->CellsOf(windowType);
    return cells ? *cells : none;
}

CWall::DISPLAY_CELLS* CWall::CellsOf(int windowType)
{
    switch (windowType) {
    case WT_LSP:
        return &lspCells_;
    case WT_DSP:
        return &dspCells_;
    case WT_DNP:
        return &dnpCells_;
    case WT_DAP:
        return &dapCells_;
    case WT_DVP:
        return &dvpCells_;
    default:
        return nullptr;
    }
}

namespace {


// This is a substring test, so a model text that merely contains the name also matches.
bool ModelContains(const std::shared_ptr<BASE_DEVICE_RESOURCE>& record, std::string_view model)
{
    return FindNoCase(record->model, model) != std::string::npos;
}

} // namespace

std::shared_ptr<BASE_DEVICE_RESOURCE> CWall::FindCubeDevice(const std::string& key) const
{
    const auto found = cubeDevices_.find(key);
    return found == cubeDevices_.end() ? nullptr : found->second->record;
}

std::shared_ptr<BASE_DEVICE_RESOURCE> CWall::FindProcessorDevice(const std::string& key) const
{
    const DISPLAY_DEV_PTR device = FindProcessorDisplay(key);
    return device ? device->record : nullptr;
}

CWall::DISPLAY_DEV_PTR CWall::FindProcessorDisplay(const std::string& key) const
{
    const auto found = processorDevices_.find(key);
    return found == processorDevices_.end() ? nullptr : found->second;
}

std::shared_ptr<BASE_DEVICE_RESOURCE> CWall::FindDisplayDevice(const std::string& oid) const
{
    const std::shared_ptr<BASE_DEVICE_RESOURCE> cube = FindCubeDevice(oid);
    // A cube filed under the key hides a processor filed under the same key.
    return cube ? cube : FindProcessorDevice(oid);
}

bool CWall::GetDeviceModel(const std::string& oid, std::string& model) const
{
    const std::shared_ptr<BASE_DEVICE_RESOURCE> device = FindDisplayDevice(oid);
    // The model is left untouched when no device is found.
    if (device)
        model = device->model;
    return device != nullptr;
}

bool CWall::CheckProcessorModel(const std::string& oid, bool& flag) const
{
    const std::shared_ptr<BASE_DEVICE_RESOURCE> processor = FindProcessorDevice(oid);
    if (!processor)
        return false;
    // The flag is only written once the processor is known to be on this wall. The loop ORs the
    // five substring tests.
    flag = false;
    for (std::string_view model : {kBex5000ModelName, kBex5800ModelName, kNuvModelName, kNuv6200ModelName, kMR4500ModelName})
        flag = flag || ModelContains(processor, model);
    return true;
}

bool CWall::IsWeskProcessor(const std::string& oid) const
{
    const std::shared_ptr<BASE_DEVICE_RESOURCE> processor = FindProcessorDevice(oid);
    return processor && ModelContains(processor, kWeskModelName);
}

RESULT_STATUS CWall::LockWindows(std::unique_ptr<CWallWndSnapshot>& snapshot)
{
    // The old snapshot, which holds the list locked shared, goes before the new one takes the
    // list. The call always answers success.
    snapshot.reset();
    snapshot = std::make_unique<CWallWndSnapshot>(Key(), *windows_);
    return RESULT_STATUS(MODULE_SERVER, 0);
}

bool IsAppSignalSource(const std::list<SPATH_SOURCE>& sources, IWallResourceMgr& resources)
{
    // Only the first source is looked at; an empty list answers false.
    if (sources.empty())
        return false;
    const auto signal =
        std::dynamic_pointer_cast<BASE_SIGNAL_RESOURCE>(resources.GetResource(RT_SIGNAL, sources.front().name));
    return signal && EqualsNoCase(signal->model, kAppSignalModel);
}

bool ShowsApplicationSignal(const INNER_ZOLT_WINDOW& window, IWallResourceMgr& resources)
{
    if (window.type != WT_DAP || window.spathroad.empty())
        return false;
    // The first road's source oid is wrapped as a one-entry source list so the same signal test
    // applies.
    SPATH_SOURCE source;
    source.name = window.spathroad.front().src.oid;
    return IsAppSignalSource({source}, resources);
}
