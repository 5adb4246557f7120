/*
 * Returns a view past the first "|" that shares the caller's text storage.
 */
#include "model/helpers/TypedName.h"

std::string_view SplitTypedName(std::string_view text)
{
    const size_t bar = text.find('|');
    return bar == std::string_view::npos ? text : text.substr(bar + 1);
}
