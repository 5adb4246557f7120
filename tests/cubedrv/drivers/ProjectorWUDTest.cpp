/*
 * Checks that the WUD driver only powers all cubes at once, using two fixed 15-byte frames, and
 * refuses every other request with status 1 and an empty req.
 */
#include "cubedrv/OperationRows.h"
#include "cubedrv/drivers/ProjectorWUD.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectorWUD, PowersAllCubesWithTheFixedFramesAndServesNothingElse)
{
    // The last byte is the sum of the first fourteen modulo 256: F5+B1+01+01+FF+FF+10+00+01 is
    // 951, and 951-768 = 183 = 0xB7. The OFF frame is one less in both.
    const OPERATION_ROW rows[] = {
        {0, "ON", 1, "F5 B1 01 01 FF FF 10 00 01 00 00 00 00 00 B7", 0},
        {0, "OFF", 1, "F5 B1 01 01 FF FF 10 00 00 00 00 00 00 00 B6", 0},
        {0, "ON", 0, "", 1},
        {0, "on", 1, "", 1},
        {17, "VIRTUALKEY_MENU", 1, "", 1},
        {1036, "1", 1, "", 1},
    };
    ProjectorWUD cube("00-00", 0, 0, "WX-1", {});
    ExpectOperationRows(cube, rows);

    CubeBytes req;
    uint32_t timeout = 0;
    EXPECT_EQ(cube.BuildOperationQuery(0, {}, 1, req), RESULT_STATUS(0x30001, 1));
    EXPECT_EQ(cube.RunOperationMap({{0, "ON"}}, {}, 1, req, timeout), RESULT_STATUS(0x30001, 1));
    EXPECT_TRUE(req.empty());
}

} // namespace
