/*
 * Fixes how the archive reads and writes scalar values: integer attributes, stream-style reads of
 * child text and attributes, and decimal writing. It also covers digit-form bools, names looked up
 * in a table, text reads and the type-attribute vocabularies. Each test either appends to a fresh
 * CXmlArchive and compares its serialized string, or parses text with ReadArchive and compares
 * what the readers return. SignalTypes is the one name table the name-form test shares.
 */
#include "model/archive/XmlArchive.h"
#include "model/archive/XmlNumber.h"
#include "model/archive/XmlTypeAttributes.h"

#include "model/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const CEnumNameMap& SignalTypes()
{
    // A function-local static, so every use sees one table. Code 0 named UNKNOWN acts as the
    // fallback both ways: the name-form test writes the unlisted code 10 as "UNKNOWN" and reads
    // the unknown name "NOSUCH" as 0.
    static const CEnumNameMap table({{1, "VIDEO"}, {7, "HDMI"}, {128, "HDMI-4K"}, {0, "UNKNOWN"}}, "UNKNOWN", 0);
    return table;
}

} // namespace

TEST(XmlValues, VersionAttributeFollowsTheIntegerAttributeRule)
{
    struct Case {
        const char* document;
        int32_t version;
    };
    // A missing attribute reads 0, and a 0x or 0X prefix switches to hex. Hex beyond 32 bits keeps
    // the low bits, so 0x123456789 gives 0x23456789. 0xFFFFFFFF read as int32_t is -1. A decimal
    // value too big for 32 bits gives -1. Leading spaces and a plus sign are accepted, and
    // trailing letters are ignored after the digits.
    const Case cases[] = {
        {"<r/>", 0},
        {"<r version=\"1\"/>", 1},
        {"<r version=\"0x10\"/>", 16},
        {"<r version=\"0X1f\"/>", 31},
        {"<r version=\"0x123456789\"/>", 0x23456789},
        {"<r version=\"0xFFFFFFFF\"/>", -1},
        {"<r version=\"0x\"/>", 0},
        {"<r version=\"-1\"/>", -1},
        {"<r version=\"4294967295\"/>", -1},
        {"<r version=\"4294967296\"/>", -1},
        {"<r version=\"99999999999999999999\"/>", -1},
        {"<r version=\"abc\"/>", 0},
        {"<r version=\"\"/>", 0},
        {"<r version=\"12abc\"/>", 12},
        {"<r version=\"  +7\"/>", 7},
        {"<r version=\"-5\"/>", -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(ReadArchive(c.document).Version(), c.version);
    }
    // ParseXmlNumber returns the unsigned form, so "-2" wraps to 2^32 - 2 = 4294967294.
    EXPECT_EQ(ParseXmlNumber("-2"), 4294967294u);
    // A null node reference reads as 0 rather than failing.
    EXPECT_EQ(ReadXmlIntAttribute(CXmlNodeRef(), XmlTag::Index), 0);
}

TEST(XmlValues, StreamStyleReadsTakeLeadingDigitsAndLeaveTheValueWhenUnparsable)
{
    struct Case {
        const char* text;
        std::optional<int32_t> asSigned;   // nullopt: the value stays as it was
        std::optional<uint32_t> asUnsigned;
    };
    // "0x10" reads 0 because the stream stops at the x. "-1" into uint32_t wraps to 4294967295, as
    // a stream does. "2147483648" overflows int32_t but fits uint32_t, while "4294967296"
    // overflows both and leaves both values unchanged.
    const Case cases[] = {
        {"12", 12, 12u},
        {"12abc", 12, 12u},
        {"  42", 42, 42u},
        {"+3", 3, 3u},
        {"-1", -1, 4294967295u},
        {"-5", -5, 4294967291u},
        {"0x10", 0, 0u},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"2147483648", std::nullopt, 2147483648u},
        {"4294967296", std::nullopt, std::nullopt},
    };
    // Sentinels 77 and 88 differ from every expected parse, so an untouched value is told apart
    // from a parsed one.
    constexpr int32_t kSignedBefore = 77;
    constexpr uint32_t kUnsignedBefore = 88;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CXmlArchive archive(XmlTag::VResource);
        // The same text goes into a child element and an attribute, so both read paths see
        // identical input.
        AppendXmlChildText(archive, XmlTag::Value, c.text);
        AppendXmlAttributeText(archive, XmlTag::Value, c.text);

        int32_t asSigned = kSignedBefore;
        uint32_t asUnsigned = kUnsignedBefore;
        // The child read reports whether it parsed. That report must match whether the case
        // expects a value.
        EXPECT_EQ(ReadXmlChildValue(archive, XmlTag::Value, asSigned), c.asSigned.has_value());
        EXPECT_EQ(ReadXmlChildValue(archive, XmlTag::Value, asUnsigned), c.asUnsigned.has_value());
        EXPECT_EQ(asSigned, c.asSigned.value_or(kSignedBefore));
        EXPECT_EQ(asUnsigned, c.asUnsigned.value_or(kUnsignedBefore));

        // Reset, because the child reads above have already changed both variables.
        asSigned = kSignedBefore;
        asUnsigned = kUnsignedBefore;
        // The attribute reads' return values are not checked; only the resulting values are.
        ReadXmlAttributeValue(archive, XmlTag::Value, asSigned);
        ReadXmlAttributeValue(archive, XmlTag::Value, asUnsigned);
        EXPECT_EQ(asSigned, c.asSigned.value_or(kSignedBefore));
        EXPECT_EQ(asUnsigned, c.asUnsigned.value_or(kUnsignedBefore));
    }
}

