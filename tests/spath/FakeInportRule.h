#pragma once

#include "spath/rules/InportRule.h"

#include <set>
#include <string>

// An input rule with settable answers; the base answers everything it does not set.
class CFakeInportRule : public CInportRule {
public:
    void Configure(const std::string& name) override { configuredName = name; }
    int GetInputLimit(int, const std::set<int>&) override { return inputLimit; }
    RESULT_STATUS Check(int, int, int, int, ISPathHeadwater&) override { return RESULT_STATUS(MODULE_SERVER, 0); }
    int Occupy(int, int, int, int, ISPathHeadwater&) override { return -1; }
    int Release(int, int, int, int, ISPathHeadwater&) override { return -1; }
    int GetSourceLimit(int, const std::set<int>&) override { return sourceLimit; }
    bool IsMatrixEnabled() override { return matrixEnabled; }
    bool AcceptsModel(const std::string& model) override { return acceptedModels.count(model) > 0; }

    std::string configuredName;
    int inputLimit = 0;
    int sourceLimit = 0;
    bool matrixEnabled = true;
    std::set<std::string> acceptedModels;
};
