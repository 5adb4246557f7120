/*
 * Builds walls against a FakeMarrowService on the local host and checks the registration frame
 * sent for a Marrow system. It also checks the socket kept in the system's state and how that
 * socket is closed when the wall is rebuilt, destroyed, refused or closed through CloseCubeLinks.
 * SetUp points the SDK's Marrow address at the fake's port, and TearDown puts the saved address
 * back, so tests that follow see the address that was there before.
 */
#include "CubeWallTest.h"

#include "cubesdk/entries/MarrowSystems.h"
#include "cubesdk/links/CubeLinkState.h"
#include "support/FakeMarrowService.h"

#include <chrono>

namespace {

using std::chrono::milliseconds;

const RESULT_STATUS kWallDone(MODULE_CUBESDK, 0);
const std::string kSystem7 = "Marrow://127.0.0.1:5800/SysId=7";

// The registration of system 7 with the cubes at 0-0, 0-1, 1-0 and 1-1, as it goes on the wire.
const std::vector<uint8_t> kRegistrationWire{0x00, 0x00, 0x00, 0x1A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x64, 0x00, 0x65};

// The service listens at the SDK's Marrow host and message port; it answers within the default exchange bound.
class CubeWallMarrow : public CubeWallTest {
protected:
    void SetUp() override
    {
        CubeWallTest::SetUp();
        // Saved before it is overwritten so TearDown can restore it.
        previousAddress_ = MarrowServiceAddress();
        SetMarrowServiceAddress({"127.0.0.1", service_.Port()});
    }

    void TearDown() override
    {
        CubeWallTest::TearDown();
        // Restored after the base teardown has run.
        SetMarrowServiceAddress(previousAddress_);
    }

    FakeMarrowService service_;

private:
    MARROW_SERVICE_ADDRESS previousAddress_;
};

TEST_F(CubeWallMarrow, AWallRegistersItsCubesAndKeepsTheAcceptedSocketUntilItGoes)
{
    ASSERT_EQ(CreateCubeWall("W1", 2, 2, Grid(2, 2, "QOV-X", kSystem7), {255, 255}), kWallDone);
    EXPECT_EQ(service_.Frames(), std::vector<std::vector<uint8_t>>{kRegistrationWire});
    std::optional<MARROW_SYSTEM_STATE> system = FindMarrowSystem(7);
    ASSERT_TRUE(system);
    EXPECT_TRUE(system->connected);
    EXPECT_GE(system->socket, 0);
    // One address per cube in row-major order, each row times 100 plus column: cube 1-1 is 101.
    EXPECT_EQ(system->cubes.addresses, (std::vector<uint16_t>{0, 1, 100, 101}));
    EXPECT_EQ(system->cubes.rows, 2);
    EXPECT_EQ(system->cubes.columns, 2);

    // Building the same wall name again sends a second registration and closes the first
    // connection: two opened, one closed.
    ASSERT_EQ(CreateCubeWall("W1", 2, 2, Grid(2, 2, "QOV-X", kSystem7), {255, 255}), kWallDone);
    EXPECT_TRUE(service_.WaitForClosedConnections(1)) << "the first connection is closed";
    EXPECT_EQ(service_.Frames(), (std::vector<std::vector<uint8_t>>{kRegistrationWire, kRegistrationWire}));
    EXPECT_EQ(service_.OpenedConnections(), 2);

    // Destroying the wall closes the second connection and resets the system's socket to -1.
    EXPECT_EQ(DestroyCubeWall("W1"), kWallDone);
    EXPECT_TRUE(service_.WaitForClosedConnections(2));
    EXPECT_EQ(FindMarrowSystem(7)->socket, -1);
}

TEST_F(CubeWallMarrow, ARefusedRegistrationKeepsNoSocketAndTheWallWorks)
{
    // The service answers the registration with status 3. The system still counts as connected, no
    // socket is kept, and the wall still has its four drivers.
    service_.SetReply(MARROW_FAKE_REPLY::Status(3));
    ASSERT_EQ(CreateCubeWall("W1", 2, 2, Grid(2, 2, "QOV-X", kSystem7), {255, 255}), kWallDone);
    const std::optional<MARROW_SYSTEM_STATE> system = FindMarrowSystem(7);
    ASSERT_TRUE(system);
    EXPECT_TRUE(system->connected);
    EXPECT_EQ(system->socket, -1);
    EXPECT_TRUE(service_.WaitForClosedConnections(1)) << "the refused connection is not left open";
    EXPECT_EQ(FindCubeWall("W1")->Drivers().size(), 4u);
}

TEST_F(CubeWallMarrow, WithoutTheServiceTheWallIsBuiltAtOnce)
{
    // Each connect is refused at once instead of being accepted.
    service_.Refuse();
    // Builds that waited out the 200 ms connect time-out would take at least 5 s, twice the bound; without it the
    // refused connect ends each build's look for the service at once.
    constexpr int kBuilds = 25;
    const auto start = std::chrono::steady_clock::now();
    for (int build = 0; build < kBuilds; ++build)
        EXPECT_EQ(CreateCubeWall("W1", 2, 2, Grid(2, 2, "QOV-X", kSystem7), {255, 255}), kWallDone);
    // The bound is 25 x 100 ms = 2500 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(kBuilds * 100));
    // The system is not connected, yet the rebuilt wall keeps system id 7.
    EXPECT_FALSE(FindMarrowSystem(7)->connected);
    EXPECT_EQ(FindCubeWall("W1")->SystemId(), 7);
}

TEST_F(CubeWallMarrow, CloseCubeLinksClosesTheSockets)
{
    ASSERT_EQ(CreateCubeWall("W1", 2, 2, Grid(2, 2, "QOV-X", kSystem7), {255, 255}), kWallDone);
    // Closes the kept socket; the service sees the connection end and the state shows -1.
    CloseCubeLinks();
    EXPECT_TRUE(service_.WaitForClosedConnections(1));
    EXPECT_EQ(FindMarrowSystem(7)->socket, -1);
}

} // namespace
