/*
 * Checks the XML of records that wrap other records: typed resource lists with and without a group
 * id, group moves and user rights changes. Each is written as one item through WriteItems and
 * compared with fixed text. Wall and signal records come from the shared samples header, and two
 * small builders make wall and resource rights. One test checks that a copied list with a group
 * keeps its resources after the source is emptied.
 */
#include "ResourceItemSamples.h"

#include "model/archive/XmlTags.h"
#include "model/forms/ResourceListsXml.h"
#include "model/forms/UserRightsXml.h"
#include "model/records/ResourceLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lists of these records are item lists; each record is written onto its "item".
template <class Record, class Save>
std::string WriteItems(const std::vector<Record>& records, Save save)
{
    // SerializeChildItemList writes a list element holding one item per record and calls save on
    // each, so every expectation starts with <list><item.
    CXmlArchive archive(XmlTag::VResource);
    archive.SerializeChildItemList(MakeListNvp(records), save);
    return TextBelowRoot(archive);
}

TRESOURCE_LIST_WITH_GROUP<> WallListWithGroup(bool detail)
{
    // The group record uses the same root id as groupid.
    TRESOURCE_LIST_WITH_GROUP<> list;
    list.type = RT_VWALL;
    list.detail = detail;
    list.list = {SampleWall()};
    list.group = {MakeSample<GROUP_RESOURCE>(RT_GROUP, "KOLM_VWALL.ROOT.ID", "Walls")};
    list.groupid = "KOLM_VWALL.ROOT.ID";
    return list;
}

const std::string kWallHead = R"(<item type="KOLM_VWALL" oid="KOLM_VWALL.W1" name="Main"><row>2</row><column>3</column>)"
                              R"(<unitwidth>1920</unitwidth><unitheight>1080</unitheight><wallwidth>5760</wallwidth>)"
                              R"(<wallheight>2160</wallheight>)";
const std::string kGroup = R"(<group><item type="KOLM_GROUP" oid="KOLM_VWALL.ROOT.ID" name="Walls"/></group>)";

TEST(ResourceListsXml, ATypedWallListWritesItsWallsInTheFormOfItsDetailFlag)
{
    // Copies into the plain list type; its typed form still writes the group list after the walls
    // but no groupid attribute.
    const TRESOURCE_LIST<> detailed = WallListWithGroup(true);
    const TRESOURCE_LIST<> brief = WallListWithGroup(false);

    // Detailed lists write each wall in its detailed form and brief lists in its brief form; the
    // surrounding item and group are the same.
    EXPECT_EQ(WriteItems(std::vector{detailed}, SaveTypedResourceList),
        R"(<list><item type="KOLM_VWALL" detail="true"><list>)" + kWallHead
            + R"(<lsp><item oid="KOLM_UNIT.C1"><index x="0" y="0"/></item></lsp><pro><item oid="KOLM_PROCESSOR.R1">)"
              R"(<beginindex x="0" y="0"/><endindex x="2" y="1"/><display><item ip="10.0.0.5" slot="2" channel="3">)"
              R"(<cube x="1" y="0"/></item></display></item></pro><syncStartIndex x="0" y="0"/></item></list>)"
            + kGroup + "</item></list>");
    EXPECT_EQ(WriteItems(std::vector{brief}, SaveTypedResourceList),
        R"(<list><item type="KOLM_VWALL" detail="false"><list>)" + kWallHead + "</item></list>" + kGroup + "</item></list>");
}

TEST(ResourceListsXml, AListWithGroupAddsItsGroupIdAndAnUnknownTypeWritesTheDefaultName)
{
    // detail keeps its default and is written false; under an unknown list type the signal gets
    // base attributes only, and the empty group is written <group/>.
    TRESOURCE_LIST_WITH_GROUP<> list;
    list.type = 0x7777;
    list.list = {SampleSignal()};
    list.groupid = "KOLM_GROUP.G1";

    EXPECT_EQ(WriteItems(std::vector{list}, SaveTypedResourceListWithGroup),
        R"(<list><item type="RT_NOTSUPPORTED" detail="false" groupid="KOLM_GROUP.G1"><list>)"
        R"(<item type="KOLM_SIGNAL" oid="KOLM_SIGNAL.S1" name="Cam 1"/></list><group/></item></list>)");
}

TEST(ResourceListsXml, AMoveWritesTheGroupAndTheBaseItemsOfItsResources)
{
    GROUP_OID_LIST move;
    move.groupid = "KOLM_GROUP.G1";
    move.oid_list = {SampleSignal(), SampleScene()};

    // Each resource in oid_list is written with base attributes only, whatever its kind.
    EXPECT_EQ(WriteItems(std::vector{move}, SaveGroupOidList),
        R"(<list><item groupid="KOLM_GROUP.G1"><oid_list><item type="KOLM_SIGNAL" oid="KOLM_SIGNAL.S1" name="Cam 1"/>)"
        R"(<item type="KOLM_SCENE" oid="KOLM_SCENE.M1" name="Day-1"/></oid_list></item></list>)");
}

