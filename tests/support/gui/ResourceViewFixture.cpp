/*
 * Sets up the resource-view tests by starting a real manager and installing it in the GUI seams
 * for the fixture's life. It also builds group, signal, scene, matrix and cube records for tests
 * to add.
 */
#include "support/gui/ResourceViewFixture.h"

#include "model/records/SceneRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/rows/AdminAccount.h"
#include "support/ResourceRecord.h"

namespace {

// The output has logic number 1 and carries the given signal types. Matrix and Cube each take one
// of these as their only output port.
SPATH_OUTPUT_STATIC NormalOutput(const std::set<int>& types)
{
    SPATH_OUTPUT_STATIC output;
    output.logicno = 1;
    output.support = types;
    return output;
}

} // namespace

ResourceViewTest::ResourceViewTest()
{
    // database, manager and seams are all built before this body runs. The manager therefore
    // starts on the fresh Resource.db while the fakes are already installed.
    manager.Start();
    GuiSeams().resources = &manager;
}

ResourceViewTest::~ResourceViewTest()
{
    // seams is destroyed after this body and then puts back the whole GUI_SEAMS it saved,
    // resources included.
    GuiSeams().resources = nullptr;
}

void ResourceViewTest::Add(const ZOLT_RESOURCE_PTR& resource, const std::string& groupId)
{
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    ASSERT_TRUE(manager.AddResources(std::string(ADMIN_USER_OID), groupId, {resource}, results, messages).Succeeded())
        << resource->oid;
}

std::shared_ptr<ZOLT_RESOURCE> ResourceViewTest::Group(const std::string& oid, const std::string& name)
{
    return std::make_shared<ZOLT_RESOURCE>(oid, RT_GROUP, name);
}

std::shared_ptr<SIGNAL_RESOURCE> ResourceViewTest::Signal(const std::string& oid, const std::string& name, int signalType)
{
    auto signal = Record<SIGNAL_RESOURCE>(oid, RT_SIGNAL, name);
    signal->output = signalType;
    return signal;
}

std::shared_ptr<ZOLT_RESOURCE> ResourceViewTest::Scene(const std::string& oid, const std::string& name)
{
    return Record<MODE_RESOURCE>(oid, RT_SCENE, name);
}

std::shared_ptr<MATRIX_RESOURCE> ResourceViewTest::Matrix(const std::string& oid, const std::set<int>& outputTypes)
{
    auto matrix = Record<MATRIX_RESOURCE>(oid, RT_MATRIX, oid);
    matrix->outport = {NormalOutput(outputTypes)};
    return matrix;
}

std::shared_ptr<CUBE_RESOURCE> ResourceViewTest::Cube(const std::string& oid, const std::set<int>& outputTypes)
{
    auto cube = Record<CUBE_RESOURCE>(oid, RT_UNIT, oid);
    cube->outport = {NormalOutput(outputTypes)};
    return cube;
}
