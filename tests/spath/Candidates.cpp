/*
 * Test helpers that describe spath candidates as short text: the source's match kind, or its name
 * plus its channel when that is not -1, then '@' and the input number. They also find which bucket
 * of a SPATH_BUCKET_LIST holds a candidate with a given description.
 */
#include "spath/Candidates.h"

#include <algorithm>

std::string Describe(const SPATH_CANDIDATE& candidate)
{
    const SPATH_NODE& source = *candidate.source;
    std::string text;
    // matchMode 1, 2 and any other non-zero value give VLINK, APP and IP; with matchMode 0, a
    // source named Cam on channel 2 feeding input 5 gives "Cam:2@5".
    if (source.matchMode != 0)
        text = source.matchMode == 1 ? "VLINK" : source.matchMode == 2 ? "APP" : "IP";
    else if (source.channel == -1)
        text = source.name;
    else
        text = source.name + ':' + std::to_string(source.channel);
    return text + '@' + std::to_string(candidate.input);
}

std::vector<std::string> Describe(const SPATH_CANDIDATE_LIST& candidates)
{
    std::vector<std::string> texts;
    for (const SPATH_CANDIDATE& candidate : candidates)
        texts.push_back(Describe(candidate));
    return texts;
}

int BucketOf(const SPATH_BUCKET_LIST& buckets, const std::string& candidate)
{
    // Copies a deque's entries out with AppendTo so they can be searched by description.
    const auto holds = [&](const SPATH_CANDIDATE_DEQUE& list) {
        SPATH_CANDIDATE_LIST entries;
        list.AppendTo(entries);
        return std::any_of(entries.begin(), entries.end(),
                           [&](const SPATH_CANDIDATE& entry) { return Describe(entry) == candidate; });
    };
    // Looks in both lists of each bucket and returns the lowest bucket index holding the
    // description, or -1 when none does.
    for (size_t bucket = 0; bucket < buckets.size(); ++bucket)
        if (holds(buckets[bucket].first) || holds(buckets[bucket].second))
            return static_cast<int>(bucket);
    return -1;
}
