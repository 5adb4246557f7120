#pragma once

#include "core/options/BoolOption.h"

#include <atomic>

// The process-wide SP-As-EP flag that the route search tests.
std::atomic<bool>& SPAsEpFlag();

// The option "SP-As-EP": its flag is mirrored into the process-wide flag at construction and at every change.
class CBexSPAsEp : public CBoolOption {
public:
    CBexSPAsEp();

protected:
    void OnChanged(bool flag) override;
};
