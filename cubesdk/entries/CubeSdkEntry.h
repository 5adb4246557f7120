#pragma once

#include "platform/ResultStatus.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

// What an entry of the cube SDK's table answers while it is empty (before the table is filled).
inline constexpr RESULT_STATUS CUBE_SDK_ENTRY_MISSING(MODULE_SERVER, 0x1001);

// One entry of the cube SDK's table: a function of these arguments that answers a status. An empty entry
// calls nothing and answers CUBE_SDK_ENTRY_MISSING.
template <class... Args>
class CCubeSdkEntry {
public:
    CCubeSdkEntry() = default;

    template <class F>
        requires(!std::same_as<std::decay_t<F>, CCubeSdkEntry> && std::is_invocable_r_v<RESULT_STATUS, F&, Args...>)
    CCubeSdkEntry(F function) : function_(std::move(function))
    {
    }

    RESULT_STATUS operator()(Args... args) const
    {
        return function_ ? function_(std::forward<Args>(args)...) : CUBE_SDK_ENTRY_MISSING;
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

private:
    std::function<RESULT_STATUS(Args...)> function_;
};
