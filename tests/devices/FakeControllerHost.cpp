/*
 * Supplies the exports a controller looks up from its host: HookUp hands Lookup to
 * HookUpControllerHost, and the lookup returns a free function's address for each name in
 * exported. Those functions have no object, so they reach the host through the file-wide current
 * pointer. The constructor sets that pointer and the destructor clears it, so a second host would
 * take it over and the functions may run only while a host lives. FakeObserverRegistry keeps each
 * registered observer by kind and type for Tell, and DeviceRecord builds the records the tests
 * pass in.
 */
#include "devices/FakeControllerHost.h"

#include "core/diagnostics/DebugLogAgent.h"
#include "devices/host/ControllerOffline.h"
#include "model/records/ProcessorRecords.h"
#include "model/vocabulary/ResourceTypes.h"

namespace {

// Null outside a host's lifetime; Current dereferences it without a check.
FakeControllerHost* current = nullptr;

class RecordingDebugLog : public CDebugLogAgent {
public:
    // The host's flag is read at each write, so a test can switch logging mid-run.
    bool IsEnabled() override { return FakeControllerHost::Current().logging; }
    void WriteStream(std::unique_ptr<std::ostringstream>& stream) override
    {
        FakeControllerHost::Current().Log(stream->str());
    }
};

// Fills value only when the store is SCRIPT_MATRIX and the model has a script; otherwise value is
// left as it came. The status is code 0 either way.
RESULT_STATUS GetScript(const std::string& store, const std::string& model, std::string& value)
{
    const auto& scripts = FakeControllerHost::Current().scripts;
    if (const auto found = scripts.find(model); store == "SCRIPT_MATRIX" && found != scripts.end())
        value = found->second;
    return RESULT_STATUS(MODULE_RESDB, 0);
}

bool IsOffline()
{
    return FakeControllerHost::Current().offline;
}

CDebugLogAgent* CreateLog()
{
    return new RecordingDebugLog;
}

} // namespace

FakeControllerHost::FakeControllerHost()
{
    current = this;
}

FakeControllerHost::~FakeControllerHost()
{
    // Releases the debug log and clears the offline hook before current goes null.
    ReleaseControllerDebugLog();
    SetControllerOfflineTest(nullptr);
    current = nullptr;
}

FakeControllerHost& FakeControllerHost::Current()
{
    return *current;
}

HOST_EXPORT_LOOKUP FakeControllerHost::Lookup()
{
    return [this](const char* name) -> void* {
        // A name missing from exported yields null even if it is one of the known names, which
        // lets a test withdraw an export.
        if (!exported.contains(name))
            return nullptr;
        const std::string wanted = name;
        if (wanted == kGetDataFromResDBExport)
            return reinterpret_cast<void*>(&GetScript);
        if (wanted == kIsOffLineDebugExport)
            return reinterpret_cast<void*>(&IsOffline);
        // Any other exported name gets the log factory, kCreateDebugLogExport included.
        return reinterpret_cast<void*>(&CreateLog);
    };
}

void FakeControllerHost::HookUp()
{
    HookUpControllerHost(Lookup());
}

std::string FakeControllerHost::Logged() const
{
    std::lock_guard guard(mutex_);
    return logged_;
}

void FakeControllerHost::Log(const std::string& text)
{
    std::lock_guard guard(mutex_);
    // Appended under the same mutex that Logged takes.
    logged_ += text;
}

void FakeObserverRegistry::RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    Keep("add", type, std::move(observer));
}

void FakeObserverRegistry::RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    Keep("modify", type, std::move(observer));
}

void FakeObserverRegistry::RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    Keep("delete", type, std::move(observer));
}

void FakeObserverRegistry::Keep(const std::string& kind, int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    // registrations keeps the order of the calls; observers_ groups the observers for Tell.
    registrations.emplace_back(kind, type);
    observers_[{kind, type}].push_back(std::move(observer));
}

void FakeObserverRegistry::Tell(const std::string& kind, const ZOLT_RESOURCE_PTR& record)
{
    // operator[] adds an empty list for a (kind, type) with no observers, so telling such a record
    // calls nothing.
    for (const auto& observer : observers_[{kind, record->type}])
        observer->Invoke({record});
}

ZOLT_RESOURCE_PTR DeviceRecord(int type, const std::string& oid, const std::string& model, const std::string& address,
                               const std::map<std::string, std::string>& extra)
{
    std::shared_ptr<BASE_DEVICE_RESOURCE> device;
    // Only processors get a processor record; every other type becomes a matrix record that
    // carries extra.
    if (type == RT_PROCESSOR) {
        device = std::make_shared<PROCESSOR_RESOURCE>();
    } else {
        auto matrix = std::make_shared<MATRIX_RESOURCE>();
        matrix->extra = extra;
        device = matrix;
    }
    device->oid = oid;
    device->type = type;
    device->model = model;
    device->ctrlstring = address;
    return device;
}
