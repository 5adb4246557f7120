/*
 * Decides whether a filtered resource list shows a record. Kinds listed in AlwaysShown always
 * pass, and a signal passes on its own signal type. A cube or other device is looked up in the
 * resource manager and passes when any normal output of the stored record supports a filtered
 * type. Only this last case touches the manager.
 */
#include "gui/shell/views/SignalTypeFilter.h"

#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <vector>

namespace {

bool AlwaysShown(int type)
{
    switch (type) {
    case RT_GROUP:
    case RT_CLIENT:
    case RT_SCENE:
    case RT_SCHEME:
    case RT_SIGNALPOOL:
    case RT_VWALL:
    case RT_MDEVICE:
    case RT_PREVIEW:
        return true;
    default:
        return false;
    }
}

// The normal outputs of a stored cube or matrix-like device; none for any other record.
const std::vector<SPATH_OUTPUT_STATIC>* NormalOutputs(const ZOLT_RESOURCE& record)
{
    // Cubes are recognised by the RT_UNIT code. Every other type is tried as a MATRIX_RESOURCE,
    // and a record of neither class gives null.
    if (record.type == RT_UNIT) {
        const auto* cube = dynamic_cast<const CUBE_RESOURCE*>(&record);
        return cube ? &cube->outport : nullptr;
    }
    const auto* device = dynamic_cast<const MATRIX_RESOURCE*>(&record);
    return device ? &device->outport : nullptr;
}

} // namespace

bool PassesSignalTypeFilter(const ZOLT_RESOURCE& resource, const SIGNAL_TYPE_FILTER& filter, CZOLTResourceMgr& resources)
{
    // An empty filter means no filtering, so every record passes before any type test.
    if (filter.empty() || AlwaysShown(resource.type))
        return true;
    if (resource.type == RT_SIGNAL)
        return filter.contains(SignalTypeOf(resource));
    // The outputs are read from the stored record, fetched by type and oid, not from the record
    // passed in. A missing stored record, or one with no outputs, hides the resource.
    const ZOLT_RESOURCE_PTR stored = resources.GetResource(resource.type, resource.oid, true);
    const std::vector<SPATH_OUTPUT_STATIC>* outputs = stored ? NormalOutputs(*stored) : nullptr;
    if (!outputs)
        return false;
    // One supported type of any output is enough; with filter {3}, a device whose second output
    // supports 3 among other types is shown.
    for (const SPATH_OUTPUT_STATIC& output : *outputs) {
        for (const int type : output.support) {
            if (filter.contains(type))
                return true;
        }
    }
    return false;
}
