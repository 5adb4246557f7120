#pragma once

#include "CubeBytesText.h"
#include "cubedrv/drivers/Projector.h"

#include <gtest/gtest.h>
#include <span>

// One operation run on a driver: the bytes it appends and its status code (tag 0x30001).
struct OPERATION_ROW {
    uint32_t code;
    const char* value;
    uint8_t allCubes;
    const char* bytes;
    uint32_t status;
};

// Runs every row on the driver, addressed to the driver alone unless the row is for all cubes.
inline void ExpectOperationRows(CProjector& driver, std::span<const OPERATION_ROW> rows)
{
    for (const OPERATION_ROW& row : rows) {
        const CubeAddressList addresses = row.allCubes ? CubeAddressList{} : CubeAddressList{driver.address};
        CubeBytes req;
        uint32_t timeout = 0;
        EXPECT_EQ(driver.RunOperation(row.code, addresses, row.value, row.allCubes, req, timeout),
            RESULT_STATUS(0x30001, row.status))
            << row.code << " " << row.value;
        EXPECT_EQ(HexBytes(req), row.bytes) << row.code << " " << row.value;
        EXPECT_EQ(timeout, 30000u);
    }
}
