#pragma once

#include "gui/shell/seams/KOLMEditResource.h"

// The handler of the matrix list: adding and modifying open the matrix dialog over the active window; the list
// hears of the change through the resource manager's messages.
class CKOLMEditDevice : public IKOLMEditResource {
public:
    void EditResource(int type, const ZOLT_RESOURCE_PTR& device, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST& results) override;
};
