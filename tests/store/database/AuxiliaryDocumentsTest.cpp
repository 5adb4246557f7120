/*
 * Checks the documents that the resource database's auxiliary changes send through the fake
 * bridge: the command word and child elements of each change, and how types, keys and parameter
 * lists are written. It also checks that a stored rights change goes out as one record and that a
 * failed change sends nothing. The last test runs with no database file, and checks that reads and
 * changes report their statuses without running SQL or creating files.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResDbProviderFixture.h"
#include "store/rows/ResDbStatus.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// TheDocument drains FakeRyxBridge between steps, so each call sees only what the latest change
// sent.
class AuxiliaryDocuments : public ResDbBridgeTest {
protected:
    // The one document sent since the last call.
    pugi::xml_node TheDocument()
    {
        documents_ = FakeRyxBridge::Documents();
        FakeRyxBridge::sent.clear();
        EXPECT_EQ(documents_.size(), 1u);
        // With no document sent, the expectation above fails and an empty node is returned; its
        // child_value gives empty strings, so later checks fail rather than crash.
        return documents_.empty() ? pugi::xml_node() : documents_[0].document_element();
    }

private:
    // Holds the parsed documents so the returned pugi node, which points into its document, stays
    // valid until the next call.
    std::vector<pugi::xml_document> documents_;
};

TEST_F(AuxiliaryDocuments, EachChangeSendsItsWordWithItsDataElements)
{
    PARAM_FILE_KEY key;
    key.type = RT_PROCESSOR;
    using Change = std::function<void(RESULT_STATUS&)>;
    struct CASE {
        Change change;
        const char* command;
        std::vector<std::string> children;
    };
    // Each case pairs one change with the command word it must send and its child element names in
    // document order; ElementsAreArray checks the order too.
    const CASE cases[] = {
        {[&](RESULT_STATUS& s) { functions.ReplaceXmlUi(nullptr, RT_MATRIX, "M", "<ui/>", s); }, "UpdateXmlUI",
            {"command", "type", "model", "xml"}},
        {[&](RESULT_STATUS& s) { functions.DeleteXmlUi(nullptr, RT_MATRIX, "M", s); }, "DelXmlUI",
            {"command", "type", "model"}},
        {[&](RESULT_STATUS& s) { functions.ReplaceMatrixScript(nullptr, "M", "code;", s); }, "UpdateMatrixScript",
            {"command", "model", "xml"}},
        {[&](RESULT_STATUS& s) { functions.DeleteMatrixScript(nullptr, "M", s); }, "DelMaxtrixScript",
            {"command", "model"}},
        {[&](RESULT_STATUS& s) { functions.ReplacePixelData(nullptr, "P", "data", s); }, "UpdateCustomData",
            {"command", "oid", "data"}},
        {[&](RESULT_STATUS& s) { functions.DeletePixelData(nullptr, "P", s); }, "DelCustomData", {"command", "oid"}},
        {[&](RESULT_STATUS& s) { functions.StoreParamFile(nullptr, "F1", "KOLM_SIGNAL.S", key, {}, s); },
            "UpdateSignalParm", {"command", "filename", "oid", "key", "param_list"}},
        {[&](RESULT_STATUS& s) { functions.RemoveParamFile(nullptr, "F1", s); }, "DeleteParamFile",
            {"command", "filename"}},
    };
    for (const CASE& each : cases) {
        SCOPED_TRACE(each.command);
        // A fresh status per case, so a result left by an earlier case cannot pass for this one.
        RESULT_STATUS status;
        each.change(status);
        EXPECT_EQ(status, ResDbStatus(RESDB_OK));
        const pugi::xml_node request = TheDocument();
        EXPECT_STREQ(request.child_value("command"), each.command);
        EXPECT_THAT(ChildNames(request), ElementsAreArray(each.children));
    }
}

TEST_F(AuxiliaryDocuments, TypesOfUiDescriptionsTravelAsNumbersAndTheParameterKeyAsNames)
{
    RESULT_STATUS status;
    functions.ReplaceXmlUi(nullptr, RT_MATRIX, "M", "<ui/>", status);
    pugi::xml_node request = TheDocument();
    // The type goes out as its number: RT_MATRIX is expected as 4097, not as a name.
    EXPECT_STREQ(request.child_value("type"), "4097");
    EXPECT_STREQ(request.child_value("xml"), "<ui/>");

    // A single quote in the model name must reach the document unchanged.
    functions.DeleteMatrixScript(nullptr, "O'Brien", status);
    EXPECT_STREQ(TheDocument().child_value("model"), "O'Brien");

    PARAM_FILE_KEY key;
    key.deviceid = "KOLM_PROCESSOR.1";
    key.type = RT_PROCESSOR;
    key.channel = -1;
    key.output = 7;
    key.handle = -2;
    key.usedefault = true;
    key.model = "P-100";
    // The key is split: deviceid, channel, handle and model become attributes of key, while type
    // and output become child elements carrying their names; usedefault appears in neither.
    functions.StoreParamFile(nullptr, "F1", "KOLM_SIGNAL.S", key, {{"a", "1"}, {"b", "2"}}, status);
    request = TheDocument();
    EXPECT_STREQ(request.child_value("filename"), "F1");
    EXPECT_STREQ(request.child_value("oid"), "KOLM_SIGNAL.S");
    const pugi::xml_node keyElement = request.child("key");
    std::vector<std::string> attributes;
    for (const pugi::xml_attribute& attribute : keyElement.attributes())
        attributes.push_back(std::string(attribute.name()) + "=" + attribute.value());
    // Channel -1 is expected as 4294967295, the same bits read as a 32-bit unsigned number, while
    // handle -2 keeps its sign.
    EXPECT_THAT(attributes, ElementsAre("deviceid=KOLM_PROCESSOR.1", "channel=4294967295", "handle=-2", "model=P-100"));
    EXPECT_THAT(ChildNames(keyElement), ElementsAre("type", "output"));
    EXPECT_STREQ(keyElement.child("type").attribute("type").value(), "KOLM_PROCESSOR");
    EXPECT_STREQ(keyElement.child("output").attribute("output").value(), "HDMI");
    // Each parameter becomes an item with oid and value attributes, in list order.
    const pugi::xml_node first = request.child("param_list").child("item");
    EXPECT_STREQ(first.attribute("oid").value(), "a");
    EXPECT_STREQ(first.next_sibling().attribute("value").value(), "2");
}

TEST_F(AuxiliaryDocuments, StoredRightsAreAnnouncedAsOneRightsChangeOfTypeTwo)
{
    auto right = std::make_shared<RESOURCE_RIGHT>();
    right->type = RT_SIGNAL;
    right->list = {"KOLM_SIGNAL.1"};

    // With an empty second list, the right goes both into CLIENT_OPERABLE_RES and into exactly one
    // sent document.
    EXPECT_EQ(functions.SetUserRights(nullptr, OPERATOR, {right}, {}), ResDbStatus(RESDB_OK));

    EXPECT_EQ(RawValues("SELECT RESOURCEID FROM CLIENT_OPERABLE_RES;"), std::vector<std::string>{"KOLM_SIGNAL.1"});
    const pugi::xml_node request = TheDocument();
    EXPECT_THAT(ChildNames(request), ElementsAre("command", "user", "record"));
    EXPECT_STREQ(request.child_value("command"), "SetUserRight");
    EXPECT_STREQ(request.child_value("user"), OPERATOR);
    // Exactly one record item, of client type and naming the user, with the granted identifier
    // under add.
    const pugi::xml_node change = request.child("record").child("item");
    EXPECT_TRUE(change.next_sibling().empty());
    EXPECT_STREQ(change.attribute("type").value(), "KOLM_CLIENT");
    EXPECT_STREQ(change.attribute("user").value(), OPERATOR);
    EXPECT_STREQ(change.child("add").child("item").child("list").child("item").child_value(), "KOLM_SIGNAL.1");

    USER_RIGHT_PTR read;
    // Reading back must give a RESOURCE_RIGHT object, the same dynamic type that was stored.
    EXPECT_EQ(functions.GetUserRights(nullptr, OPERATOR, RT_SIGNAL, "", read), ResDbStatus(RESDB_OK));
    ASSERT_TRUE(std::dynamic_pointer_cast<RESOURCE_RIGHT>(read));
}

TEST_F(AuxiliaryDocuments, AFailingChangeSendsNothing)
{
    // This connection is never opened, so every operation given it fails. The change given nullptr
    // instead uses the fixture's database, where the trigger refuses its insert.
    CppSQLite3DB closed;
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON MATRIX_SCRIPT BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto right = std::make_shared<RESOURCE_RIGHT>();
    right->type = RT_SIGNAL;
    right->list = {"KOLM_SIGNAL.1"};

    RESULT_STATUS script, pixels, param;
    functions.ReplaceMatrixScript(nullptr, "M", "code;", script);
    functions.ReplacePixelData(&closed, "P", "data", pixels);
    functions.StoreParamFile(&closed, "F1", "KOLM_SIGNAL.S", PARAM_FILE_KEY(), {}, param);
    const RESULT_STATUS rights = functions.SetUserRights(&closed, OPERATOR, {right}, {});

    // All four must report RESDB_FAILED, and none may reach the bridge.
    EXPECT_EQ(std::vector({script, pixels, param, rights}), std::vector(4, ResDbStatus(RESDB_FAILED)));
    EXPECT_THAT(FakeRyxBridge::sent, IsEmpty());
}

// Without the file nothing is opened, made or changed, and the rights table is not asked.
TEST(AuxiliaryWithoutDatabase, ReadsFindNoConnectionAndChangesNeither)
{
    // The working directory is an empty temporary folder, so the database is opened where no
    // Resource.db exists.
    TempDir folder;
    CurrentDirectory current(folder.Path());
    CZOLTDB::GetInstance().Open();
    const RESDB_FUNCTIONS functions = ResourceDatabaseFunctions();
    // Created after Open and the function table, so it watches only connections the calls below
    // would open.
    SqlStatementLog log;

    MODEL_NAME_MAP models;
    std::list<std::string> files;
    std::string fileName;
    PARAM_LIST params;
    USER_RIGHT_PTR right;
    // Reads and rights calls answer RESDB_NOT_SUPPORTED and leave the right pointer empty.
    EXPECT_EQ(functions.ListXmlUiModels(nullptr, {RT_MATRIX}, models), ResDbStatus(RESDB_NOT_SUPPORTED));
    EXPECT_EQ(functions.ListParamFiles(nullptr, files), ResDbStatus(RESDB_NOT_SUPPORTED));
    EXPECT_EQ(functions.GetParamXml(nullptr, "KOLM_SIGNAL.S", PARAM_FILE_KEY(), fileName, params),
        ResDbStatus(RESDB_NOT_SUPPORTED));
    EXPECT_EQ(functions.GetUserRights(nullptr, OPERATOR, RT_SIGNAL, "", right), ResDbStatus(RESDB_NOT_SUPPORTED));
    EXPECT_EQ(functions.SetUserRights(nullptr, OPERATOR, {std::make_shared<RESOURCE_RIGHT>()}, {}),
        ResDbStatus(RESDB_NOT_SUPPORTED));
    EXPECT_FALSE(right);

    // Changes report through the out parameter, as RESDB_NO_CONNECTION instead.
    RESULT_STATUS xml, param;
    functions.ReplaceXmlUi(nullptr, RT_MATRIX, "M", "<ui/>", xml);
    functions.StoreParamFile(nullptr, "F1", "KOLM_SIGNAL.S", PARAM_FILE_KEY(), {}, param);
    EXPECT_EQ(xml, ResDbStatus(RESDB_NO_CONNECTION));
    EXPECT_EQ(param, ResDbStatus(RESDB_NO_CONNECTION));

    // No statement ran and the folder is still empty, so no file was created.
    EXPECT_THAT(log.Statements(), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
