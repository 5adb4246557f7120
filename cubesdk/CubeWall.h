#pragma once

#include "cubedrv/Projector.h"
#include "cubesdk/ComBase.h"
#include "cubesdk/CubePosition.h"
#include "cubesdk/CubeUnitParam.h"
#include "cubesdk/WallScreenProtect.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct CUBE_SERVICE_ADDRESS;

inline constexpr uint8_t NO_SERIAL_PORT = 255;

// One cube driver of a wall with the wall's link that carries its frames.
struct CUBE_WALL_DRIVER {
    std::unique_ptr<CProjector> driver;
    CComBase* link = nullptr;
};

// The SDK's object for one cube wall: one driver per usable cube, the serial link shared by the serial cubes
// and the Marrow link shared by the Marrow cubes, the wall's serial port and its synchronisation cube.
// Every operation that calls drivers or links holds the operation lock, so calls into one wall's drivers never
// overlap; the wall-map lock, where taken, comes first.
class CCubeWall {
public:
    CCubeWall() = default;
    ~CCubeWall();
    CCubeWall(const CCubeWall&) = delete;
    CCubeWall& operator=(const CCubeWall&) = delete;

    // One driver per cube whose URL names a link and, for a Marrow cube, a system id; false (nothing built)
    // when a link cannot be created.
    bool Build(const std::string& wallKey, uint8_t rows, uint8_t columns, const std::vector<CUBE_UNIT_PARAM>& cubes,
        CUBE_POSITION master);
    // Stops the screen protection, then, under the operation lock, takes the wall's cubes out of the cube
    // index, closes its serial port and frees drivers and links.
    void Destroy();
    const CUBE_UNIT_PARAM* FindCube(const std::string& cubeId) const;

    WALL_SCREEN_PROTECT& ScreenProtect() { return screenProtect_; }
    std::recursive_mutex& OperationLock() { return operationLock_; }
    // In the order of the caller's cubes.
    std::vector<CUBE_WALL_DRIVER>& Drivers() { return drivers_; }
    const std::vector<CUBE_UNIT_PARAM>& Cubes() const { return cubes_; }
    const std::string& WallKey() const { return wallKey_; }
    uint8_t PortNumber() const { return portNumber_; }
    const std::string& PortSettings() const { return portSettings_; }
    int32_t SystemId() const { return systemId_; }
    uint8_t Rows() const { return rows_; }
    uint8_t Columns() const { return columns_; }
    bool HasSyncCube() const { return noSyncCube_ == 0; }
    CUBE_POSITION SyncCube() const { return syncCube_; }

private:
    void AddDriver(const CUBE_UNIT_PARAM& cube);
    void UseSerialPort(const CUBE_SERVICE_ADDRESS& address);
    void CloseSerialPort();

    WALL_SCREEN_PROTECT screenProtect_;
    std::recursive_mutex operationLock_;
    uint8_t portNumber_ = NO_SERIAL_PORT;
    std::string portSettings_;
    int32_t systemId_ = -1;
    std::vector<CUBE_UNIT_PARAM> cubes_;
    std::unique_ptr<CComBase> tavikLink_;
    std::unique_ptr<CComBase> marrowLink_;
    std::vector<CUBE_WALL_DRIVER> drivers_;
    std::string wallKey_;
    uint8_t rows_ = 0;
    uint8_t columns_ = 0;
    uint8_t noSyncCube_ = 1;
    CUBE_POSITION syncCube_;
};
