/*
 * Tests that the bridge function table announces changes through FakeRyxBridge. Each successful
 * Add, Modify, Move or Delete sends one XML "request" document holding a command, for Add and
 * Delete the user, and a record item that names type and group. A failed change, a bridge whose
 * normal flag is false, and a program with no bridge functions send nothing. FakeRyxBridge::sent
 * is static, so tests clear it after setup and count only the documents of the calls under test.
 */
#include "model/records/ResourceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResDbProviderFixture.h"
#include "store/rows/ResDbStatus.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChangeEntries : public ResDbBridgeTest {
protected:
    // Calls functions.Add as ADMIN and returns the status it writes through its out parameter; the
    // group defaults to SIGNAL_ROOT.
    RESULT_STATUS Add(const ZOLT_RESOURCE_PTR& resource, const std::string& group = SIGNAL_ROOT)
    {
        RESULT_STATUS status;
        functions.Add(nullptr, ADMIN, group, resource, status);
        return status;
    }
};

TEST_F(ChangeEntries, ASuccessfulAddSendsOneDocumentThatNamesTheTargetGroup)
{
    ASSERT_EQ(Add(NewSignal("KOLM_SIGNAL.1", "Gate")), ResDbStatus(RESDB_OK));

    ASSERT_EQ(FakeRyxBridge::sent.size(), 1u);
    EXPECT_EQ(FakeRyxBridge::sent[0].tag, "RES_DATA");
    const std::vector<pugi::xml_document> documents = FakeRyxBridge::Documents();
    const pugi::xml_node request = documents[0].document_element();
    EXPECT_STREQ(request.name(), "request");
    EXPECT_STREQ(request.attribute("version").value(), "1");
    // Add carries a user element, while the Modify document below has only command and record.
    EXPECT_THAT(ChildNames(request), ElementsAre("command", "user", "record"));
    EXPECT_STREQ(request.child_value("command"), "AddRes");
    EXPECT_STREQ(request.child_value("user"), ADMIN);
    // This record item names the type, detail flag and group; its nested list holds one item per
    // resource, here only the added signal.
    const pugi::xml_node list = request.child("record").child("item");
    EXPECT_TRUE(list.next_sibling().empty());
    EXPECT_STREQ(list.attribute("type").value(), "KOLM_SIGNAL");
    EXPECT_STREQ(list.attribute("detail").value(), "true");
    EXPECT_STREQ(list.attribute("groupid").value(), SIGNAL_ROOT);
    EXPECT_STREQ(list.child("list").child("item").attribute("oid").value(), "KOLM_SIGNAL.1");
    EXPECT_TRUE(list.child("list").child("item").next_sibling().empty());
}

