/*
 * Tests the property-document forms. One PROPERTY_ITEM is written in its fixed element order, and
 * a whole XML_PARAM is written by SaveXmlParamLists and read back by SerializeXmlParamLists.
 * Empty, missing and case-varied values are checked too. Brightness builds a fully populated item,
 * and ExpectSameItem compares items field by field, so round trips are judged on content. Reading
 * goes through the archive the text was parsed into. Several tests show that reading appends the
 * elements it did not find to that archive.
 */
#include "model/forms/PropertyItemXml.h"

#include "model/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Sets every field the item form writes, including both string lists and two options, so the
// expected text in AnItemIsWrittenInTheOrderOfItsForm covers each one.
PROPERTY_ITEM Brightness()
{
    PROPERTY_ITEM item;
    item.index = "1";
    item.oid = "Brightness";
    item.name = "Brightness";
    item.desc = {"d1", "Light output"};
    item.delaytime = 200;
    item.showwarntips = true;
    item.supportrelatedgroup = false;
    item.relateditems = {"Contrast"};
    item.relatedcommands = {"Save", "Reload"};
    item.type = "int";
    item.ui = "slider";
    item.value = "50";
    item.defaultValue = "50";
    item.min = "0";
    item.max = "100";
    item.options = {{"o1", "Low"}, {"o2", "High"}};
    return item;
}

void ExpectSameItem(const PROPERTY_ITEM& a, const PROPERTY_ITEM& b)
{
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(a.oid, b.oid);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.desc.oid, b.desc.oid);
    EXPECT_EQ(a.desc.name, b.desc.name);
    EXPECT_EQ(a.delaytime, b.delaytime);
    EXPECT_EQ(a.showwarntips, b.showwarntips);
    EXPECT_EQ(a.supportrelatedgroup, b.supportrelatedgroup);
    EXPECT_EQ(a.relateditems, b.relateditems);
    EXPECT_EQ(a.relatedcommands, b.relatedcommands);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.ui, b.ui);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.defaultValue, b.defaultValue);
    EXPECT_EQ(a.min, b.min);
    EXPECT_EQ(a.max, b.max);
    // ASSERT_EQ returns from this helper on a size mismatch, so the loop below never indexes past
    // the shorter options list.
    ASSERT_EQ(a.options.size(), b.options.size());
    for (size_t i = 0; i < a.options.size(); ++i) {
        EXPECT_EQ(a.options[i].oid, b.options[i].oid);
        EXPECT_EQ(a.options[i].name, b.options[i].name);
    }
}

} // namespace

TEST(PropertyItemXml, AnItemIsWrittenInTheOrderOfItsForm)
{
    CXmlArchive archive(XmlTag::XmlParam);
    const PROPERTY_ITEM item = Brightness();
    archive.SerializeChild(MakeXmlNvp(XmlTag::Item, item), SavePropertyItem);
    // The order differs from the struct's. Attributes come first, with value before ui. Child
    // elements follow: desc, showwarntips, delaytime, the two lists, default, min, max, option.
    // Bools are written as "true" and "false", and defaultValue goes under the element name
    // default.
    EXPECT_EQ(archive.ToString(),
        "<XmlParam version=\"1\"><item index=\"1\" oid=\"Brightness\" name=\"Brightness\" supportrelatedgroup=\"false\" "
        "type=\"int\" value=\"50\" ui=\"slider\"><desc oid=\"d1\" name=\"Light output\"/><showwarntips>true</showwarntips>"
        "<delaytime>200</delaytime><relateditems><item>Contrast</item></relateditems>"
        "<relatedcommands><item>Save</item><item>Reload</item></relatedcommands>"
        "<default>50</default><min>0</min><max>100</max>"
        "<option><item oid=\"o1\" name=\"Low\"/><item oid=\"o2\" name=\"High\"/></option></item></XmlParam>");
}

