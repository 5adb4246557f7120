/*
 * Fixture for tests that run CProcessorMgr against the test driver module. The constructor empties
 * the shared host's call record and turns offline debug off, keeping the replaced option object
 * for the destructor to restore. Tests copy modules into the temporary folder, list them in
 * processor.xml, then build a manager over that folder; BindTestDriver does all three and binds
 * "P1".
 */
#include "devices/processors/ProcessorDriverFixture.h"

#include "core/options/ServerOptions.h"

#include <dlfcn.h>

#include <filesystem>

// Captured in the initializer, before SetOffline swaps in a new option object.
ProcessorDriverTest::ProcessorDriverTest() : previousOption_(OfflineDebugOption())
{
    Host().Reset();
    SetOffline(false);
}

ProcessorDriverTest::~ProcessorDriverTest()
{
    // The manager is torn down while the test's option is still in force, and only then is the
    // saved option put back.
    manager.reset();
    OfflineDebugOption() = previousOption_;
}

PROCESSOR_TEST_DRIVER_HOST& ProcessorDriverTest::Host()
{
    return *ProcessorTestDriverHost();
}

void ProcessorDriverTest::SetOffline(bool on)
{
    OfflineDebugOption() = std::make_shared<CBoolOption>("@Develop-Offline-Debug", on ? "true" : "false");
}

void ProcessorDriverTest::WriteConfig(const std::string& xml) const
{
    WriteFileBytes(folder.File("processor.xml"), xml);
}

void ProcessorDriverTest::List(const std::vector<std::string>& files) const
{
    std::string items;
    for (const std::string& file : files)
        items += "<item>" + file + "</item>";
    // For {"a.so", "b.so"} this writes <processor
    // version="3"><processorConfig><item>a.so</item><item>b.so</item></processorConfig></processor>;
    // an empty list leaves processorConfig empty.
    WriteConfig("<processor version=\"3\"><processorConfig>" + items + "</processorConfig></processor>");
}

void ProcessorDriverTest::Install(const std::string& module, const std::string& name) const
{
    // With default options, copy_file throws when the target already exists, so a name can be
    // installed only once per fixture.
    std::filesystem::copy_file(module, folder.File(name));
}

CProcessorMgr& ProcessorDriverTest::BindTestDriver()
{
    Install(PROCESSOR_TEST_DRIVER, "test.so");
    List({"test.so"});
    manager = std::make_unique<CProcessorMgr>(folder.Folder());
    EXPECT_EQ(manager->AddProcessor("TestProc", "P1", "params"), RESULT_STATUS(MODULE_SERVER, 0));
    return *manager;
}

bool ProcessorDriverTest::IsLoaded(const std::string& name) const
{
    // RTLD_NOLOAD yields a handle only for a module that is already loaded, without loading it.
    // That handle adds a reference, which dlclose gives back.
    void* handle = dlopen(folder.File(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

std::vector<std::vector<std::string>> ArgumentsOf(const std::vector<DRIVER_CALL>& calls)
{
    std::vector<std::vector<std::string>> arguments;
    for (const DRIVER_CALL& call : calls)
        arguments.push_back(call.args);
    return arguments;
}