TEST_F(ChangeEntries, AFailedChangeOrALinkThatIsNotNormalSendsNothing)
{
    ASSERT_EQ(Add(NewSignal("KOLM_SIGNAL.1", "Gate")), ResDbStatus(RESDB_OK));
    FakeRyxBridge::sent.clear();

    // Reusing the name Gate fails with RESDB_NAME_NOT_UNIQUE, and the failed add sends no
    // document.
    EXPECT_EQ(Add(NewSignal("KOLM_SIGNAL.2", "Gate")), ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_THAT(FakeRyxBridge::sent, IsEmpty());

    // With the link not normal the add still succeeds in the store, but no document goes out.
    FakeRyxBridge::normal = false;
    EXPECT_EQ(Add(NewSignal("KOLM_SIGNAL.3", "Yard")), ResDbStatus(RESDB_OK));
    EXPECT_THAT(FakeRyxBridge::sent, IsEmpty());

    // A program without the bridge's functions sends nothing either.
    CZOLTDB::GetInstance().SetBridgeFunctions({});
    EXPECT_EQ(Add(NewSignal("KOLM_SIGNAL.4", "Hall")), ResDbStatus(RESDB_OK));
    EXPECT_THAT(FakeRyxBridge::sent, IsEmpty());
}

TEST_F(ChangeEntries, ModifyAndMoveDocumentsCarryTheReportedAndTheNewGroup)
{
    // Creates a group under the signal root with plain SQL so Move has a target.
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES ('KOLM_GROUP.cams', 'Cameras', 'KOLM_SIGNAL', "
         "'KOLM_SIGNAL.ROOT.ID');");
    const auto signal = NewSignal("KOLM_SIGNAL.1", "Gate");
    ASSERT_EQ(Add(signal), ResDbStatus(RESDB_OK));
    FakeRyxBridge::sent.clear();

    signal->name = "Main gate";
    RESULT_STATUS modified, moved;
    std::string reportedGroup, formerGroup;
    // Modify reports the group the signal sits in, and Move reports the group it left; both are
    // SIGNAL_ROOT because the signal was added there.
    functions.Modify(nullptr, signal, modified, reportedGroup);
    functions.Move(nullptr, "KOLM_GROUP.cams", signal, moved, formerGroup);

    ASSERT_EQ(modified, ResDbStatus(RESDB_OK));
    ASSERT_EQ(moved, ResDbStatus(RESDB_OK));
    EXPECT_EQ(reportedGroup, SIGNAL_ROOT);
    EXPECT_EQ(formerGroup, SIGNAL_ROOT);
    const std::vector<pugi::xml_document> documents = FakeRyxBridge::Documents();
    // One document per call, in call order: ModRes first, then MovRes.
    ASSERT_EQ(documents.size(), 2u);
    const pugi::xml_node modify = documents[0].document_element();
    EXPECT_THAT(ChildNames(modify), ElementsAre("command", "record"));
    EXPECT_STREQ(modify.child_value("command"), "ModRes");
    // The Modify item names the signal's current group and lists the changed record with its new
    // name.
    EXPECT_STREQ(modify.child("record").child("item").attribute("groupid").value(), SIGNAL_ROOT);
    EXPECT_STREQ(modify.child("record").child("item").child("list").child("item").attribute("name").value(), "Main gate");
    const pugi::xml_node move = documents[1].document_element();
    EXPECT_STREQ(move.child_value("command"), "MovRes");
    // The Move item names the new group and lists the moved oid under oid_list, not list.
    EXPECT_STREQ(move.child("record").child("item").attribute("groupid").value(), "KOLM_GROUP.cams");
    EXPECT_STREQ(move.child("record").child("item").child("oid_list").child("item").attribute("oid").value(),
        "KOLM_SIGNAL.1");
}

TEST_F(ChangeEntries, AGroupDeletionIsAnnouncedForTheGroupAloneNotForItsMembers)
{
    auto group = std::make_shared<GROUP_RESOURCE>();
    group->oid = "KOLM_GROUP.cams";
    group->type = RT_GROUP;
    group->name = "Cameras";
    group->leaf = RT_SIGNAL;
    ASSERT_EQ(Add(group), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Add(NewSignal("KOLM_SIGNAL.1", "Gate"), "KOLM_GROUP.cams"), ResDbStatus(RESDB_OK));
    FakeRyxBridge::sent.clear();

    RESULT_STATUS status;
    std::string formerGroup;
    ZOLT_RESOURCE_LIST further;
    // Deleting the group hands its member Gate back in further, yet the document carries only the
    // group's own item.
    functions.Delete(nullptr, ADMIN, group, status, formerGroup, further);

    ASSERT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(Names(further), std::vector<std::string>{"Gate"});
    const std::vector<pugi::xml_document> documents = FakeRyxBridge::Documents();
    ASSERT_EQ(documents.size(), 1u);
    const pugi::xml_node request = documents[0].document_element();
    EXPECT_THAT(ChildNames(request), ElementsAre("command", "user", "record"));
    EXPECT_STREQ(request.child_value("command"), "DelRes");
    EXPECT_STREQ(request.child_value("user"), ADMIN);
    const pugi::xml_node item = request.child("record").child("item");
    EXPECT_STREQ(item.attribute("type").value(), "KOLM_GROUP");
    EXPECT_STREQ(item.attribute("oid").value(), "KOLM_GROUP.cams");
    EXPECT_STREQ(item.attribute("name").value(), "Cameras");
    EXPECT_TRUE(item.next_sibling().empty());
}

} // namespace
