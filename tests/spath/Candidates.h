#pragma once

#include "spath/graph/SourceCandidates.h"

#include <string>
#include <vector>

// A candidate as "<source>@<input>": a device output as "<device>:<channel>", a signal by name, a virtual
// source as VLINK, APP or IP.
std::string Describe(const SPATH_CANDIDATE& candidate);
std::vector<std::string> Describe(const SPATH_CANDIDATE_LIST& candidates);
// The bucket that holds the described candidate, -1 when none does.
int BucketOf(const SPATH_BUCKET_LIST& buckets, const std::string& candidate);
