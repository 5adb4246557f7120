/*
 * Implements the archive's non-template members and the three load helpers, each of which parses
 * into the archive and then reads the root's version attribute.
 */
#include "model/archive/XmlArchive.h"

#include "platform/ReplaceFile.h"
#include "model/archive/XmlNodeToString.h"
#include "platform/Text.h"

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>";

} // namespace

CXmlArchive::CXmlArchive(const char* rootName) : version_(1)
{
    Reset();
    // TakeAppendedElement clears the child-initial mask, so the first SerializeChild on a new root
    // appends without walking the children.
    TakeAppendedElement(document_->append_child(rootName));
    AppendXmlValueAttribute(*this, XmlTag::Version, static_cast<uint32_t>(version_));
}

void CXmlArchive::ReadVersion()
{
    version_ = ReadXmlIntAttribute(*this, XmlTag::Version);
}

size_t CXmlArchive::ChildNodeCount() const
{
    // Counts every child node, text nodes included, because LoadItemList sizes its container by
    // this number.
    const auto children = node_.children();
    return static_cast<size_t>(std::distance(children.begin(), children.end()));
}

std::string CXmlArchive::ToString() const
{
    std::string text;
    XmlNodeToString(node_, text);
    return text;
}

std::u16string CXmlArchive::ToUtf16String() const
{
    return Utf8ToUtf16(ToString());
}

bool CXmlArchive::SaveFile(const std::string& path) const
{
    return ReplaceFile(path, std::string(kDeclaration) + ToString());
}

bool LoadXmlArchiveText(std::string_view bytes, CXmlArchive& archive)
{
    const bool wellFormed = archive.LoadBuffer(bytes);
    // The version is read even when parsing stopped at an error, so a partly parsed document still
    // yields its version.
    archive.ReadVersion();
    return wellFormed;
}

void LoadXmlArchiveWideText(std::u16string_view text, CXmlArchive& archive)
{
    archive.LoadText(text);
    archive.ReadVersion();
}

bool LoadXmlArchiveFile(const std::string& path, CXmlArchive& archive)
{
    const bool loaded = LoadXmlFile(path, archive);
    archive.ReadVersion();
    return loaded;
}
