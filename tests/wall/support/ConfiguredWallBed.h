#pragma once

#include "core/ServerConfigScope.h"
#include "model/records/UserRecords.h"
#include "support/FakeClock.h"
#include "wall/support/WallTestBed.h"
#include "wall/walls/Wall.h"

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The fakes with the manager's options read from a SERVERCONFIG.xml of the given items and the fake clock
// installed, for a bed that sets up one wall outside the manager.
class CConfiguredWallBed {
public:
    static inline const std::string kWall = "KOLM_VWALL.w1";
    static inline const std::string kP1 = "KOLM_PROCESSOR.P1";
    static inline const std::string kP2 = "KOLM_PROCESSOR.P2";
    static inline const std::string kMatrix = "KOLM_MATRIX.m";

    // Items as "<item oid=... value=.../>".
    explicit CConfiguredWallBed(const std::string& configItems);
    ~CConfiguredWallBed();
    CConfiguredWallBed(const CConfiguredWallBed&) = delete;
    CConfiguredWallBed& operator=(const CConfiguredWallBed&) = delete;

    static std::string Item(const std::string& oid, const std::string& value);
    // The journal lines that begin with one of the words.
    std::vector<std::string> Calls(std::initializer_list<std::string> words) const;
    // The posted messages' codes in order.
    std::vector<uint32_t> MessageCodes() const;
    std::vector<std::chrono::milliseconds> Sleeps() const { return clock_.Sleeps(); }

protected:
    // Only what follows the set-up is journaled and posted.
    void ForgetSetUp();

private:
    ServerConfigScope config_;
    FakeClock clock_;

public:
    CWallTestBed bed;
    INNER_ONLINE_USER_RESOURCE user{1};
    std::unique_ptr<CWall> wall;
};
