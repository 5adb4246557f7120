/*
 * Two source-counting rules: Check compares a source's recorded uses with the limit, Occupy counts
 * one more use of a source-target pair, and Release hands the pair to DropRuleUse and erases the
 * entry when it returns true. Occupy and Release always return -1.
 */
#include "spath/rules/DeviceDefRules.h"

#include "spath/graph/SPathHeadwater.h"
#include "spath/rules/RuleAnswers.h"
#include "spath/rules/RuleCounts.h"

RESULT_STATUS CDeviceDefRule::Check(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const auto targets = uses.find(source.GetRecord());
    // A target the source already feeds is always allowed; a new one only while the distinct
    // targets stay below the limit, e.g. limit 2 with A and B recorded refuses C.
    if (targets == uses.end() || targets->second.count(target.GetRecord()) > 0)
        return kRuleAllowed;
    return limit > targets->second.size() ? kRuleAllowed : kRuleLimitReached;
}

int CDeviceDefRule::Occupy(ISPathHeadwater& source, ISPathHeadwater& target)
{
    // Repeating a pair raises its count, so Check still sees one target however often it is
    // occupied.
    ++uses[source.GetRecord()][target.GetRecord()];
    return -1;
}

int CDeviceDefRule::Release(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const auto targets = uses.find(source.GetRecord());
    if (targets != uses.end() && DropRuleUse(targets->second, target.GetRecord()))
        uses.erase(targets);
    return -1;
}

RESULT_STATUS CBexRQM520xRule::Check(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const auto channels = uses.find(source.GetRecord());
    // Below the limit on channels any request passes; at it, only a channel already in use can,
    // while its targets stay below the limit or include this target. Example: limit 1, channel 3
    // feeding A: channel 3 to A passes, to B is refused, and channel 4 is refused.
    if (channels == uses.end() || channels->second.size() < limit)
        return kRuleAllowed;
    const auto targets = channels->second.find(source.GetInport());
    if (targets == channels->second.end())
        return kRuleLimitReached;
    if (targets->second.size() < limit || targets->second.count(target.GetRecord()) > 0)
        return kRuleAllowed;
    return kRuleLimitReached;
}

int CBexRQM520xRule::Occupy(ISPathHeadwater& source, ISPathHeadwater& target)
{
    ++uses[source.GetRecord()][source.GetInport()][target.GetRecord()];
    return -1;
}

int CBexRQM520xRule::Release(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const auto channels = uses.find(source.GetRecord());
    if (channels == uses.end())
        return -1;
    const auto targets = channels->second.find(source.GetInport());
    // An emptied channel is removed, and the source too once it has no channels left.
    if (targets != channels->second.end() && DropRuleUse(targets->second, target.GetRecord())) {
        channels->second.erase(targets);
        if (channels->second.empty())
            uses.erase(channels);
    }
    return -1;
}
