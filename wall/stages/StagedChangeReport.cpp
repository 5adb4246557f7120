#include "wall/stages/StagedWindowChange.h"
#include "wall/windows/AddedPicture.h"
#include "wall/windows/WallWindowList.h"
#include "wall/windows/WindowClose.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WindowResults.h"

#include <set>

bool CStagedWindowChange::Report(const INNER_ONLINE_USER_RESOURCE* user, WND_STATUSTREE_LIST& openResults,
                                 WND_STATUSTREE_LIST& closeResults)
{
    VMSG_LIST messages;
    // Only a re-sourced window can fail here: the steps after the sorting out keep their results apart.
    for (auto& [orderKey, workingSet] : succeeded_) {
        if (IsWindowResultOk(*workingSet->statusTree)) {
            CommitOpenedWindow(*workingSet, user, key_, wall_.Windows(), messages);
            CompleteWindowResult(*workingSet, &openResults);
        } else {
            failed_.push_back(std::move(workingSet));
        }
    }
    succeeded_.clear();

    std::set<int> replacedIds;
    for (const auto& workingSet : failed_) {
        if (workingSet->replace)
            replacedIds.insert(workingSet->window->id);
        CompleteWindowResult(*workingSet, &openResults);
        // A window that keeps its place stays on the wall with the roads it holds; a picture that it did not take
        // leaves it as it was.
        if (IsResourced(*workingSet)) {
            auto* added = dynamic_cast<NEW_ZOLT_WINDOW_SCOPED*>(workingSet.get());
            if (added && added->addPicture && added->window)
                GiveBackAddedPicture(*wall_.Neighbours().finder, *added);
            RestoreWallWindow(*workingSet, wall_, true);
        }
    }

    WORKING_SET_LIST closed;
    WORKING_SET_LIST notClosed;
    SplitBySuccess(earlyClosingWindows_, closed, notClosed);
    SplitBySuccess(lateClosingWindows_, closed, notClosed);
    for (const auto& workingSet : closed) {
        // The window that was to replace it failed, so its close is announced after all.
        if (replacedIds.count(workingSet->window->id))
            workingSet->replace = false;
        CompleteWindowResult(*workingSet, &closeResults);
        QueueCloseWindowMsg(*workingSet, key_, messages);
    }
    for (const auto& workingSet : notClosed) {
        CompleteWindowResult(*workingSet, &closeResults);
        RestoreWallWindow(*workingSet, wall_, false);
    }
    wall_.Neighbours().broadcaster->PostMessages(messages);
    return !failed_.empty();
}
