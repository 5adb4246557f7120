#pragma once

#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/records/ResourceRecords.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "support/gui/ResourceDbFolder.h"
#include "support/gui/ScopedGuiSeams.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>
#include <string>

// The views over a real resource manager on a fresh Resource.db, with fakes of the other seams.
class ResourceViewTest : public testing::Test {
protected:
    ResourceViewTest();
    ~ResourceViewTest() override;

    // Stored through the manager in the group; the test fails when the manager refuses it.
    void Add(const ZOLT_RESOURCE_PTR& resource, const std::string& groupId);

    // A plain group record: the manager stores it for the member type of the group it is added to.
    static std::shared_ptr<ZOLT_RESOURCE> Group(const std::string& oid, const std::string& name);
    static std::shared_ptr<SIGNAL_RESOURCE> Signal(const std::string& oid, const std::string& name, int signalType);
    static std::shared_ptr<ZOLT_RESOURCE> Scene(const std::string& oid, const std::string& name);
    // A matrix or a cube whose one normal output carries the signal types.
    static std::shared_ptr<MATRIX_RESOURCE> Matrix(const std::string& oid, const std::set<int>& outputTypes);
    static std::shared_ptr<CUBE_RESOURCE> Cube(const std::string& oid, const std::set<int>& outputTypes);

    CResourceDbFolder database;
    CZOLTResourceMgr manager;
    CScopedGuiSeams seams;
};

// The names a list shows, in order.
template <class View>
QStringList ShownNames(const View& view)
{
    QStringList names;
    for (int row = 0; row < view.count(); ++row)
        names << view.item(row)->text();
    return names;
}
