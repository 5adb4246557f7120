/*
 * Reads signal and processor records by identifier through the host's resource look-up function.
 * Lookup fetches the record as a base resource pointer and narrows it with dynamic_pointer_cast,
 * so a missing host function, a missing record and a record of another class all give null. The
 * signal helpers and the processor checks build on it; the detailed flag chooses between the short
 * and the full record.
 */
#include "spath/graph/ResourceLookups.h"

#include "model/records/ProcessorRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "spath/graph/SPathHostFunctions.h"
#include "spath/graph/SignalTypes.h"

#include <algorithm>

namespace {

template <class Record>
std::shared_ptr<Record> Lookup(int type, const std::string& oid, bool detailed)
{
    GetZOLTResouceExFunc* lookup = SPathHostFunctions().GetZOLTResouceEx;
    if (!lookup)
        return nullptr;
    ZOLT_RESOURCE_PTR record;
    lookup(type, oid, detailed ? 1 : 0, record);
    return std::dynamic_pointer_cast<Record>(record);
}

} // namespace

bool HasResourceLookup()
{
    return SPathHostFunctions().GetZOLTResouceEx != nullptr;
}

bool GetSignalTypeAndModel(const std::string& oid, int& signalType, std::string& model)
{
    // The short record is enough for the output type and the model.
    const auto signal = Lookup<BASE_SIGNAL_RESOURCE>(RT_SIGNAL, oid, false);
    if (!signal)
        return false;
    signalType = signal->output;
    model = signal->model;
    return true;
}

bool GetSignalModel(const std::string& oid, std::string& model)
{
    // Only the model is wanted; the type goes to a local.
    int signalType = 0;
    return GetSignalTypeAndModel(oid, signalType, model);
}

bool GetSignalResource(const std::string& oid, std::shared_ptr<BASE_SIGNAL_RESOURCE>& signal)
{
    signal = Lookup<BASE_SIGNAL_RESOURCE>(RT_SIGNAL, oid, true);
    return signal != nullptr;
}

bool IsBex5800Or5000Model(const std::string& model)
{
    return EqualsNoCase(model, "Velmora Bex5800") || EqualsNoCase(model, "Velmora Bex5000");
}

bool IsAudioProcessorName(const std::string& name)
{
    const auto processor = Lookup<BASE_PROCESSOR_RESOURCE>(RT_PROCESSOR, name, false);
    return processor && IsBex5800Or5000Model(processor->model);
}

bool HasAudioProcessorPort(const std::string& name)
{
    const auto processor = Lookup<PROCESSOR_RESOURCE>(RT_PROCESSOR, name, true);
    // Needs the full record because the port list is read; the ports are checked before the model.
    return processor && FindAudioPort(processor->inport) != processor->inport.end() &&
           IsBex5800Or5000Model(processor->model);
}

std::vector<SPATH_INPUT_DYNAMIC>::const_iterator FindAudioPort(const std::vector<SPATH_INPUT_DYNAMIC>& ports)
{
    return std::find_if(ports.begin(), ports.end(),
                        [](const SPATH_INPUT_DYNAMIC& port) { return Carries(port.support, ST_AUDIO); });
}
