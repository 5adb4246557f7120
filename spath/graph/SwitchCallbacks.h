#pragma once

#include <string>

struct SwitchPlan;

// Switch callbacks that builders install in nodes. Each records into one map of the caller's switch plan and
// does nothing when the plan or that map is missing; recording the same switch twice leaves one entry.

// Matrices: every switch.
void RecordMatrixSwitch(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);
// Decoders: only the first use of the output switches it.
void RecordFirstSwitch(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);
void RecordDecoderSwitch(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);
// Audio matrices, keyed by the name after its first '|': audio devices switch at every use, others only at
// the first.
void RecordAudioSwitch(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);
void RecordAudioSwitchAlways(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);

// Cube parts: interfaces and loops switch at the first use and free at every release.
struct RecordCubeSwitch {
    static void InterfaceConnect(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);
    static void InterfaceDisconnect(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);
    static void LoopConnect(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);
    static void LoopDisconnect(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);
    static void QuarterPicture(const std::string& name, int input, int output, int useCount, SwitchPlan* plan);
};

// The input rule's answer: 1 took the source, 0 let it go. Both create the accepted-input map first.
void RecordRuleAccepted(const std::string& name, int input, int answer, SwitchPlan* plan);
void RecordRuleReleased(const std::string& name, int input, int answer, SwitchPlan* plan);
