#pragma once

#include "core/options/BoolOption.h"
#include "devices/processors/ProcessorMgr.h"
#include "modules/ProcessorTestDriverHost.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A work folder with a processor.xml, the test driver module installed there on request, the driver's host
// record emptied, and "@Develop-Offline-Debug" switchable (put back at the end).
class ProcessorDriverTest : public testing::Test {
protected:
    ProcessorDriverTest();
    ~ProcessorDriverTest() override;

    static PROCESSOR_TEST_DRIVER_HOST& Host();
    static void SetOffline(bool on);

    void WriteConfig(const std::string& xml) const;
    // processor.xml listing the files, in that order.
    void List(const std::vector<std::string>& files) const;
    // Copies a built module into the work folder under the name.
    void Install(const std::string& module, const std::string& name) const;
    // The test driver installed as "test.so" and listed alone; the manager made and "P1" bound to "TestProc"
    // with the parameters "params".
    CProcessorMgr& BindTestDriver();
    // Whether the module file of the work folder is loaded in the process.
    bool IsLoaded(const std::string& name) const;

    TempDir folder;
    std::unique_ptr<CProcessorMgr> manager;

private:
    std::shared_ptr<CBoolOption> previousOption_;
};

// The calls' arguments, slot by slot, in the order they came.
std::vector<std::vector<std::string>> ArgumentsOf(const std::vector<DRIVER_CALL>& calls);
