#pragma once

#include "cubesdk/entries/CubeSdkTable.h"

#include <string>
#include <utility>
#include <vector>

// An entry table that notes the name of every entry called, in call order. Unscripted entries answer
// `answer` and touch nothing.
class RecordingCubeSdk {
public:
    RecordingCubeSdk();
    RecordingCubeSdk(const RecordingCubeSdk&) = delete;
    RecordingCubeSdk& operator=(const RecordingCubeSdk&) = delete;

    // Replaces an entry: the call is noted, then body answers it.
    template <class... Args, class Body>
    void Script(CCubeSdkEntry<Args...>& entry, std::string name, Body body)
    {
        entry = [this, name = std::move(name), body = std::move(body)](Args... args) mutable {
            calls.push_back(name);
            return body(std::forward<Args>(args)...);
        };
    }

    CUBE_SDK_TABLE table;
    std::vector<std::string> calls;
    RESULT_STATUS answer{MODULE_CUBESDK, 0};

private:
    template <class... Args>
    void Record(CCubeSdkEntry<Args...>& entry, std::string name)
    {
        Script(entry, std::move(name), [this](Args...) { return answer; });
    }
};
