#pragma once

#include "model/helpers/TypedName.h"
#include "platform/Text.h"

#include <string_view>

// Whether a typed id ("<type>|<name>", or a plain name) names the device: the part after the first bar, or the
// whole id without one, equals the name ignoring case.
inline bool MatchUntypedId(std::string_view name, std::string_view typedId)
{
    return EqualsNoCase(SplitTypedName(typedId), name);
}
