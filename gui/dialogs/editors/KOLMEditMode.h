#pragma once

#include "gui/shell/seams/KOLMEditResource.h"

// The handler of the scene tree: adding and modifying open the scene dialog, a double click has the cubes of the
// scene's wall load it.
class CKOLMEditMode : public IKOLMEditResource {
public:
    void EditResource(int type, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST& results) override;
    void ActivateResource(const ZOLT_RESOURCE_PTR& resource) override;
};
