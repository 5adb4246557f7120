/*
 * Keeps the built-in operator in a function-local static holder, built on its first call, and sets
 * the operator's identity fields in place.
 */
#include "core/host/BuiltinOperator.h"

#include "model/vocabulary/ResourceTypes.h"

#include <cstdint>

namespace {

struct BUILTIN_OPERATOR_HOLDER {
    // The handle is the holder's own address, read as an integer.
    INNER_ONLINE_USER_RESOURCE record{reinterpret_cast<intptr_t>(this)};
};

} // namespace

INNER_ONLINE_USER_RESOURCE& GetBuiltinOperator()
{
    static BUILTIN_OPERATOR_HOLDER holder;
    return holder.record;
}

void FillBuiltinOperator()
{
    INNER_ONLINE_USER_RESOURCE& op = GetBuiltinOperator();
    op.oid = "KOLM_CLIENT.admin";
    op.type = RT_CLIENT;
    op.name = "admin";
    op.priority = -1;
}
