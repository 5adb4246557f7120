/*
 * Feeds malformed and random XML to the archive loaders to show that none of them crashes and that
 * deep nesting needs no recursion. Each input is loaded once as narrow text and once as the same
 * bytes read as UTF-16 units, then every loader in RunLoaders walks the result. Inputs come from
 * three seeds edited at random, plus plain random bytes. A fixed-seed generator drives it all, so
 * a failure repeats on every run.
 */
#include "model/archive/XmlContainers.h"
#include "model/forms/PropertyItemXml.h"

#include "model/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

namespace {

// Every loader over one archive; the test passes when none of them crashes or trips a sanitizer.
void RunLoaders(CXmlArchive& archive)
{
    XML_PARAM document;
    SerializeXmlParamLists(document, archive);
    XML_STRING_MAP map;
    archive.SerializeChild(MakeXmlNvp("extra", map), LoadXmlStringMap);
    std::vector<std::string> strings;
    archive.SerializeChildItemList(MakeListNvp(strings), LoadXmlTextItem);
    LoadXmlItemList(archive, "paths", strings);
    std::set<uint32_t> numbers;
    archive.SerializeChild(MakeXmlNvp("set", numbers), [](std::set<uint32_t>& set, CXmlArchive& list) { list.LoadItemSet(set); });
    std::vector<XML_OID_VALUE> oidValues;
    archive.SerializeChildItemList(MakeXmlNvp("record", oidValues), LoadXmlOidValue);
    archive.ToString();
}

void LoadAndRun(const std::string& bytes)
{
    CXmlArchive archive;
    LoadXmlArchiveText(bytes, archive);
    RunLoaders(archive);

    // Each pair of bytes becomes one UTF-16 unit. An odd last byte is dropped, and a one-byte
    // input gives an empty wide text.
    std::u16string wide(bytes.size() / 2, u'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(char16_t));
    CXmlArchive fromWide;
    LoadXmlArchiveWideText(wide, fromWide);
    RunLoaders(fromWide);
}

std::vector<std::string> Seeds()
{
    // The first seed is real saver output with filled items, groups, radio groups, a string map
    // and an oid record, so mutations start from text every loader understands. The other two add
    // an XML declaration, a hex version, mixed text and items, CDATA, character references, a byte
    // order mark, a comment and a non-item element.
    XML_PARAM document;
    document.items.resize(2);
    document.items[0].options = {{"o", "n"}};
    document.items[0].relateditems = {"r"};
    document.items[0].defaultValue = "1";
    document.groups.resize(1);
    document.groups[0].members = {{"m", true}};
    document.radiogroups.resize(1);
    document.radiogroups[0].choices = {"a", "b"};
    CXmlArchive writer(XmlTag::XmlParam);
    SaveXmlParamLists(writer, document);
    const XML_STRING_MAP extra = {{"k", "v"}};
    writer.SerializeChild(MakeXmlNvp("extra", extra), SaveXmlStringMap);
    const std::vector<XML_OID_VALUE> record = {{"SysDelay", "0x10"}};
    writer.SerializeChildItemList(MakeXmlNvp("record", record), SaveXmlOidValue);
    return {
        writer.ToString(),
        "<?xml version=\"1.0\"?><r version=\"0x1\"><set>1<item>2</item><item>x</item></set><paths><item value=\"p\"/></paths>"
        "<list><![CDATA[c]]><item>&amp;&#x41;</item></list></r>",
        "\xEF\xBB\xBF<r><!-- c --><list><entry/><item/></list></r>",
    };
}

std::string Mutate(std::string bytes, std::mt19937& random)
{
    static const std::string kFragments[] = {"<", ">", "/>", "</item>", "<item>", "\"", "&", "&#x0;", "<![CDATA[", "]]>",
        "<!--", "version=\"", "0x", "\xFF\xFE", "\0", "\xC3", "item", "list"};
    // One to eight edits, each an overwrite, a fragment insert, an erase of up to 15 bytes or a
    // truncation at a random position. On empty text the position is 0, so no index runs past the
    // end.
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        const size_t pos = bytes.empty() ? 0 : random() % bytes.size();
        switch (random() % 4) {
        case 0:
            if (!bytes.empty())
                bytes[pos] = static_cast<char>(random());
            break;
        case 1:
            bytes.insert(pos, kFragments[random() % std::size(kFragments)]);
            break;
        case 2:
            bytes.erase(pos, random() % 16);
            break;
        default:
            bytes.resize(pos);
            break;
        }
    }
    return bytes;
}

} // namespace

TEST(XmlLoaderFuzz, MutatedAndRandomInputNeverCrashesTheLoaders)
{
    std::mt19937 random(20240611);
    const std::vector<std::string> seeds = Seeds();
    for (int round = 0; round < 1500; ++round) {
        LoadAndRun(Mutate(seeds[round % seeds.size()], random));
        // Noise of 0 to 63 random bytes also covers inputs with no XML shape at all, including the
        // empty string.
        std::string noise(random() % 64, '\0');
        for (char& c : noise)
            c = static_cast<char>(random());
        LoadAndRun(noise);
    }
}

TEST(XmlLoaderFuzz, DeepNestingAndManyItemsAreReadWithoutRecursion)
{
    // A recursive reader would need 100000 nested calls here; the same text is run first unclosed
    // and then with every element closed.
    constexpr int kDepth = 100000;
    std::string deep;
    for (int i = 0; i < kDepth; ++i)
        deep += "<list>";
    LoadAndRun(deep); // unclosed: keeps what was parsed
    for (int i = 0; i < kDepth; ++i)
        deep += "</list>";
    LoadAndRun(deep);

    std::string many = "<r><list>";
    for (int i = 0; i < 50000; ++i)
        many += "<item>" + std::to_string(i) + "</item>";
    many += "</list></r>";
    // All 50000 items must come back in document order, the last one reading 49999.
    CXmlArchive archive;
    LoadXmlArchiveText(many, archive);
    std::vector<std::string> strings;
    archive.SerializeChildItemList(MakeListNvp(strings), LoadXmlTextItem);
    ASSERT_EQ(strings.size(), 50000u);
    EXPECT_EQ(strings.back(), "49999");
}
