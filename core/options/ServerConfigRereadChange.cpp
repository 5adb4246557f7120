/*
 * Finds the first place where a document and the same document read back from its written bytes
 * differ. RereadChange parses the bytes with ReadServerConfigBytes. FirstChange then walks both
 * trees in step, comparing each element's attributes in order, then its children's type, name and
 * value while skipping declaration nodes, and recursing into each matching child pair. The text
 * returned names the changed attribute or element for the writer's failure message.
 */
#include "core/options/ServerConfigRereadChange.h"

#include "core/options/ServerConfigRead.h"

#include <cstring>

namespace {

bool SameText(const char* left, const char* right)
{
    return std::strcmp(left, right) == 0;
}

bool SameNode(const pugi::xml_node& left, const pugi::xml_node& right)
{
    // A missing node on either side counts as a difference, so a tree that runs out of children
    // first is reported.
    return left && right && left.type() == right.type() && SameText(left.name(), right.name()) &&
           SameText(left.value(), right.value());
}

// An item by its oid, any other element by its name.
std::string ElementName(const pugi::xml_node& node)
{
    if (node.type() != pugi::node_element)
        return "the document";
    // An item with oid Site yields item "Site".
    if (const pugi::xml_attribute oid = node.attribute("oid"))
        return std::string(node.name()) + " \"" + oid.value() + "\"";
    return "element \"" + std::string(node.name()) + "\"";
}

pugi::xml_node SkipDeclaration(pugi::xml_node node)
{
    return node.type() == pugi::node_declaration ? node.next_sibling() : node;
}

std::string FirstChange(const pugi::xml_node& written, const pugi::xml_node& reread)
{
    pugi::xml_attribute left = written.first_attribute();
    pugi::xml_attribute right = reread.first_attribute();
    for (; left || right; left = left.next_attribute(), right = right.next_attribute()) {
        // Attributes are paired by position, so a reordered or extra attribute is reported under
        // the name of whichever side still has one.
        if (!left || !right || !SameText(left.name(), right.name()) || !SameText(left.value(), right.value()))
            return "\"" + std::string(left ? left.name() : right.name()) + "\" of " + ElementName(written);
    }
    pugi::xml_node leftChild = SkipDeclaration(written.first_child());
    pugi::xml_node rightChild = SkipDeclaration(reread.first_child());
    for (; leftChild || rightChild;
         leftChild = SkipDeclaration(leftChild.next_sibling()), rightChild = SkipDeclaration(rightChild.next_sibling())) {
        if (!SameNode(leftChild, rightChild))
            return "the content of " + ElementName(written);
        if (std::string inner = FirstChange(leftChild, rightChild); !inner.empty())
            return inner;
    }
    return {};
}

} // namespace

std::string RereadChange(const pugi::xml_document& document, const std::string& bytes)
{
    pugi::xml_document reread;
    const SERVERCONFIG_READ read = ReadServerConfigBytes(bytes, reread);
    if (!read.result)
        return std::string("the document, which would not read as XML (") + read.result.description() + ")";
    return FirstChange(document, reread);
}
