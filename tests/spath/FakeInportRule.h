/*
 * A test double for an input rule. Check, occupy and release each log their arguments together
 * with the source's record and ports into calls, then return the answer the test set. The limit,
 * matrix and model queries just return plain fields, and Configure only keeps the name it was
 * given.
 */
#pragma once

#include "spath/graph/SPathHeadwater.h"
#include "spath/rules/InportRule.h"

#include <set>
#include <string>
#include <vector>

// An input rule with settable answers; the base answers everything it does not set.
class CFakeInportRule : public CInportRule {
public:
    void Configure(const std::string& name) override { configuredName = name; }
    int GetInputLimit(int, const std::set<int>&) override { return inputLimit; }
    RESULT_STATUS Check(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) override
    {
        Log("check", inport, inportSignal, outport, outportSignal, source);
        return checkAnswer;
    }
    int Occupy(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) override
    {
        Log("occupy", inport, inportSignal, outport, outportSignal, source);
        return occupyAnswer;
    }
    int Release(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) override
    {
        Log("release", inport, inportSignal, outport, outportSignal, source);
        return releaseAnswer;
    }
    int GetSourceLimit(int, const std::set<int>&) override { return sourceLimit; }
    bool IsMatrixEnabled() override { return matrixEnabled; }
    // A model is accepted only after a test adds it, so an empty set accepts none.
    bool AcceptsModel(const std::string& model) override { return acceptedModels.count(model) > 0; }

    std::string configuredName;
    int inputLimit = 0;
    int sourceLimit = 0;
    bool matrixEnabled = true;
    std::set<std::string> acceptedModels;
    // Until a test changes them, check answers success, and occupy and release answer -1.
    RESULT_STATUS checkAnswer{MODULE_SERVER, 0};
    int occupyAnswer = -1;
    int releaseAnswer = -1;
    // Every check, occupy and release as
    // "<what> <inport>/<signal> -> <outport>/<signal> from <source> <outport>/<inport>".
    std::vector<std::string> calls;

private:
    // The source is read through its interface. Check with inport 1, signal 0, outport 2, signal 0
    // and a source "S" with outport -1 and inport 1 logs "check 1/0 -> 2/0 from S -1/1".
    void Log(const char* what, int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source)
    {
        calls.push_back(std::string(what) + ' ' + std::to_string(inport) + '/' + std::to_string(inportSignal) +
                        " -> " + std::to_string(outport) + '/' + std::to_string(outportSignal) + " from " +
                        source.GetRecord() + ' ' + std::to_string(source.GetOutport()) + '/' +
                        std::to_string(source.GetInport()));
    }
};