TEST(PropertyItemXml, APropertyDocumentRoundTrips)
{
    XML_PARAM document;
    // A default-constructed second item checks that empty fields survive the round trip too.
    document.items = {Brightness(), PROPERTY_ITEM()};
    PROPERTY_GROUP group;
    group.index = "2";
    group.oid = "Picture";
    group.associate = true;
    group.members = {{"Brightness", true}, {"Contrast", false}};
    document.groups = {group};
    PROPERTY_RADIOGROUP radio;
    radio.oid = "Mode";
    radio.value = "Cinema";
    radio.choices = {"Standard", "Cinema"};
    radio.showwarntips = true;
    radio.delaytime = 7;
    document.radiogroups = {radio};

    CXmlArchive writer(XmlTag::XmlParam);
    SaveXmlParamLists(writer, document);
    const std::string text = writer.ToString();

    XML_PARAM read;
    CXmlArchive reader = ReadArchive(text);
    SerializeXmlParamLists(read, reader);

    // Items, groups with their members' autoset flags, and radio groups with their choices must
    // all come back in order.
    ASSERT_EQ(read.items.size(), 2u);
    ExpectSameItem(read.items[0], document.items[0]);
    ExpectSameItem(read.items[1], document.items[1]);
    ASSERT_EQ(read.groups.size(), 1u);
    EXPECT_EQ(read.groups[0].index, "2");
    EXPECT_EQ(read.groups[0].oid, "Picture");
    EXPECT_TRUE(read.groups[0].associate);
    ASSERT_EQ(read.groups[0].members.size(), 2u);
    EXPECT_EQ(read.groups[0].members[0].oid, "Brightness");
    EXPECT_TRUE(read.groups[0].members[0].autoset);
    EXPECT_EQ(read.groups[0].members[1].oid, "Contrast");
    EXPECT_FALSE(read.groups[0].members[1].autoset);
    ASSERT_EQ(read.radiogroups.size(), 1u);
    EXPECT_EQ(read.radiogroups[0].oid, "Mode");
    EXPECT_EQ(read.radiogroups[0].value, "Cinema");
    EXPECT_EQ(read.radiogroups[0].choices, radio.choices);
    EXPECT_TRUE(read.radiogroups[0].showwarntips);
    // delaytime compares against 7u, an unsigned value.
    EXPECT_EQ(read.radiogroups[0].delaytime, 7u);

    // Written again, the document read back gives the same text.
    CXmlArchive again(XmlTag::XmlParam);
    SaveXmlParamLists(again, read);
    // Writing what was read gives identical text, so reading keeps everything the writer emits.
    EXPECT_EQ(again.ToString(), text);
}

TEST(PropertyItemXml, EmptyDefaultMinMaxAreNotWrittenAndReadBackEmptyLeavingEmptyElements)
{
    CXmlArchive writer(XmlTag::XmlParam);
    const std::vector<PROPERTY_ITEM> items(1);
    writer.SerializeChildItemList(MakeXmlNvp(XmlTag::Param, items), SavePropertyItem);
    const std::string text = writer.ToString();
    // With default, min and max empty, none of these three elements is written at all.
    EXPECT_EQ(text.find("<default"), std::string::npos);
    EXPECT_EQ(text.find("<min"), std::string::npos);
    EXPECT_EQ(text.find("<max"), std::string::npos);

    CXmlArchive reader = ReadArchive(text);
    std::vector<PROPERTY_ITEM> read(1);
    // "stale" proves the load overwrites these fields with empty strings instead of keeping old
    // values when the elements are absent.
    read[0].defaultValue = read[0].min = read[0].max = "stale";
    reader.SerializeChildItemList(MakeXmlNvp(XmlTag::Param, read), LoadPropertyItem);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].defaultValue, "");
    EXPECT_EQ(read[0].min, "");
    EXPECT_EQ(read[0].max, "");
    // Reading appended empty default, min and max elements to the archive it read from.
    EXPECT_NE(reader.ToString().find("<default/><min/><max/>"), std::string::npos);
}

