/*
 * Tests CXmlArchive as both writer and reader. A writer starts from a named root with version 1,
 * is filled through Append helpers, and is output with ToString, ToUtf16String or SaveFile. A
 * reader is loaded from bytes, wide text or a file and then queried with Read helpers. The tests
 * fix the escaping, the encodings that are detected, the results on empty, broken and missing
 * input, and how ChildElement and SerializeChild find or append child elements and pass the
 * version down.
 */
#include "model/archive/XmlArchive.h"

#include "model/XmlTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Utf16LeBytes(std::u16string_view text)
{
    std::string bytes;
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace

TEST(XmlArchive, AnEmptyWriterPrintsOnlyItsRootWithVersionAndNoDeclaration)
{
    CXmlArchive archive(XmlTag::VResource);
    EXPECT_EQ(archive.Version(), 1);
    // ToString has no XML declaration. Only SaveFile adds one.
    EXPECT_EQ(archive.ToString(), "<VResource version=\"1\"/>");
    EXPECT_EQ(archive.ToUtf16String(), u"<VResource version=\"1\"/>");
}

TEST(XmlArchive, SaveFileWritesTheDeclarationDirectlyFollowedByTheRootWithoutBom)
{
    TempDir dir;
    CXmlArchive archive(XmlTag::VResource);
    ASSERT_TRUE(archive.SaveFile(dir.File("out.xml")));
    // The declaration is followed directly by the root, with no newline in between and no
    // byte-order mark.
    EXPECT_EQ(ReadFileBytes(dir.File("out.xml")), "<?xml version=\"1.0\"?><VResource version=\"1\"/>");
}

TEST(XmlArchive, SaveFileIntoAMissingFolderReportsFailureAndWritesNothing)
{
    TempDir dir;
    CXmlArchive archive(XmlTag::VResource);
    EXPECT_FALSE(archive.SaveFile(dir.File("missing/out.xml")));
    // A failed save must not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
}

TEST(XmlArchive, TextIsWrittenRawWithEntitiesAndReadsBackInUtf8)
{
    CXmlArchive archive(XmlTag::VResource);
    AppendXmlAttributeText(archive, XmlTag::Name, "a\"<&>\xC3\xA4");
    AppendXmlChildText(archive, XmlTag::Oid, "x<&>\xE4\xB8\xAD");
    AppendXmlChildText(archive, XmlTag::Value, "second");
    const std::string text = archive.ToString();
    // In attributes, quote, < and & are escaped but > is not. In element text, <, & and > are all
    // escaped. Non-ASCII bytes are written unchanged as UTF-8.
    EXPECT_EQ(text, "<VResource version=\"1\" name=\"a&quot;&lt;&amp;>\xC3\xA4\"><oid>x&lt;&amp;&gt;\xE4\xB8\xAD</oid>"
                    "<value>second</value></VResource>");

    CXmlArchive read = ReadArchive(text);
    EXPECT_EQ(ReadXmlAttributeText(read, XmlTag::Name), "a\"<&>\xC3\xA4");
    EXPECT_EQ(XmlReadChildText(read, XmlTag::Oid), "x<&>\xE4\xB8\xAD");
}

TEST(XmlArchive, BuffersAreReadInEachEncodingTheDetectionFinds)
{
    const std::u16string wide = u"<r version=\"3\"><oid>W\u00e4nd \u4e2d</oid></r>";
    const std::string utf8 = "<r version=\"3\"><oid>W\xC3\xA4nd \xE4\xB8\xAD</oid></r>";
    // Plain UTF-8, UTF-8 with its BOM, and UTF-16LE with and without its BOM must all give version
    // 3 and the same UTF-8 text.
    const std::string inputs[] = {
        utf8,
        "\xEF\xBB\xBF" + utf8,
        Utf16LeBytes(wide),
        "\xFF\xFE" + Utf16LeBytes(wide),
    };
    for (const std::string& bytes : inputs) {
        CXmlArchive archive = ReadArchive(bytes);
        EXPECT_EQ(archive.Version(), 3);
        EXPECT_EQ(XmlReadChildText(archive, XmlTag::Oid), "W\xC3\xA4nd \xE4\xB8\xAD");
    }

    CXmlArchive fromWide;
    LoadXmlArchiveWideText(wide, fromWide);
    EXPECT_EQ(fromWide.Version(), 3);
    EXPECT_EQ(XmlReadChildText(fromWide, XmlTag::Oid), "W\xC3\xA4nd \xE4\xB8\xAD");
}

TEST(XmlArchive, TheCallersBufferNeedNotOutliveTheArchive)
{
    CXmlArchive archive;
    {
        std::string bytes = "<r><oid>kept</oid></r>";
        LoadXmlArchiveText(bytes, archive);
        // Overwriting the source after loading must not change what the archive reads, so the
        // archive keeps its own copy of the text.
        bytes.assign(bytes.size(), 'x');
    }
    EXPECT_EQ(XmlReadChildText(archive, XmlTag::Oid), "kept");
}

TEST(XmlArchive, AnEmptyTextGivesANullNodeOnWhichEveryReadFindsNothing)
{
    // An empty text gives a null archive. ChildElement on it returns a null node and appends
    // nothing. A failed value read returns false and leaves 7 unchanged.
    CXmlArchive archive = ReadArchive("");
    EXPECT_TRUE(archive.IsNull());
    EXPECT_EQ(archive.Version(), 0);
    EXPECT_TRUE(archive.ChildElement(XmlTag::Item).IsNull());
    EXPECT_EQ(XmlReadChildText(archive, XmlTag::Oid), "");
    uint32_t value = 7;
    EXPECT_FALSE(ReadXmlChildValue(archive, XmlTag::DelayTime, value));
    EXPECT_EQ(value, 7u);
    EXPECT_EQ(archive.ToString(), "");
}

TEST(XmlArchive, ATextWithASyntaxErrorKeepsTheElementsParsedBeforeIt)
{
    CXmlArchive archive;
    // The load reports failure, yet the oid and name parsed before the bad tag stay readable.
    // Reloading the same archive with valid text then succeeds. A failed file load behaves
    // differently, as the file test further down shows.
    EXPECT_FALSE(LoadXmlArchiveText("<r version=\"1\"><oid>a</oid><name>b</name><value>c</oops", archive));
    EXPECT_EQ(archive.Version(), 1);
    EXPECT_EQ(XmlReadChildText(archive, XmlTag::Oid), "a");
    EXPECT_EQ(XmlReadChildText(archive, XmlTag::Name), "b");
    EXPECT_TRUE(LoadXmlArchiveText("<r><oid>a</oid></r>", archive));
}

TEST(XmlArchive, ChildElementFindsTheFirstOfItsNameAndAppendsOneWhenMissingAlsoWhileReading)
{
    CXmlArchive archive = ReadArchive("<r><item>1</item><Item>x</Item><item>2</item></r>");
    EXPECT_EQ(ReadXmlText(archive.ChildElement(XmlTag::Item)), "1");

    // A missing child is appended as the root's last child even on an archive that was read, and
    // it then appears in ToString.
    const CXmlNodeRef appended = archive.ChildElement(XmlTag::Oid);
    ASSERT_FALSE(appended.IsNull());
    EXPECT_EQ(archive.Node().last_child(), appended.Node());
    EXPECT_EQ(archive.ToString(), "<r><item>1</item><Item>x</Item><item>2</item><oid/></r>");
}

TEST(XmlArchive, AnElementBeingWrittenFindsTheChildrenItWasGivenByName)
{
    // Names met again and names of one initial, in the root, in a child element and in every list item.
    const auto write = [](CXmlArchive& element, const std::string& text) {
        AppendXmlChildText(element, XmlTag::Oid, text);
        AppendXmlChildText(element, XmlTag::Output, text);
        AppendXmlChildText(element, XmlTag::Name, text);
        AppendXmlChildText(element, XmlTag::Output, "+");
        AppendXmlChildText(element, XmlTag::Oid, "+");
    };
    // Appending a name that the element already has adds to that element's text. In the root, oid
    // becomes "r" then "r+". The second SerializeChild of "desc" reuses the first desc, so its
    // texts grow again: oid "c+c+", name "cc". Each list item is a separate element, so its names
    // start fresh.
    CXmlArchive writer(XmlTag::VResource);
    write(writer, "r");
    const std::string child = "c";
    writer.SerializeChild(MakeDescNvp(child), write);
    const std::vector<std::string> items = {"a", "b", "c"};
    writer.SerializeChildItemList(MakeListNvp(items), write);
    writer.SerializeChild(MakeDescNvp(child), write);

    // The text of one element that the write lambda filled exactly once.
    const auto written = [](const std::string& text) {
        return "<oid>" + text + "+</oid><output>" + text + "+</output><name>" + text + "</name>";
    };
    EXPECT_EQ(writer.ToString(), "<VResource version=\"1\">" + written("r")
                                     + "<desc><oid>c+c+</oid><output>c+c+</output><name>cc</name></desc><list><item>"
                                     + written("a") + "</item><item>" + written("b") + "</item><item>" + written("c")
                                     + "</item></list></VResource>");
}

TEST(XmlArchive, SerializeChildHandsAChildArchiveWithTheParentsVersionToTheSaveOrLoadFunction)
{
    CXmlArchive writer(XmlTag::VResource);
    const std::string written = "text";
    // The save function gets the child archive and then the value, while the load function at the
    // reading step takes the value first.
    writer.SerializeChild(MakeKeyNvp(written), AppendXmlText);
    writer.SerializeChild(MakeXmlNvp(XmlTag::Desc, written), [](CXmlArchive& child, const std::string& value) {
        EXPECT_EQ(child.Version(), 1);
        AppendXmlAttributeText(child, XmlTag::Name, value);
    });
    EXPECT_EQ(writer.ToString(), "<VResource version=\"1\"><key>text</key><desc name=\"text\"/></VResource>");

    // The version attribute "0x20" is read as hex, 32, and that is the version the child archive
    // reports.
    CXmlArchive reader = ReadArchive("<r version=\"0x20\"><key>read</key></r>");
    std::string read;
    reader.SerializeChild(MakeKeyNvp(read), [](std::string& value, CXmlArchive& child) {
        EXPECT_EQ(child.Version(), 32);
        value = ReadXmlText(child);
    });
    EXPECT_EQ(read, "read");
}

TEST(XmlArchive, FilesLoadWhenWellFormedAndReportFalseOtherwise)
{
    TempDir dir;
    CXmlArchive written(XmlTag::VResource);
    AppendXmlChildText(written, XmlTag::Oid, "KOLM_SIGNAL.1");
    ASSERT_TRUE(written.SaveFile(dir.File("ok.xml")));

    CXmlArchive archive;
    EXPECT_TRUE(LoadXmlArchiveFile(dir.File("ok.xml"), archive));
    EXPECT_EQ(archive.Version(), 1);
    EXPECT_EQ(XmlReadChildText(archive, XmlTag::Oid), "KOLM_SIGNAL.1");

    // A failed load leaves the archive empty, also when it held a document before.
    WriteFileBytes(dir.File("broken.xml"), "<r version=\"2\"><oid>a</oid><unclosed>");
    // A failed file load empties the archive, even one that held a document, which differs from
    // LoadXmlArchiveText's partial result.
    EXPECT_FALSE(LoadXmlArchiveFile(dir.File("broken.xml"), archive));
    EXPECT_TRUE(archive.IsNull());
    EXPECT_EQ(archive.Version(), 0);

    EXPECT_FALSE(LoadXmlArchiveFile(dir.File("missing.xml"), archive));
    EXPECT_TRUE(archive.IsNull());

    WriteFileBytes(dir.File("empty.xml"), "");
    CXmlNodeRef ref;
    // LoadXmlFile fills a bare node reference, which stays null for an empty file. For a good file
    // it points at the root element.
    EXPECT_FALSE(LoadXmlFile(dir.File("empty.xml"), ref));
    EXPECT_TRUE(ref.IsNull());
    EXPECT_TRUE(LoadXmlFile(dir.File("ok.xml"), ref));
    EXPECT_STREQ(ref.Node().name(), "VResource");
}
