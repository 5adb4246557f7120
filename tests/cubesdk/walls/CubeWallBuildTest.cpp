/*
 * Tests that building a cube wall from cube descriptions picks one driver per cube by link and
 * model, opens the wall's serial port with its settings, and keeps a shared cube index record.
 * They also check that re-creating, destroying or closing walls tears down drivers, ports, index
 * records and the protection thread in the right order. Each test runs in the CubeWallBuild
 * fixture, whose pseudo-terminal stands in for port 3. Its TearDown checks that no wall left that
 * port open. RefusedLinks swaps the link factory for the duration of a scope.
 */
#include "CubeWallTest.h"

#include "cubedrv/drivers/ProjectorQOV2.h"
#include "cubedrv/drivers/ProjectorWUD.h"
#include "cubedrv/lcd/Projector08LCD.h"
#include "cubedrv/lcd/ProjectorQYRLCD.h"
#include "cubedrv/qov3/ProjectorQOV3.h"
#include "cubesdk/links/CubeSDKTavikClient.h"
#include "cubesdk/links/PortMap.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/tables/TimeActions.h"
#include "cubesdk/walls/CubeWallFactories.h"
#include "platform/SerialHandleTable.h"
#include "support/CapturedDebugOutput.h"
#include "support/PtySerialPeer.h"

#include <algorithm>

#include <termios.h>

namespace {

// Tavik link to COM3. Tests compare its port number and settings with what the wall and the
// pseudo-terminal report.
const std::string kCom3 = "Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1";
// Status code 0 under MODULE_CUBESDK, which every successful call in these tests is expected to
// return.
const RESULT_STATUS kDone(MODULE_CUBESDK, 0);

// A port counts as in use while the process-wide serial handle table still holds a descriptor for
// it.
bool PortInUse(uint16_t portNumber)
{
    return CSerialHandleTable::GetInstance().Descriptor(portNumber).has_value();
}

// Drivers by class, so a test can say what it expects in one line each.
template <class DRIVER>
bool Is(const CUBE_WALL_DRIVER& entry)
{
    // dynamic_cast also succeeds for classes derived from DRIVER. A test that must rule out a
    // subclass therefore checks for it separately.
    return dynamic_cast<DRIVER*>(entry.driver.get()) != nullptr;
}

// Refuses the Marrow link while it lives, so that walls cannot be built.
class RefusedLinks {
public:
    // SetCubeLinkFactory returns the factory it replaces, which is kept so the destructor can put
    // it back. Later tests then build links normally again.
    RefusedLinks()
        : previous_(SetCubeLinkFactory([](CubeLinkKind kind) -> std::unique_ptr<CComBase> {
              if (kind == CubeLinkKind::Marrow)
                  return nullptr;
              return std::make_unique<CCubeSDKTavikClient>();
          }))
    {
    }
    ~RefusedLinks() { SetCubeLinkFactory(previous_); }

private:
    CubeLinkFactory previous_;
};

class CubeWallBuild : public CubeWallTest {
protected:
    // The port check runs after the base TearDown, so it sees the state left once that cleanup has
    // finished.
    void TearDown() override
    {
        CubeWallTest::TearDown();
        EXPECT_FALSE(PortInUse(3)) << "a destroyed wall leaves its port closed";
    }