TEST(ResourceListsXml, ACopiedListWithGroupKeepsItsResourcesWhenTheSourceIsCleared)
{
    TRESOURCE_LIST_WITH_GROUP<> source = WallListWithGroup(true);
    const TRESOURCE_LIST_WITH_GROUP<> copy = source;

    source.list.clear();
    source.group.clear();

    ASSERT_EQ(copy.list.size(), 1u);
    EXPECT_EQ(copy.list.front()->oid, "KOLM_VWALL.W1");
    // A use_count of 1 after the source is cleared shows the copy's pointer is the only owner
    // left.
    EXPECT_EQ(copy.list.front().use_count(), 1);
    EXPECT_EQ(copy.groupid, "KOLM_VWALL.ROOT.ID");
}

std::shared_ptr<WALL_RIGHT> WallRight(std::list<WALL_AREA> areas)
{
    auto right = std::make_shared<WALL_RIGHT>();
    right->type = RT_VWALL;
    right->list = std::move(areas);
    return right;
}

std::shared_ptr<RESOURCE_RIGHT> ResourceRight(int type, std::set<std::string> ids)
{
    auto right = std::make_shared<RESOURCE_RIGHT>();
    right->type = type;
    // The set sorts the ids, which is the order they are written in.
    right->list = std::move(ids);
    return right;
}

TEST(ResourceListsXml, ARightsChangeOfTypeZeroWritesOnlyTypeAndUser)
{
    // type keeps its default, and the form then writes no add or del element at all.
    USER_RIGHT_CHANGE change;
    change.user = "KOLM_CLIENT.U1";
    change.add = {ResourceRight(RT_SIGNAL, {"KOLM_SIGNAL.S1"})};

    EXPECT_EQ(WriteItems(std::vector{change}, SaveUserRightChange),
        R"(<list><item type="RT_NOTSUPPORTED" user="KOLM_CLIENT.U1"/></list>)");
}

TEST(ResourceListsXml, AWallRightsChangeWritesItsAreasWithNegativeBoundsUnsigned)
{
    USER_RIGHT_CHANGE change;
    change.user = "KOLM_CLIENT.U1";
    change.type = RT_VWALL;
    // Areas give wallid then column and row bounds, so 1, 2, 3, 4 come out as startcol 1, startrow
    // 2, endcol 3, endrow 4; -1 comes out as 4294967295, and the empty del is written <del/>.
    change.add = {WallRight({{"KOLM_VWALL.W1", 1, 2, 3, 4}, {"KOLM_VWALL.W2", -1, -1, -1, -1}})};

    EXPECT_EQ(WriteItems(std::vector{change}, SaveUserRightChange),
        R"(<list><item type="KOLM_VWALL" user="KOLM_CLIENT.U1"><add><item type="KOLM_VWALL"><list>)"
        R"(<item wallid="KOLM_VWALL.W1"><startrow>2</startrow><startcol>1</startcol><endrow>4</endrow><endcol>3</endcol></item>)"
        R"(<item wallid="KOLM_VWALL.W2"><startrow>4294967295</startrow><startcol>4294967295</startcol>)"
        R"(<endrow>4294967295</endrow><endcol>4294967295</endcol></item></list></item></add><del/></item></list>)");
}

TEST(ResourceListsXml, AResourceRightsChangeWritesTheIdentifiersAsItemTexts)
{
    USER_RIGHT_CHANGE change;
    change.user = "KOLM_CLIENT.U1";
    change.type = RT_GROUP;
    change.add = {ResourceRight(RT_GROUP, {"KOLM_GROUP.G2", "KOLM_GROUP.G1"})};
    // An empty set writes <list/>, and G2, G1 come out sorted as G1, G2.
    change.del = {ResourceRight(RT_GROUP, {}), ResourceRight(RT_GROUP, {"KOLM_GROUP.G3"})};

    EXPECT_EQ(WriteItems(std::vector{change}, SaveUserRightChange),
        R"(<list><item type="KOLM_GROUP" user="KOLM_CLIENT.U1"><add><item type="KOLM_GROUP"><list><item>KOLM_GROUP.G1</item>)"
        R"(<item>KOLM_GROUP.G2</item></list></item></add><del><item type="KOLM_GROUP"><list/></item>)"
        R"(<item type="KOLM_GROUP"><list><item>KOLM_GROUP.G3</item></list></item></del></item></list>)");
}

TEST(ResourceListsXml, ARightOfTheWrongKindForTheChangeKeepsOnlyItsType)
{
    USER_RIGHT_CHANGE change;
    change.user = "KOLM_CLIENT.U1";
    change.type = RT_VWALL;
    // A resource right inside a wall change keeps its type attribute and loses its list.
    change.add = {ResourceRight(RT_SIGNAL, {"KOLM_SIGNAL.S1"})};

    EXPECT_EQ(WriteItems(std::vector{change}, SaveUserRightChange),
        R"(<list><item type="KOLM_VWALL" user="KOLM_CLIENT.U1"><add><item type="KOLM_SIGNAL"/></add><del/></item></list>)");
}

} // namespace
