#pragma once

#include "ResourceDbFixture.h"
#include "model/records/ResourceRecords.h"
#include "store/database/ZOLTDB.h"
#include "store/provider/ResDbEntries.h"
#include "support/CurrentDirectory.h"

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* SIGNAL_ROOT = "KOLM_SIGNAL.ROOT.ID";

// A VIDEO signal record.
std::shared_ptr<SIGNAL_RESOURCE> NewSignal(const std::string& oid, const std::string& name);

// A sibling platform that keeps every document it is sent; its link is normal while `normal` is set.
struct FakeRyxBridge {
    struct SENT {
        std::string tag;
        std::string data;
    };
    static inline std::vector<SENT> sent;
    static inline bool normal = true;

    // Installs the fake in the database object, which the next open replaces with what the program exports.
    static void Install();
    // The sent documents parsed, in order.
    static std::vector<pugi::xml_document> Documents();
};

// The names of the element's children, in order.
std::vector<std::string> ChildNames(const pugi::xml_node& node);

// The database object opened on a fresh Resource.db in the current directory, with the provider functions.
class ResDbProviderTest : public ResourceDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    RESDB_FUNCTIONS functions = ResourceDatabaseFunctions();

private:
    std::unique_ptr<CurrentDirectory> currentDirectory_;
};

// The same with the fake sibling platform installed.
class ResDbBridgeTest : public ResDbProviderTest {
protected:
    void SetUp() override
    {
        ResDbProviderTest::SetUp();
        FakeRyxBridge::Install();
    }
};
