#pragma once

#include "gui/shell/seams/KOLMEditResource.h"

class CKOLMResourceListView;

// The handler of a signal view's tree: a clicked group's members go to the view's list; editing opens the signal
// dialog.
class CKOLMSignalTreeUpdateResource : public IKOLMEditResource {
public:
    explicit CKOLMSignalTreeUpdateResource(CKOLMResourceListView& list) : list_(list) {}

    void EditResource(int type, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST& results) override;
    void OnResourceSelected(const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_LIST& members) override;

private:
    CKOLMResourceListView& list_;
};
