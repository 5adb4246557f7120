#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

// The preview wall "PREVIEW_ID" and its preview server module.
class CPreviewWall : public CSingleton<CPreviewWall> {
public:
    RESULT_STATUS Init();
    // Shut-down: un-initialises and releases the preview module when one is loaded.
    void ReleasePreviewModule();
};
