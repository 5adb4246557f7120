/*
 * Loads a separate probe module that looks up each host export by name and calls it. It then
 * checks what the probe saw against a fresh Resource.db in the work path and one signal added
 * through the resource manager. The checks cover missing exports, the work path, signal lookups,
 * empty and null keys, matrix scripts, and the bridge without a sibling module.
 */
#include "core/host/HostExports.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/SignalPairTable.h"
#include "modules/HostExportsProbe.h"
#include "resources/SqlResource.h"
#include "store/database/ResourceDatabaseCreator.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "support/RawSqlite.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>

namespace {

// Resource.db made by the store's creation function in the work path, which the program's exports use, and
// removed again at the end.
class WorkPathDatabase {
public:
    WorkPathDatabase() : path_(std::string(GetKOLMWorkPath()) + "Resource.db")
    {
        // Any file left over is removed first, so the database comes from the creation script
        // alone.
        std::filesystem::remove(path_);
        std::string script;
        // If the script fails to load, creation is not attempted and Created() reports false.
        created_ = LoadSqlResource(script) && CreateResourceDatabase(path_, script);
    }
    ~WorkPathDatabase() { std::filesystem::remove(path_); }
    // Copying is deleted so that only one object removes the file.
    WorkPathDatabase(const WorkPathDatabase&) = delete;
    WorkPathDatabase& operator=(const WorkPathDatabase&) = delete;

    bool Created() const { return created_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool created_ = false;
};

} // namespace

TEST(HostExportsModule, AModuleFindsEveryExportByNameAndGetsTheServersAnswers)
{
    WorkPathDatabase database;
    ASSERT_TRUE(database.Created());
    BuildSignalPairTable(); // as the run step does before any module is loaded
    CZOLTResourceMgr& manager = CZOLTResourceMgr::GetInstance();
    manager.Start();
    auto signal = std::make_shared<SIGNAL_RESOURCE>();
    signal->oid = "KOLM_SIGNAL.probe";
    signal->type = RT_SIGNAL;
    signal->name = "camera 1";
    signal->output = 1;
    signal->extra["location"] = "north gate";
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    ASSERT_EQ(manager.AddResources("KOLM_CLIENT.admin", "KOLM_SIGNAL.ROOT.ID", {signal}, results, messages),
        RESULT_STATUS(MODULE_SERVER, 0));

    // RTLD_NOW resolves the module's symbols at load, so an unresolved one fails here with
    // dlerror's message. RTLD_LOCAL keeps its symbols out of later lookups.
    void* module = dlopen(HOST_PROBE_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto* probeExports = reinterpret_cast<ProbeHostExportsFunc*>(dlsym(module, kProbeHostExportsEntry));
    ASSERT_NE(probeExports, nullptr);
    HOST_EXPORTS_PROBE probe;
    probeExports(signal->oid, probe);
    dlclose(module);

    EXPECT_EQ(probe.missing, std::vector<std::string>());
    EXPECT_EQ(probe.workPath, GetKOLMWorkPath());
    EXPECT_EQ(probe.workPath.back(), '/');

    EXPECT_EQ(probe.unknownSignalStatus, 281479271686150u);
    EXPECT_EQ(probe.unknownSignal, nullptr);
    // The expected value puts MODULE_SERVER in the upper 32 bits and a zero code below it.
    EXPECT_EQ(probe.storedSignalStatus, uint64_t{MODULE_SERVER} << 32);
    const auto* stored = dynamic_cast<const SIGNAL_RESOURCE*>(probe.storedSignal.get());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name, "camera 1");
    EXPECT_EQ(stored->extra, signal->extra);
    EXPECT_EQ(probe.briefSignalStatus, uint64_t{MODULE_SERVER} << 32);
    ASSERT_NE(probe.briefSignal, nullptr);
    EXPECT_EQ(probe.briefSignal->name, "camera 1");
    // The brief lookup returns a record that carries the name but is not a SIGNAL_RESOURCE.
    EXPECT_EQ(dynamic_cast<const SIGNAL_RESOURCE*>(probe.briefSignal.get()), nullptr) << "the brief record";

    EXPECT_EQ(probe.emptyKeysStatus, 0u);
    // The outputs still hold "untouched": an empty key list or a null key returns status 0 and
    // writes nothing.
    EXPECT_EQ(probe.emptyKeysValue, "untouched");
    EXPECT_EQ(probe.nullKeyStatus, 0u);
    EXPECT_EQ(probe.nullKeyValue, "untouched");
    EXPECT_EQ(RESULT_STATUS::FromValue(probe.scriptStatus).code, 0u);
    EXPECT_EQ(probe.script, RawColumn(database.Path(), "SELECT SCRIPT FROM MATRIX_SCRIPT WHERE MODEL = 'AD';").at(0));
    EXPECT_EQ(RESULT_STATUS::FromValue(probe.noScriptStatus).code, 0u) << "a model without a script is no failure";
    EXPECT_EQ(probe.noScriptValue, "untouched");

    EXPECT_EQ(probe.fromFive, 2u);
    EXPECT_EQ(probe.fromTwo, 2u);
    EXPECT_EQ(probe.registerRecv, 4097u);
    EXPECT_FALSE(probe.normal);
}
