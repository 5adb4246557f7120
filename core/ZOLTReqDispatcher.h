#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

// The request dispatcher; its init starts the message broadcaster's thread and its uninit stops it.
class CZOLTReqDispatcher : public CSingleton<CZOLTReqDispatcher> {
public:
    RESULT_STATUS Init();
    void Uninit();
    bool IsInitialised() const { return initialised_; }

private:
    bool initialised_ = false;
};