    // Created with the fixture, before any test body, so a wall on COM3 has a line to open. The
    // test can also read back the baud rate and termios the wall set.
    PtySerialPeer peer_{3};
};

TEST_F(CubeWallBuild, A2By3WallOf08LcdPanelsGetsOneDriverPerPanelOnItsOpenPort)
{
    std::vector<CUBE_UNIT_PARAM> cubes = Grid(2, 3, "QK7140", kCom3);
    // Reversing the grid makes the caller's order differ from the id order, so the checks below
    // can tell the two orderings apart.
    std::reverse(cubes.begin(), cubes.end());
    ASSERT_EQ(CreateCubeWall("W1", 2, 3, cubes, {255, 255}), kDone);
    const CUBE_WALL_PTR wall = FindCubeWall("W1");
    ASSERT_NE(wall, nullptr);

    std::vector<uint16_t> addresses;
    for (const CUBE_WALL_DRIVER& entry : wall->Drivers()) {
        ASSERT_TRUE(Is<CProjector08LCD>(entry)) << entry.driver->name;
        EXPECT_EQ(entry.driver->extra, 0x32);
        EXPECT_EQ(entry.driver->wallRows, 2);
        EXPECT_EQ(entry.driver->wallColumns, 3);
        EXPECT_EQ(entry.driver->linkKind, CubeLinkKind::Tavik);
        // All drivers of a serial wall share one link pointer.
        EXPECT_EQ(entry.link, wall->Drivers().front().link);
        addresses.push_back(entry.driver->address);
    }
    EXPECT_EQ(addresses, (std::vector<uint16_t>{5, 4, 3, 3, 2, 1})) << "in the caller's order";
    EXPECT_EQ(wall->Cubes().front().cubeId, "00-00") << "the wall's cube list is ordered by id";
    ASSERT_NE(wall->FindCube("01-02"), nullptr);
    EXPECT_EQ(wall->FindCube("01-02")->column, 2);
    // Grid ids read row-column, as 01-02 having column 2 shows. A 2-by-3 wall has no row 2.
    EXPECT_EQ(wall->FindCube("02-00"), nullptr);

    EXPECT_EQ(wall->PortNumber(), 3);
    EXPECT_EQ(wall->PortSettings(), "9600,N,8,1");
    EXPECT_TRUE(PortInUse(3));
    EXPECT_EQ(peer_.SlaveBaudRate(), 9600u);
    const termios line = peer_.SlaveTermios();
    // Masking size, parity and two-stop-bit flags to exactly CS8 means 8 data bits, no parity and
    // one stop bit, matching "N,8,1".
    EXPECT_EQ(line.c_cflag & (CSIZE | PARENB | CSTOPB), tcflag_t(CS8));
}

TEST_F(CubeWallBuild, TheLinkAndTheModelChooseEachCubesDriverAndAddress)
{
    // The scoped registry rows map the models X55 and W1 to panel types for this test only.
    CScopedCubeModels rows({RegistryRow("X55", "LCD"), RegistryRow("W1", "WUD")});
    const std::vector<CUBE_UNIT_PARAM> cubes{
        Cube(9, 3, "QOV-X", kCom3),
        Cube(9, 3, "X55", kCom3),
        Cube(1, 1, "W1", kCom3),
        Cube(2, 5, "QOV-X", "Marrow://127.0.0.1:5800/SysId=7"),
        Cube(3, 0, "QOV-X", "Marrow://127.0.0.1:5800/MsgPort=5801"),
        Cube(3, 1, "QK7140", "Http://127.0.0.1/COM=3"),
    };
    ASSERT_EQ(CreateCubeWall("W1", 10, 10, cubes, {255, 255}), kDone);
    const CUBE_WALL_PTR wall = FindCubeWall("W1");
    const std::vector<CUBE_WALL_DRIVER>& drivers = wall->Drivers();
    ASSERT_EQ(drivers.size(), 4u) << "no driver without a scheme or a system id";

    EXPECT_TRUE(Is<CProjectorQOV2>(drivers[0]) && !Is<CProjectorQYRLCD>(drivers[0]));
    EXPECT_EQ(drivers[0].driver->address, 0x23);
    EXPECT_TRUE(Is<CProjectorQYRLCD>(drivers[1]));
    EXPECT_EQ(drivers[1].driver->address, 0x23);
    EXPECT_TRUE(Is<ProjectorWUD>(drivers[2]));
    EXPECT_EQ(drivers[2].driver->address, 0);
    EXPECT_TRUE(Is<CProjectorQOV3>(drivers[3]));
    EXPECT_EQ(drivers[3].driver->address, 205);
    EXPECT_EQ(drivers[3].driver->extra, 7);
    EXPECT_EQ(drivers[3].driver->linkKind, CubeLinkKind::Marrow);
    // A Marrow cube gets its own link rather than the wall's serial one.
    EXPECT_NE(drivers[3].link, drivers[0].link);
    // The wall takes its system id from SysId=7 in the Marrow cube's link.
    EXPECT_EQ(wall->SystemId(), 7);

    EXPECT_TRUE(FindCubeIndexRecord("02-05").has_value());
    EXPECT_FALSE(FindCubeIndexRecord("03-00").has_value()) << "a cube without a driver is not indexed";
    EXPECT_FALSE(FindCubeIndexRecord("03-01").has_value());
}

TEST_F(CubeWallBuild, WallsHoldingOneCubeShareItsIndexRecordUntilTheLastIsDestroyed)
{
    // A cube with an explicit id C1 at row 1, column 2, on the serial link, which carries no
    // system id.
    const std::vector<CUBE_UNIT_PARAM> cubes{{"C1", 1, 2, "QK7140", kCom3, "", "", "", ""}};
    ASSERT_EQ(CreateCubeWall("W1", 2, 3, cubes, {255, 255}), kDone);
    ASSERT_EQ(CreateCubeWall("W2", 2, 3, cubes, {255, 255}), kDone);
    std::optional<CUBE_INDEX_RECORD> record = FindCubeIndexRecord("C1");
    ASSERT_TRUE(record);
    // Both walls holding C1 share one record, which lists each wall key. A cube without a system
    // id records -1.
    EXPECT_EQ(record->wallKeys, (std::set<std::string>{"W1", "W2"}));
    EXPECT_EQ(record->position, (CUBE_POSITION{1, 2}));
    EXPECT_EQ(record->systemId, -1);

    EXPECT_EQ(DestroyCubeWall("W1"), kDone);
    record = FindCubeIndexRecord("C1");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->wallKeys, std::set<std::string>{"W2"});
    EXPECT_EQ(DestroyCubeWall("W2"), kDone);
    // Only destroying the last wall that holds the cube removes the record.
    EXPECT_FALSE(FindCubeIndexRecord("C1"));
}

