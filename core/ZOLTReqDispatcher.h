#pragma once

#include "core/ResMatchMode.h"
#include "core/UserLogManager.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

#include <memory>

// The request dispatcher; its init starts the message broadcaster's thread and registers the option
// "Resource-Match-Mode", which it holds; its uninit stops the thread.
class CZOLTReqDispatcher : public CSingleton<CZOLTReqDispatcher> {
public:
    RESULT_STATUS Init();
    void Uninit();
    bool IsInitialised() const { return initialised_; }

private:
    bool initialised_ = false;
    std::shared_ptr<CResMatchMode> matchMode_;
    // Owned here as the request records will be; it stays closed.
    CUserLogManager userLog_;
};
