#pragma once

#include "core/host/HostExports.h"
#include "core/host/RyxLayoutWork.h"
#include "core/threads/MyThread.h"
#include "platform/Singleton.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

// The sibling platform's module: five entries and its handle. The first and the last are the module's own
// set-up and clean-up, which the server never calls.
struct RYX_MODULE_TABLE {
    RYX_MODULE_TABLE() = default;
    // Unloads the module when it was loaded.
    ~RYX_MODULE_TABLE();
    RYX_MODULE_TABLE(const RYX_MODULE_TABLE&) = delete;
    RYX_MODULE_TABLE& operator=(const RYX_MODULE_TABLE&) = delete;

    uint64_t (*init)() = nullptr;
    ZOLT2RYXRegisterFunc* registerRecv = nullptr;
    ZOLT2RYXRegisterFunc* registerSend = nullptr;
    ZOLT2RYXSendDataFunc* sendData = nullptr;
    uint64_t (*uninit)() = nullptr;
    void* handle = nullptr;
};

// The server's side of the link to the sibling platform. The program loads no sibling module and sets none of
// the state flags, so the link is never normal, nothing is forwarded, and the worker thread is never started.
class CRedundinterfaceAPI : public CSingleton<CRedundinterfaceAPI>, protected CMyThread {
public:
    // The plain answer (high half 0) while the module or its entry is missing.
    static constexpr uint64_t kNoModule = 0x1001;

    // Layout files go to the folder "layout/" of the work path.
    CRedundinterfaceAPI();
    explicit CRedundinterfaceAPI(std::string layoutFolder);
    // Stops a worker that was started.
    ~CRedundinterfaceAPI() override;

    uint64_t RegisterRecvFunc(void* function) const;
    uint64_t RegisterSendFunc(void* function) const;
    // A "MODE_DATA" document first updates its wall's layout file (StoreModeData); every tag then goes to the
    // module's send entry, whose answer is returned.
    uint64_t SendData(const std::string& tag, const std::string& data) const;
    // True only while all three state flags are set.
    bool IsNormal() const;

    // The worker pass: applies and empties the pending layouts.
    void Run();
    void ApplyModeData(const WALL_REQUEST_LIST& walls);

    // What a loader of the sibling module would install; tests put fakes here.
    void SetModuleTable(std::unique_ptr<RYX_MODULE_TABLE> table) { module_ = std::move(table); }
    void SetStateFlags(bool first, bool second, bool third);
    const std::string& LayoutFolder() const { return layoutFolder_; }

protected:
    const std::shared_ptr<CRyxLayoutWork> layouts_;

private:
    CRedundinterfaceAPI(std::string layoutFolder, std::shared_ptr<CRyxLayoutWork> layouts);

    std::unique_ptr<RYX_MODULE_TABLE> module_;
    std::array<std::atomic<bool>, 3> flags_{};
    const std::string layoutFolder_;
};