TEST_F(CubeWallBuild, AMasterInsideTheWallIsItsSynchronisationCube)
{
    // Position {255, 255} means no sync cube. {1, 2} lies inside the 2-by-3 wall, but {2, 0} names
    // row 2, which does not exist, so that wall has none.
    ASSERT_EQ(CreateCubeWall("W1", 2, 3, Grid(2, 3, "QK7140", kCom3), {255, 255}), kDone);
    EXPECT_FALSE(FindCubeWall("W1")->HasSyncCube());
    ASSERT_EQ(CreateCubeWall("W1", 2, 3, Grid(2, 3, "QK7140", kCom3), {1, 2}), kDone);
    EXPECT_TRUE(FindCubeWall("W1")->HasSyncCube());
    EXPECT_EQ(FindCubeWall("W1")->SyncCube(), (CUBE_POSITION{1, 2}));
    ASSERT_EQ(CreateCubeWall("W1", 2, 3, Grid(2, 3, "QK7140", kCom3), {2, 0}), kDone);
    EXPECT_FALSE(FindCubeWall("W1")->HasSyncCube());
}

TEST_F(CubeWallBuild, ReCreatingAKeyDestroysTheOldWallFirstEvenWhenTheNewOneCannotBeBuilt)
{
    ASSERT_EQ(CreateCubeWall("W1", 2, 3, Grid(2, 3, "QK7140", kCom3), {255, 255}), kDone);
    const CUBE_WALL_PTR first = FindCubeWall("W1");
    ASSERT_EQ(CreateCubeWall("W1", 2, 3, Grid(2, 3, "QK7140", kCom3), {255, 255}), kDone);
    EXPECT_NE(FindCubeWall("W1"), first);
    // The old wall object survives through the held pointer, but destruction has emptied its
    // drivers.
    EXPECT_TRUE(first->Drivers().empty()) << "the old wall was destroyed";
    EXPECT_TRUE(PortInUse(3)) << "the new wall opened the port again";

    // With Marrow links refused, building fails, yet the wall already under W1 has been destroyed
    // first, along with its port and index records.
    RefusedLinks refused;
    EXPECT_EQ(CreateCubeWall("W1", 2, 3, Grid(2, 3, "QK7140", kCom3), {255, 255}),
        RESULT_STATUS(MODULE_CUBESDK, CUBESDK_WALL_NOT_BUILT));
    EXPECT_FALSE(PortInUse(3)) << "the old wall's port is closed";
    EXPECT_EQ(FindCubeWall("W1"), nullptr);
    EXPECT_TRUE(CubeWallMap().empty()) << "no entry is left under the key";
    EXPECT_FALSE(FindCubeIndexRecord("00-00"));
}

TEST_F(CubeWallBuild, ANewKeyGetsADefaultProtectionRecordAndOnlyTheFirstWallReadsTheShowModes)
{
    // A pre-existing show mode is pushed so the test can tell whether building a wall reloads the
    // list.
    ShowModeActions().push_back(std::make_unique<AutoShowMode>(5, "stale"));
    ASSERT_EQ(CreateCubeWall("W1", 1, 1, Grid(1, 1, "QK7140", kCom3), {255, 255}), kDone);
    const AUTO_SCREEN_PROTECT_PTR record = FindCubeWall("W1")->ScreenProtect().record;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, AutoScreenProtectTable().at("W1"));
    EXPECT_TRUE(record->forbid);
    EXPECT_TRUE(ShowModeActions().empty()) << "the first wall read the (empty) show modes";

    ShowModeActions().push_back(std::make_unique<AutoShowMode>(5, "kept"));
    ASSERT_EQ(CreateCubeWall("W2", 1, 1, Grid(1, 1, "QK7140", kCom3), {255, 255}), kDone);
    EXPECT_EQ(ShowModeActions().size(), 1u);
    EXPECT_EQ(AutoScreenProtectTable().at("W2")->wallid, "W2");
    EXPECT_EQ(AutoScreenProtectTable().size(), 2u);
}

