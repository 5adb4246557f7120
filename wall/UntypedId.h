#pragma once

#include "model/TypedName.h"
#include "platform/Text.h"

#include <string_view>

// Whether a typed id ("<type>|<name>", or a plain name) names the device, ignoring case.
inline bool MatchUntypedId(std::string_view typedId, std::string_view name)
{
    return EqualsNoCase(SplitTypedName(typedId), name);
}