TEST(XmlValues, NumbersAreWrittenDecimalWithUnsignedMinusOneAsAllOnes)
{
    CXmlArchive archive(XmlTag::VResource);
    // uint32_t -1 is written as 4294967295, never as -1. Writing also puts the version="1" root
    // attribute before index.
    AppendXmlChildValue(archive, XmlTag::First, static_cast<uint32_t>(-1));
    AppendXmlChildValue(archive, XmlTag::Second, int32_t{-12});
    // 0x0001000100001001 = 2^48 + 2^32 + 2^12 + 1, written in decimal as 281479271682049.
    AppendXmlChildValue(archive, XmlTag::Key, uint64_t{0x0001000100001001});
    AppendXmlChildValue(archive, XmlTag::Item, true);
    AppendXmlValueAttribute(archive, XmlTag::Index, int32_t{-3});
    EXPECT_EQ(archive.ToString(), "<VResource version=\"1\" index=\"-3\"><first>4294967295</first><second>-12</second>"
                                  "<key>281479271682049</key><item>1</item></VResource>");
}

TEST(XmlValues, DigitFormBoolAcceptsOnlyZeroAndOne)
{
    struct Case {
        const char* text;
        bool before;
        bool after;
    };
    // Only leading "1" or "0" sets the value, so "1x" still reads true. "2", "true" and "" leave
    // the prior value, which the two "true" rows show by starting false and true.
    const Case cases[] = {{"1", false, true}, {"0", true, false}, {"2", false, false}, {"true", false, false},
        {"true", true, true}, {"", true, true}, {"1x", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CXmlArchive archive(XmlTag::VResource);
        AppendXmlChildText(archive, XmlTag::Value, c.text);
        bool value = c.before;
        ReadXmlChildValue(archive, XmlTag::Value, value);
        EXPECT_EQ(value, c.after);
    }
}

TEST(XmlValues, NameFormsUseTheTableAndItsDefaultsIgnoringCase)
{
    CXmlArchive archive(XmlTag::VResource);
    // 128 is in the table and writes its name. 10 is not, so it writes the table default
    // "UNKNOWN".
    AppendXmlNameAttribute(archive, XmlTag::Output, 128, SignalTypes());
    AppendXmlNameAttribute(archive, XmlTag::Type, 10, SignalTypes());
    EXPECT_EQ(ReadXmlAttributeText(archive, XmlTag::Output), "HDMI-4K");
    EXPECT_EQ(ReadXmlAttributeText(archive, XmlTag::Type), "UNKNOWN");

    CXmlArchive read = ReadArchive("<r output=\"hdmi-4k\" type=\"NOSUCH\"/>");
    // "hdmi-4k" matches "HDMI-4K" ignoring case. The unknown name and the absent name attribute
    // both read the default 0.
    EXPECT_EQ(ReadXmlNameAttribute(read, XmlTag::Output, SignalTypes()), 128u);
    EXPECT_EQ(ReadXmlNameAttribute(read, XmlTag::Type, SignalTypes()), 0u);
    EXPECT_EQ(ReadXmlNameAttribute(read, XmlTag::Name, SignalTypes()), 0u);
}

TEST(XmlValues, TextReadsTakeTheFirstTextOrCdataChildAndMissingAttributesReadEmpty)
{
    // x holds only CDATA, y holds an element before its text, and w is empty. This separates
    // "first text or CDATA child" from "first child".
    CXmlArchive archive = ReadArchive("<r a=\"1\"><x><![CDATA[<raw>]]></x><y><z/>after</y><w/></r>");
    // CDATA content comes back raw, with no entity escaping.
    EXPECT_EQ(XmlReadChildText(archive, "x"), "<raw>");
    EXPECT_EQ(XmlReadChildText(archive, "y"), "after");
    EXPECT_EQ(XmlReadChildText(archive, "w"), "");
    EXPECT_EQ(ReadXmlAttributeText(archive, "b"), "");
    // A null node reference reads an empty string rather than failing.
    EXPECT_EQ(ReadXmlAttributeText(CXmlNodeRef(), "a"), "");
}

TEST(XmlValues, TypeAttributesUseTheVocabularyAndReadUnknownNamesAsZero)
{
    CXmlArchive archive(XmlTag::VResource);
    CXmlNodeRef known = archive.ChildElement("known");
    WriteResourceTypeAttribute(known, 3);
    WriteSignalTypeAttribute(known, 128);
    CXmlNodeRef unknown = archive.ChildElement("unknown");
    WriteResourceTypeAttribute(unknown, 0x7777);
    WriteSignalTypeAttribute(unknown, 10);
    CXmlNodeRef window = archive.ChildElement(XmlTag::Window);
    WriteWindowTypeAttribute(window, 2);
    // The unknown resource type 0x7777 writes "RT_NOTSUPPORTED", and the unlisted signal type 10
    // writes "UNKNOWN". Window types use their own vocabulary, under the same type attribute name.
    EXPECT_EQ(archive.ToString(), "<VResource version=\"1\"><known type=\"KOLM_SIGNAL\" output=\"HDMI-4K\"/>"
                                  "<unknown type=\"RT_NOTSUPPORTED\" output=\"UNKNOWN\"/><window type=\"WT_DSP\"/></VResource>");

    // Names are written upper case and read here in lower case, so the match ignores case.
    CXmlArchive read = ReadArchive("<r><a type=\"kolm_signal\"/><b type=\"NOSUCH\"/><c/><w type=\"wt_dsp\"/></r>");
    EXPECT_EQ(ReadResourceTypeAttribute(read.ChildElement("a")), 3);
    EXPECT_EQ(ReadResourceTypeAttribute(read.ChildElement("b")), 0);
    EXPECT_EQ(ReadResourceTypeAttribute(read.ChildElement("c")), 0);
    EXPECT_EQ(ReadWindowTypeAttribute(read.ChildElement("w")), 2);
    // b's type is not a window-type name, so the window reader falls back to 0.
    EXPECT_EQ(ReadWindowTypeAttribute(read.ChildElement("b")), 0);
}
