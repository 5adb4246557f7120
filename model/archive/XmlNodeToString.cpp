/*
 * Prints a pugixml node subtree into a std::string through a writer that appends each chunk
 * pugixml hands it; the string is cleared first and stays empty for a null node.
 */
#include "model/archive/XmlNodeToString.h"

namespace {

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

} // namespace

void XmlNodeToString(const pugi::xml_node& node, std::string& text)
{
    text.clear();
    if (!node)
        return;
    StringWriter writer(text);
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
}
