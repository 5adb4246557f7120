/*
 * Takes a resource message posted to the main frame and shows the change in the view that lists
 * that kind of resource: signals go to the signal view's list and tree, scenes and schemes to
 * their trees, matrices to the matrix list. A group is routed by the type of its members, so a new
 * signal group reaches the signal view. Each Show function handles add, modify and delete and
 * ignores other codes, so a move message is dropped here. The message is owned by the unique_ptr
 * and freed when OnResourceEvent returns, on every path.
 */
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "store/manager/ResourceMessages.h"

namespace {

// The type a resource counts as: its own, or for a group the type of its members; 0 for a group without its
// group record.
int EffectiveType(const ZOLT_RESOURCE& resource)
{
    if (resource.type != RT_GROUP)
        return resource.type;
    // A group that is not a GROUP_RESOURCE gives 0, which matches no case in OnResourceEvent, so
    // its message is dropped.
    const auto* group = dynamic_cast<const GROUP_RESOURCE*>(&resource);
    return group ? group->leaf : 0;
}

void ShowInTree(CKOLMResourceTreeView& tree, const MSG_RESOURCE& message)
{
    switch (message.code) {
    case MESSAGE_ADD_RESOURCE:
        return tree.AddResource(message);
    case MESSAGE_MODIFY_RESOURCE:
        return tree.UpdateResource(message);
    case MESSAGE_DELETE_RESOURCE:
        return tree.RemoveResource(message);
    default:
        return;
    }
}

void ShowInSignalView(CKOLMSignalView& view, const MSG_RESOURCE& message)
{
    switch (message.code) {
    case MESSAGE_ADD_RESOURCE:
        // Adding is left to the signal view as a whole, while changes and removals go to both its
        // list and its tree.
        return view.AddResource(message);
    case MESSAGE_MODIFY_RESOURCE:
        view.List().UpdateResource(message);
        return view.Tree().UpdateResource(message);
    case MESSAGE_DELETE_RESOURCE:
        view.List().RemoveResource(message);
        return view.Tree().RemoveResource(message);
    default:
        return;
    }
}

void ShowInMatrixList(CKOLMResourceListView& list, const MSG_RESOURCE& message)
{
    switch (message.code) {
    case MESSAGE_ADD_RESOURCE:
        // A new resource appears only when it was added to the group the list is showing, compared
        // without case; with no current group nothing is added. Changes and removals are passed on
        // whatever the group.
        if (list.CurrentGroup() && EqualsNoCase(message.groupid, list.CurrentGroup()->oid))
            list.AddResource(message.resource);
        return;
    case MESSAGE_MODIFY_RESOURCE:
        return list.UpdateResource(message);
    case MESSAGE_DELETE_RESOURCE:
        return list.RemoveResource(message);
    default:
        return;
    }
}

} // namespace

void CMainFrame::OnResourceEvent(std::unique_ptr<VMSG> message)
{
    // Messages of another class, or without a resource, are dropped.
    const auto* resourceMessage = dynamic_cast<const MSG_RESOURCE*>(message.get());
    if (!resourceMessage || !resourceMessage->resource)
        return;
    switch (EffectiveType(*resourceMessage->resource)) {
    case RT_SIGNAL:
        return ShowInSignalView(*signalView_, *resourceMessage);
    case RT_SCENE:
        return ShowInTree(*sceneTree_, *resourceMessage);
    case RT_SCHEME:
        return ShowInTree(*schemeTree_, *resourceMessage);
    case RT_MATRIX:
        return ShowInMatrixList(*matrixList_, *resourceMessage);
    default:
        return;
    }
}
