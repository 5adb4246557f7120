/*
 * Tests the container helpers built on CXmlArchive. Lists are written as one "item" per member,
 * and the tests fix how lists are read back: how many entries they get, where the reading starts,
 * and what is kept or cut. Further tests cover number sets, string lists in text and attribute
 * form, string maps and pairs, and oid/value lists read from whole texts. Member, with SaveMember
 * and LoadMember, is the element type. ReadMembers loads a document's "list" into a given starting
 * container, so each test can see which entries were filled, kept or dropped.
 */
#include "model/archive/XmlContainers.h"

#include "model/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <set>

namespace {

// The non-empty defaults show which entries the loader sized but never filled.
struct Member {
    std::string oid = "default";
    uint32_t count = 5;
    bool operator==(const Member&) const = default;
};

// Writes oid as an attribute and count as a child element "value".
void SaveMember(CXmlArchive& archive, const Member& member)
{
    AppendXmlAttributeText(archive, XmlTag::Oid, member.oid);
    AppendXmlChildValue(archive, XmlTag::Value, member.count);
}

// The oid is always overwritten and becomes empty when the attribute is absent. The count changes
// only when a "value" child is read.
void LoadMember(Member& member, CXmlArchive& archive)
{
    member.oid = ReadXmlAttributeText(archive, XmlTag::Oid);
    ReadXmlChildValue(archive, XmlTag::Value, member.count);
}

// The starting container is passed by value, so a test can seed it and see what survives the load.
std::vector<Member> ReadMembers(const std::string& document, std::vector<Member> members = {})
{
    CXmlArchive archive = ReadArchive(document);
    archive.SerializeChildItemList(MakeListNvp(members), LoadMember);
    return members;
}

} // namespace

