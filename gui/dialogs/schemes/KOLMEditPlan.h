#pragma once

#include "gui/shell/seams/KOLMEditResource.h"

// The handler of the scheme tree: adding and modifying open the scheme dialog to edit, a double click opens it to
// run the scheme.
class CKOLMEditPlan : public IKOLMEditResource {
public:
    void EditResource(int type, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST& results) override;
    void ActivateResource(const ZOLT_RESOURCE_PTR& resource) override;
};
