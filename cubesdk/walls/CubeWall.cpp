/*
 * Builds and tears down one wall's drivers, links and serial port. Build creates both links, then
 * adds a driver per cube. Each driver is registered in the process-wide cube index and, for serial
 * cubes, selects the wall's serial port. Destroy undoes this under the operation lock, and the
 * destructor calls it.
 */
#include "cubesdk/walls/CubeWall.h"

#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/links/CubeServiceAddress.h"
#include "cubesdk/links/PortMap.h"
#include "cubesdk/links/SerialPortEntries.h"
#include "cubesdk/walls/CubeIndex.h"
#include "cubesdk/walls/CubeWallFactories.h"
#include "platform/DebugOutput.h"

#include <algorithm>
#include <tuple>

namespace {

CubeLinkKind LinkKindOf(const CUBE_SERVICE_ADDRESS& address)
{
    switch (address.kind) {
    case SERVICE_KIND_MARROW:
        return CubeLinkKind::Marrow;
    case SERVICE_KIND_TAVIK:
        return CubeLinkKind::Tavik;
    default:
        return CubeLinkKind::None;
    }
}

// Cube id decides first; row and column only separate entries that share an id.
bool CubeOrder(const CUBE_UNIT_PARAM& a, const CUBE_UNIT_PARAM& b)
{
    return std::tie(a.cubeId, a.row, a.column) < std::tie(b.cubeId, b.row, b.column);
}

} // namespace

CCubeWall::~CCubeWall()
{
    Destroy();
}

bool CCubeWall::Build(const std::string& wallKey, uint8_t rows, uint8_t columns,
    const std::vector<CUBE_UNIT_PARAM>& cubes, CUBE_POSITION master)
{
    tavikLink_ = CreateCubeLink(CubeLinkKind::Tavik);
    marrowLink_ = CreateCubeLink(CubeLinkKind::Marrow);
    // Both links are dropped so a failed build holds neither. No other member has been changed
    // yet.
    if (!tavikLink_ || !marrowLink_) {
        tavikLink_.reset();
        marrowLink_.reset();
        return false;
    }
    cubes_ = cubes;
    std::ranges::sort(cubes_, CubeOrder);
    // Rows, columns and wall key must be set before the loop, because AddDriver reads them.
    rows_ = rows;
    columns_ = columns;
    wallKey_ = wallKey;
    // The loop walks the caller's order, not the sorted copy, so Drivers() keeps the caller's
    // order while FindCube searches the sorted list.
    for (const CUBE_UNIT_PARAM& cube : cubes)
        AddDriver(cube);
    syncCube_ = master;
    // For example, on a 2x3 wall the master (1, 2) is used, while (255, 255) means no
    // synchronisation cube.
    noSyncCube_ = (master.row < rows && master.column < columns) ? 0 : 1;
    return true;
}

void CCubeWall::AddDriver(const CUBE_UNIT_PARAM& cube)
{
    const CUBE_SERVICE_ADDRESS address = MakeServiceAddress(cube.url);
    CUBE_DRIVER_PLACE place{LinkKindOf(address), std::nullopt, cube.model, rows_, columns_, cube.row, cube.column};
    // Without this flag the place keeps no system id.
    if ((address.present & SERVICE_HAS_SYSTEM_ID) != 0)
        place.systemId = address.systemId;
    std::unique_ptr<CProjector> driver =
        CreateWallCubeDriver(place, cube.cubeId, {cube.engine, cube.mcu, cube.fpga, cube.flash});
    // A cube without a driver gets no index entry and no link.
    if (!driver)
        return;
    if (place.linkKind == CubeLinkKind::Marrow) {
        // Each Marrow cube overwrites the wall's system id. A serial cube is indexed with whatever
        // value the wall held at that point, which is -1 before any Marrow cube.
        systemId_ = address.systemId;
        drivers_.push_back({std::move(driver), marrowLink_.get()});
    } else {
        drivers_.push_back({std::move(driver), tavikLink_.get()});
        UseSerialPort(address);
    }
    AddCubeToIndex(cube.cubeId, systemId_, {cube.row, cube.column}, wallKey_);
}

void CCubeWall::UseSerialPort(const CUBE_SERVICE_ADDRESS& address)
{
    // The settings are replaced even when the port number is unchanged.
    portSettings_ = address.settings;
    if (address.comNumber == portNumber_)
        return;
    if (portNumber_ != NO_SERIAL_PORT) {
        // A wall has one serial port: frames go to the number named last.
        OutputDebugString("CCubeWall::Build: wall " + wallKey_ + " moves from COM" + std::to_string(portNumber_) +
                          " to COM" + std::to_string(address.comNumber) + "; the earlier port is closed\n");
        CloseSerialPort();
    }
    portNumber_ = address.comNumber;
    // The port number is always recorded, but the port is opened only when HasInnerClient()
    // reports true.
    if (HasInnerClient())
        qov2::OpenSerialPort(portNumber_, portSettings_);
}

void CCubeWall::CloseSerialPort()
{
    if (portNumber_ == NO_SERIAL_PORT)
        return;
    qov2::CPortMap::GetInstance().GetPort(portNumber_).Close();
    // Resetting the number makes a second call do nothing.
    portNumber_ = NO_SERIAL_PORT;
}

void CCubeWall::Destroy()
{
    // The protection thread may wait for the operation lock, so it is stopped before the lock is taken.
    StopScreenProtect(screenProtect_);
    // The entries are removed by each driver's name, before the drivers are freed.
    std::lock_guard lock(operationLock_);
    for (const CUBE_WALL_DRIVER& entry : drivers_)
        RemoveWallFromCubeIndex(entry.driver->name, wallKey_);
    CloseSerialPort();
    ClearBatches();
    drivers_.clear();
    tavikLink_.reset();
    marrowLink_.reset();
    cubes_.clear();
    portSettings_.clear();
    wallKey_.clear();
}

const CUBE_UNIT_PARAM* CCubeWall::FindCube(const std::string& cubeId) const
{
    // This is a linear search. The returned pointer stays valid until cubes_ changes in Build or
    // Destroy.
    const auto found = std::ranges::find(cubes_, cubeId, &CUBE_UNIT_PARAM::cubeId);
    return found == cubes_.end() ? nullptr : &*found;
}
