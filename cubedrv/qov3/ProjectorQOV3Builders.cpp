/*
 * Builds the request for each operation and query that has its own builder, by passing fixed
 * numbers to WriteSetting or WriteQuery. A setting builder names its setting-table entry directly.
 * A query builder passes a first entry, a count and an index. WriteQuery rejects an index outside
 * 1..count and otherwise asks query first-1+index. The index-taking builders therefore let one
 * builder reach a short run of queries.
 */
#include "cubedrv/qov3/ProjectorQOV3.h"

// The builders of the cube operations that have their own place among the driver's operations; each
// writes the setting or query of its operation code.

bool CProjectorQOV3::BuildPowerQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req)
{
    return WriteQuery(0, 1, 1, addresses, allCubes, req);
}

bool CProjectorQOV3::BuildQuery25(const CubeAddressList& addresses, uint8_t allCubes, uint32_t, CubeBytes& req)
{
    return WriteQuery(1, 1, 1, addresses, allCubes, req);
}

bool CProjectorQOV3::BuildSet26(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes, uint32_t,
    CubeBytes& req)
{
    return WriteSetting(1, addresses, value, allCubes, req);
}

bool CProjectorQOV3::BuildQuery27(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req)
{
    // The index is 1 or 2, so this reaches queries 2 and 3. For example, index 2 gives 2-1+2 = 3,
    // and index 3 is refused.
    return WriteQuery(2, 2, index, addresses, allCubes, req);
}

bool CProjectorQOV3::BuildSet28(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
    uint32_t index, CubeBytes& req)
{
    // Index 1 writes setting 2 and index 2 writes setting 3. Any other index returns false before
    // WriteSetting runs, so nothing is appended.
    return (index == 1 || index == 2) && WriteSetting(1 + index, addresses, value, allCubes, req);
}

bool CProjectorQOV3::BuildInputSourceQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req)
{
    return WriteQuery(12, 1, 1, addresses, allCubes, req);
}

bool CProjectorQOV3::BuildInputSource(const CubeAddressList& addresses, const std::string& value, uint8_t option,
    CubeBytes& req)
{
    // The option is passed where the other setting builders pass allCubes.
    return WriteSetting(12, addresses, value, option, req);
}

bool CProjectorQOV3::BuildQuery31(const CubeAddressList& addresses, uint8_t allCubes, uint32_t, CubeBytes& req)
{
    return WriteQuery(4, 1, 1, addresses, allCubes, req);
}

bool CProjectorQOV3::BuildSet32(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes, uint32_t,
    CubeBytes& req)
{
    return WriteSetting(4, addresses, value, allCubes, req);
}

bool CProjectorQOV3::BuildQuery33(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req)
{
    // Indices 1..3 reach queries 101..103. For example, index 3 gives 101-1+3 = 103.
    return WriteQuery(101, 3, index, addresses, allCubes, req);
}

bool CProjectorQOV3::BuildQuery35(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req)
{
    // Indices 1..4 reach queries 301..304.
    return WriteQuery(301, 4, index, addresses, allCubes, req);
}

bool CProjectorQOV3::BuildQuery37(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req)
{
    // Indices 1..3 reach queries 201..203.
    return WriteQuery(201, 3, index, addresses, allCubes, req);
}

bool CProjectorQOV3::BuildQuery50(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req)
{
    // This builds exactly what BuildQuery25 builds, so it asks query 1.
    return BuildQuery25(addresses, allCubes, 0, req);
}

bool CProjectorQOV3::BuildSet51(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
    CubeBytes& req)
{
    return WriteSetting(15, addresses, value, allCubes, req);
}
