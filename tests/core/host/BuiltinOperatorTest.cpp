/*
 * Checks the fields FillBuiltinOperator sets, and that GetBuiltinOperator returns the same object
 * each time with a handle equal to its own address.
 */
#include "core/host/BuiltinOperator.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(BuiltinOperator, IsTheAdministratorWithALowestPriorityAndAStableHandle)
{
    FillBuiltinOperator();
    const INNER_ONLINE_USER_RESOURCE& op = GetBuiltinOperator();
    EXPECT_EQ(op.oid, "KOLM_CLIENT.admin");
    EXPECT_EQ(op.type, 2);
    EXPECT_EQ(op.name, "admin");
    EXPECT_EQ(op.priority, -1);
    EXPECT_EQ(&GetBuiltinOperator(), &op);
    EXPECT_EQ(op.handle, reinterpret_cast<intptr_t>(&op));
}
