/*
 * Orders resources for the list and tree views with three comparators built on a natural compare
 * of names. The list sorts stably by name, or by type and then signal type. The tree sorts a
 * group's members by type and then by name.
 */
#include "gui/shell/views/ResourceOrder.h"

#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

bool NameBefore(const ZOLT_RESOURCE_PTR& a, const ZOLT_RESOURCE_PTR& b)
{
    return CompareLogical(a->name, b->name) < 0;
}

bool TypeThenNameBefore(const ZOLT_RESOURCE_PTR& a, const ZOLT_RESOURCE_PTR& b)
{
    if (a->type != b->type)
        return a->type < b->type;
    return NameBefore(a, b);
}

bool SignalTypeBefore(const ZOLT_RESOURCE_PTR& a, const ZOLT_RESOURCE_PTR& b)
{
    if (a->type != b->type)
        return a->type < b->type;
    // Only two signals compare by signal type; two other records of the same type go straight to
    // their names.
    if (a->type == RT_SIGNAL && SignalTypeOf(*a) != SignalTypeOf(*b))
        return SignalTypeOf(*a) < SignalTypeOf(*b);
    return NameBefore(a, b);
}

} // namespace

void SortResources(std::vector<ZOLT_RESOURCE_PTR>& resources, int mode)
{
    if (mode == SORT_BY_SIGNAL_TYPE) {
        std::stable_sort(resources.begin(), resources.end(), SignalTypeBefore);
        return;
    }
    // Descending order is the ascending stable result reversed, so equal names also end up in the
    // reverse of their input order.
    std::stable_sort(resources.begin(), resources.end(), NameBefore);
    if (mode == SORT_BY_NAME_DESC)
        std::reverse(resources.begin(), resources.end());
}

void SortGroupMembers(ZOLT_RESOURCE_LIST& members)
{
    // std::list::sort is stable, so members of the same type with equal names keep their order.
    members.sort(TypeThenNameBefore);
}