TEST(PropertyItemXml, MissingBoolsKeepOrDefaultAsTheirFormSaysAndNamesIgnoreCase)
{
    // Item a has no supportrelatedgroup attribute and showwarntips "TRUE". Item b has
    // supportrelatedgroup "FALSE" and an empty showwarntips. The group item has no associate
    // attribute.
    CXmlArchive reader = ReadArchive("<r><param><item oid=\"a\"><showwarntips>TRUE</showwarntips></item>"
                                     "<item oid=\"b\" supportrelatedgroup=\"FALSE\"><showwarntips></showwarntips></item>"
                                     "</param><group><item oid=\"g\"/></group></r>");
    XML_PARAM document;
    document.items.resize(2);
    document.items[0].supportrelatedgroup = false;
    document.items[1].showwarntips = true;
    document.groups.resize(1);
    document.groups[0].associate = true;
    SerializeXmlParamLists(document, reader);

    ASSERT_EQ(document.items.size(), 2u);
    EXPECT_FALSE(document.items[0].supportrelatedgroup); // no attribute: as before
    // "TRUE" matches true ignoring case.
    EXPECT_TRUE(document.items[0].showwarntips);
    EXPECT_FALSE(document.items[1].supportrelatedgroup);
    // Empty element text leaves the bool as it was before the read.
    EXPECT_TRUE(document.items[1].showwarntips); // empty text: as before
    ASSERT_EQ(document.groups.size(), 1u);
    // For a group, a missing associate resets to false, unlike the item bools above.
    EXPECT_FALSE(document.groups[0].associate); // no attribute: false
}

TEST(PropertyItemXml, ADocumentWithOnlyGroupsReadsEmptyItemAndRadioListsAndAppendsTheirElements)
{
    CXmlArchive reader = ReadArchive("<XmlParam version=\"1\"><group><item oid=\"g\" associate=\"true\">"
                                     "<list><item oid=\"m\" autoset=\"True\"/></list></item></group></XmlParam>");
    XML_PARAM document;
    SerializeXmlParamLists(document, reader);
    // The missing param and radiogroup lists read as empty.
    EXPECT_TRUE(document.items.empty());
    EXPECT_TRUE(document.radiogroups.empty());
    ASSERT_EQ(document.groups.size(), 1u);
    EXPECT_TRUE(document.groups[0].associate);
    ASSERT_EQ(document.groups[0].members.size(), 1u);
    EXPECT_TRUE(document.groups[0].members[0].autoset);
    const std::string text = reader.ToString();
    // The missing lists are appended after the existing group element, in the order param then
    // radiogroup.
    EXPECT_EQ(text.substr(text.size() - std::string("<param/><radiogroup/></XmlParam>").size()),
        "<param/><radiogroup/></XmlParam>");
}

TEST(PropertyItemXml, EmptyListsAndGroupsWriteEmptyElements)
{
    CXmlArchive writer(XmlTag::XmlParam);
    const XML_PARAM empty;
    SaveXmlParamLists(writer, empty);
    // An empty XML_PARAM still writes all three list elements, in the order param, group,
    // radiogroup.
    EXPECT_EQ(writer.ToString(), "<XmlParam version=\"1\"><param/><group/><radiogroup/></XmlParam>");

    CXmlArchive radio(XmlTag::Item);
    SavePropertyRadioGroup(radio, PROPERTY_RADIOGROUP());
    // A default radio group writes supportrelatedgroup as "true" and showwarntips as "false". It
    // writes no type, ui, default, min, max or option, but adds a list element for its choices.
    EXPECT_EQ(radio.ToString(), "<item version=\"1\" index=\"\" oid=\"\" name=\"\" supportrelatedgroup=\"true\" value=\"\">"
                                "<desc oid=\"\" name=\"\"/><showwarntips>false</showwarntips><delaytime>0</delaytime>"
                                "<relateditems/><relatedcommands/><list/></item>");

    CXmlArchive group(XmlTag::Item);
    SavePropertyGroup(group, PROPERTY_GROUP());
    // A default group writes associate="false" and an empty member list.
    EXPECT_EQ(group.ToString(), "<item version=\"1\" index=\"\" oid=\"\" name=\"\" associate=\"false\">"
                                "<desc oid=\"\" name=\"\"/><list/></item>");
}