TEST_F(CubeWallBuild, ALaterCubeOnAnotherPortMovesTheWallThereAndClosesTheEarlierPort)
{
    // A second pseudo-terminal on port 4 lets the wall open COM4 at 19200 baud.
    PtySerialPeer com4(4);
    CapturedDebugOutput debug;
    const std::vector<CUBE_UNIT_PARAM> cubes{
        Cube(0, 0, "QK7140", kCom3), Cube(0, 1, "QK7140", "Tavik://127.0.0.1/COM=4&SETTING=19200,N,8,1")};
    // The cube listed later, on COM4, decides the wall's port. COM3, opened for the earlier cube,
    // is closed again, and the move is logged once.
    ASSERT_EQ(CreateCubeWall("W1", 1, 2, cubes, {255, 255}), kDone);
    const CUBE_WALL_PTR wall = FindCubeWall("W1");
    EXPECT_EQ(wall->PortNumber(), 4);
    EXPECT_EQ(wall->PortSettings(), "19200,N,8,1");
    EXPECT_FALSE(PortInUse(3));
    EXPECT_TRUE(PortInUse(4));
    EXPECT_EQ(com4.SlaveBaudRate(), 19200u);
    EXPECT_EQ(debug.LinesWith("wall W1 moves from COM3 to COM4"), 1u);
    EXPECT_EQ(DestroyCubeWall("W1"), kDone);
    EXPECT_FALSE(PortInUse(4));
}

TEST_F(CubeWallBuild, CloseCubeLinksDestroysEveryWallClosesItsPortAndDropsTheTavikClient)
{
    ASSERT_EQ(CreateCubeWall("W1", 2, 3, Grid(2, 3, "QK7140", kCom3), {255, 255}), kDone);
    ASSERT_EQ(CreateCubeWall("W2", 1, 1, Grid(1, 1, "QK7140", kCom3), {255, 255}), kDone);
    const CUBE_WALL_PTR held = FindCubeWall("W1");
    CComBase* link = held->Drivers().front().link;
    // A send before closing succeeds, showing the link worked while the walls lived.
    EXPECT_EQ(link->Send(3, std::vector<uint8_t>(16, 0), "9600,N,8,1"), RESULT_STATUS(MODULE_CUBE_TRANSPORT, 0));

    CloseCubeLinks();
    EXPECT_TRUE(CubeWallMap().empty());
    EXPECT_TRUE(held->Drivers().empty());
    EXPECT_FALSE(PortInUse(3));
    EXPECT_FALSE(FindCubeIndexRecord("00-00"));
    EXPECT_FALSE(HasInnerClient());
    CCubeSDKTavikClient tavik;
    // After CloseCubeLinks, a fresh Tavik client has no inner client to send through.
    // EnsureTavikClient then creates one again.
    EXPECT_EQ(tavik.Send(3, std::vector<uint8_t>(16, 0), "9600,N,8,1"),
        RESULT_STATUS(MODULE_CUBESDK, CUBESDK_NO_TAVIK_CLIENT));

    EnsureTavikClient(false);
    EXPECT_TRUE(HasInnerClient());
}

TEST_F(CubeWallBuild, DestroyingAnUnknownKeyChangesNothing)
{
    ASSERT_EQ(CreateCubeWall("W1", 1, 1, Grid(1, 1, "QK7140", kCom3), {255, 255}), kDone);
    // Destroying an unknown key still reports success and leaves the existing wall and its port
    // alone.
    EXPECT_EQ(DestroyCubeWall("nothing"), kDone);
    EXPECT_EQ(CubeWallMap().size(), 1u);
    EXPECT_EQ(FindCubeWall("nothing"), nullptr);
    EXPECT_EQ(CubeWallMap().size(), 1u) << "a look-up enters no key";
    EXPECT_TRUE(PortInUse(3));
}

TEST_F(CubeWallBuild, DestroyingAWallStopsItsProtectionThreadBeforeTheTeardown)
{
    ASSERT_EQ(CreateCubeWall("W1", 2, 3, Grid(2, 3, "QK7140", kCom3), {255, 255}), kDone);
    const CUBE_WALL_PTR wall = FindCubeWall("W1");
    WALL_SCREEN_PROTECT& protect = wall->ScreenProtect();
    size_t driversSeenAtStop = 0;
    protect.stopEvent = std::make_shared<CEvent>(true, false);
    protect.thread = CProgramThread([wall = wall.get(), stop = protect.stopEvent, &driversSeenAtStop] {
        stop->Wait();
        driversSeenAtStop = wall->Drivers().size();
    });

    EXPECT_EQ(DestroyCubeWall("W1"), kDone);
    EXPECT_FALSE(protect.thread.joinable());
    EXPECT_EQ(driversSeenAtStop, 6u);
}

} // namespace
