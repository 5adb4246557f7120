#pragma once

#include "store/tables/ZOLTResourceTable.h"

// What adding, modifying and activating a resource means for the resource type of a view: the owner of a resource
// view attaches a handler, and the view owns it from then on. Called on the GUI thread only.
class IKOLMEditResource {
public:
    virtual ~IKOLMEditResource() = default;

    // Add (no resource) or modify (the resource) within the group that holds or is to hold it; the views pass an
    // empty result list.
    virtual void EditResource(
        int type, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group, ZOLT_RESOURCE_LIST& results) = 0;
    // A group was clicked in a tree; members are its non-group members.
    virtual void OnResourceSelected(const ZOLT_RESOURCE_PTR& /*group*/, const ZOLT_RESOURCE_LIST& /*members*/) {}
    // A resource was double-clicked.
    virtual void ActivateResource(const ZOLT_RESOURCE_PTR& /*resource*/) {}
};
