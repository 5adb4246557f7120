/*
 * Tests the global resource store accessor. With no store installed, observer registration is
 * dropped and both lookups return null. A CInstalledResourceStore installs a store for its own
 * scope, during which lookups reach it by type and oid and registered observers are kept in that
 * store. A kept observer, when invoked, calls its owner's member with the list it is given.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/FakeResourceStore.h"

#include <gtest/gtest.h>

namespace {

struct CObserverOwner {
    // Records the oid of each added resource in the order given.
    void OnAdded(const std::list<ZOLT_RESOURCE_PTR>& resources)
    {
        for (const ZOLT_RESOURCE_PTR& resource : resources)
            heard.push_back(resource->oid);
    }
    std::vector<std::string> heard;
};

TEST(SPathResourceStoreTest, WithoutAnInstalledStoreObserversAreDroppedAndNothingIsFound)
{
    CObserverOwner owner;
    // Nothing is installed, so this registration has nowhere to go and the owner is never called.
    SPathResourceStore().RegisterAddDelegate(
        RT_MATRIX, std::make_unique<RESOURCEDELEGATE<CObserverOwner>>(&owner, &CObserverOwner::OnAdded));
    EXPECT_EQ(SPathResourceStore().GetResource(RT_SIGNAL, "KOLM_SIGNAL.1"), nullptr);
    EXPECT_EQ(SPathResourceStore().GetResourceByProvider(RT_PROCESSOR, "KOLM_PROCESSOR.1"), nullptr);
}

TEST(SPathResourceStoreTest, AnInstalledStoreKeepsTheObserversThatCallTheirOwnersMember)
{
    CFakeResourceStore store;
    CObserverOwner owner;
    {
        CInstalledResourceStore installed(store);
        store.Put(std::make_shared<ZOLT_RESOURCE>("KOLM_MATRIX.1", RT_MATRIX, "M1"));
        SPathResourceStore().RegisterAddDelegate(
            RT_MATRIX, std::make_unique<RESOURCEDELEGATE<CObserverOwner>>(&owner, &CObserverOwner::OnAdded));
        ASSERT_NE(SPathResourceStore().GetResource(RT_MATRIX, "KOLM_MATRIX.1"), nullptr);
        // The same oid under another type is not found, so lookups match on type as well as oid.
        EXPECT_EQ(SPathResourceStore().GetResource(RT_SIGNAL, "KOLM_MATRIX.1"), nullptr) << "another type";
    }
    EXPECT_EQ(SPathResourceStore().GetResource(RT_MATRIX, "KOLM_MATRIX.1"), nullptr) << "the store is uninstalled";

    ASSERT_EQ(store.addObservers[RT_MATRIX].size(), 1u);
    // The kept observer is invoked directly with the one resource put earlier, to show it forwards
    // to CObserverOwner::OnAdded.
    store.addObservers[RT_MATRIX].front()->Invoke({store.records.begin()->second});
    EXPECT_EQ(owner.heard, std::vector<std::string>{"KOLM_MATRIX.1"});
}

} // namespace