TEST(XmlContainers, AnItemListWritesOneItemPerMemberInOrderAndAnEmptyListAnEmptyElement)
{
    CXmlArchive archive(XmlTag::VResource);
    const std::list<Member> members = {{"a", 1}, {"b", 2}, {"c", 3}};
    // Works on any container that can be iterated, here a std::list. An empty vector still writes
    // its element, as the self-closing "window".
    archive.SerializeChildItemList(MakeListNvp(members), SaveMember);
    const std::vector<Member> none;
    archive.SerializeChildItemList(MakeWindowNvp(none), SaveMember);
    EXPECT_EQ(archive.ToString(), "<VResource version=\"1\"><list>"
                                  "<item oid=\"a\"><value>1</value></item>"
                                  "<item oid=\"b\"><value>2</value></item>"
                                  "<item oid=\"c\"><value>3</value></item>"
                                  "</list><window/></VResource>");

    EXPECT_EQ(ReadMembers(archive.ToString()), (std::vector<Member>{{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST(XmlContainers, LoadItemListSizesByAllChildNodesAndWalksSiblingsFromTheFirstItem)
{
    // A default Member, "default" with 5, stands for a slot that was sized but not filled. The
    // count is taken from all child nodes, text nodes included.
    const Member unread;
    // A text node and one item: two members, only the first filled.
    EXPECT_EQ(ReadMembers("<r><list>text<item oid=\"a\"><value>1</value></item></list></r>"),
        (std::vector<Member>{{"a", 1}, unread}));
    // "entry" then "item": the walk starts at "item", the count is still two.
    EXPECT_EQ(ReadMembers("<r><list><entry oid=\"e\"/><item oid=\"i\"/></list></r>"),
        (std::vector<Member>{{"i", 5}, unread}));
    // Siblings after the first "item" are read whatever their name; a text node reads as empty strings.
    EXPECT_EQ(ReadMembers("<r><list><item oid=\"a\"/><other oid=\"b\"/>tail</list></r>"),
        (std::vector<Member>{{"a", 5}, {"b", 5}, {"", 5}}));
    // No "item" at all: one is appended at the end and the first member is read from it.
    EXPECT_EQ(ReadMembers("<r><list><entry oid=\"e\"/></list></r>", {{"x", 9}, {"y", 8}}),
        (std::vector<Member>{{"", 9}}));
}

TEST(XmlContainers, LoadItemListWithoutChildrenKeepsTheContainer)
{
    // No list element, no children, or no document at all leaves the seeded container unchanged.
    const std::vector<Member> before = {{"x", 1}, {"y", 2}};
    EXPECT_EQ(ReadMembers("<r><list/></r>", before), before);
    EXPECT_EQ(ReadMembers("<r/>", before), before);
    EXPECT_EQ(ReadMembers("", before), before);
    // A longer container is cut to the count.
    EXPECT_EQ(ReadMembers("<r><list><item oid=\"a\"/></list></r>", before), (std::vector<Member>{{"a", 1}}));
}

TEST(XmlContainers, SaveItemListReusesAnItemThatIsAlreadyThere)
{
    CXmlArchive archive(XmlTag::VResource);
    // Makes list/item ahead of time with a name attribute. The first member's data is then added
    // to that item rather than to a new one, and the second member gets a new item.
    AppendXmlAttributeText(archive.ChildElement(XmlTag::List).ChildElement(XmlTag::Item), XmlTag::Name, "n");
    const std::vector<Member> members = {{"a", 1}, {"b", 2}};
    archive.SerializeChildItemList(MakeListNvp(members), SaveMember);
    EXPECT_EQ(archive.ToString(), "<VResource version=\"1\"><list><item name=\"n\" oid=\"a\"><value>1</value></item>"
                                  "<item oid=\"b\"><value>2</value></item></list></VResource>");
}

TEST(XmlContainers, LoadItemSetCollapsesDuplicatesAndSkipsItemsThatAreNotNumbers)
{
    CXmlArchive archive = ReadArchive("<r><set>x<item>7</item><item>abc</item><item>3</item><item>7</item>"
                                      "<item>-1</item><item>12abc</item></set></r>");
    // The set is not cleared first, so 100 stays. The expected result drops "x" and "abc", merges
    // the two 7s, reads "12abc" as 12, and turns "-1" into 4294967295.
    std::set<uint32_t> set = {100};
    archive.SerializeChild(MakeXmlNvp("set", set), [](std::set<uint32_t>& numbers, CXmlArchive& list) {
        list.LoadItemSet(numbers);
    });
    EXPECT_EQ(set, (std::set<uint32_t>{3, 7, 12, 100, 4294967295u}));
}

TEST(XmlContainers, StringListsRoundTripInTextFormAndReadInAttributeForm)
{
    CXmlArchive archive(XmlTag::VResource);
    // The empty string is written as an open and close tag, not a self-closing one, and reads back
    // as "".
    const std::vector<std::string> strings = {"one", "", "thr<ee"};
    archive.SerializeChildItemList(MakeListNvp(strings), AppendXmlText);
    EXPECT_EQ(archive.ToString(), "<VResource version=\"1\"><list><item>one</item><item></item><item>thr&lt;ee</item></list>"
                                  "</VResource>");
    std::vector<std::string> read;
    CXmlArchive reader = ReadArchive(archive.ToString());
    reader.SerializeChildItemList(MakeListNvp(read), LoadXmlTextItem);
    EXPECT_EQ(read, strings);

    // In attribute form, each item's "value" attribute is read, text content is ignored, and an
    // item without the attribute gives "".
    CXmlArchive config = ReadArchive("<r><paths><item value=\"a\"/><item value=\"b\">ignored</item><item/></paths></r>");
    std::vector<std::string> values;
    LoadXmlItemList(config, "paths", values);
    EXPECT_EQ(values, (std::vector<std::string>{"a", "b", ""}));
}

TEST(XmlContainers, StringMapsAndPairsUseFirstAndSecond)
{
    CXmlArchive archive(XmlTag::VResource);
    // "b" is inserted first, yet "a" is written first, so items follow the map's key order.
    const XML_STRING_MAP map = {{"b", "2"}, {"a", "1"}};
    archive.SerializeChild(MakeXmlNvp("extra", map), SaveXmlStringMap);
    const std::pair<std::string, std::vector<XML_OID_VALUE>> pair = {"head", {{"o1", "v1"}}};
    archive.SerializeChild(MakeXmlNvp("pair", pair),
        [](CXmlArchive& element, const std::pair<std::string, std::vector<XML_OID_VALUE>>& value) {
            SaveXmlPair(element, value, [](CXmlArchive& second, const std::vector<XML_OID_VALUE>& list) {
                second.SaveItemList(list, SaveXmlOidValue);
            });
        });
    EXPECT_EQ(archive.ToString(), "<VResource version=\"1\"><extra>"
                                  "<item><first>a</first><second>1</second></item>"
                                  "<item><first>b</first><second>2</second></item></extra>"
                                  "<pair><first>head</first><second><item oid=\"o1\" value=\"v1\"/></second></pair>"
                                  "</VResource>");

    // The load merges into the map: "a" is overwritten, "kept" stays, and "b" is added.
    XML_STRING_MAP read = {{"kept", "k"}, {"a", "old"}};
    CXmlArchive reader = ReadArchive(archive.ToString());
    reader.SerializeChild(MakeXmlNvp("extra", read), LoadXmlStringMap);
    EXPECT_EQ(read, (XML_STRING_MAP{{"a", "1"}, {"b", "2"}, {"kept", "k"}}));
}

TEST(XmlContainers, LoadXmlTextItemListReadsTheOidValueItemsUnderTheTag)
{
    const std::u16string wide = u"<request><record><item oid=\"SysDelay\" value=\"50\"/><item oid=\"x\"/></record></request>";
    const std::vector<XML_OID_VALUE> expected = {{"SysDelay", "50"}, {"x", ""}};
    // Compares oid and value field by field for each pair of entries.
    auto equal = [](const std::vector<XML_OID_VALUE>& a, const std::vector<XML_OID_VALUE>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   return x.oid == y.oid && x.value == y.value;
               });
    };

    std::vector<XML_OID_VALUE> fromWide;
    // The items are read from the element named "record" under the root. A missing value attribute
    // gives "".
    LoadXmlTextItemList("record", wide, fromWide);
    EXPECT_TRUE(equal(fromWide, expected));

    std::vector<XML_OID_VALUE> fromUtf8;
    LoadXmlTextItemList("record", std::string_view(Utf16ToUtf8(wide)), fromUtf8);
    EXPECT_TRUE(equal(fromUtf8, expected));

    std::vector<XML_OID_VALUE> none;
    // Text without the tag, or text that is not XML, leaves the list empty.
    LoadXmlTextItemList("record", std::string_view("<request/>"), none);
    LoadXmlTextItemList("record", std::string_view("not xml"), none);
    EXPECT_TRUE(none.empty());
}
