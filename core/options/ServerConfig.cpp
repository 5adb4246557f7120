#include "core/options/ServerConfig.h"

#include "core/options/ServerConfigFileBytes.h"
#include "core/options/ServerConfigPath.h"
#include "core/options/ServerConfigRead.h"
#include "core/options/ServerConfigRereadChange.h"
#include "model/helpers/DecimalInt.h"
#include "platform/DebugOutput.h"
#include "platform/FileLock.h"
#include "platform/ReplaceFile.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace {

// The item is picked by comparing its oid with a variable, so no name ever becomes part of a query.
constexpr const char* kItemQuery = "/serverconfig/config/item[@oid=$oid]";
constexpr const char* kItemAttributeQuery = "/serverconfig/config/item[@oid=$oid]/@*[name()=$attribute]";

pugi::xpath_node SelectItemAttribute(const pugi::xml_document& document, const std::string& name,
                                     const char* attribute)
{
    pugi::xpath_variable_set variables;
    variables.set("oid", name.c_str());
    variables.set("attribute", attribute);
    return document.select_node(pugi::xpath_query(kItemAttributeQuery, &variables));
}

pugi::xpath_node SelectItem(const pugi::xml_document& document, const std::string& name)
{
    pugi::xpath_variable_set variables;
    variables.set("oid", name.c_str());
    return document.select_node(pugi::xpath_query(kItemQuery, &variables));
}

void ReportNotWritten(const std::string& path, const std::string& reason)
{
    OutputDebugString("SERVERCONFIG.xml not written: " + path + " " + reason + "\n");
}

bool LoadServerConfig(pugi::xml_document& document)
{
    return static_cast<bool>(ReadServerConfigFile(ServerConfigPath(), document).result);
}

// Loads the file for a rewrite: a missing file is an empty document, to be written in UTF-8; an existing one must
// parse as the readers parse it, hold the root "serverconfig" and keep every value through the rewrite, or it is
// left as it is. The encoding it was read in, or nothing.
std::optional<SERVERCONFIG_ENCODING> LoadForRewrite(const std::string& path, pugi::xml_document& document)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        return SERVERCONFIG_ENCODING{};
    const SERVERCONFIG_READ read = ReadServerConfigFile(path, document);
    std::string refusal;
    if (!read.result)
        refusal = std::string("cannot be read as XML (") + read.result.description() + ")";
    else if (std::string_view(document.document_element().name()) != "serverconfig")
        refusal = "has no root element \"serverconfig\"";
    else
        refusal = read.unwritable;
    if (!refusal.empty()) {
        ReportNotWritten(path, refusal);
        return std::nullopt;
    }
    return read.encoding;
}

} // namespace

void GetServerConfigString(const std::string& name, const char* attribute, std::string& text)
{
    pugi::xml_document document;
    if (!LoadServerConfig(document))
        return;
    const pugi::xpath_node found = SelectItemAttribute(document, name, attribute ? attribute : "value");
    if (found)
        text = found.attribute().value();
}

int32_t GetServerConfigInt(const std::string& name, int32_t defaultValue)
{
    pugi::xml_document document;
    if (!LoadServerConfig(document))
        return defaultValue;
    const pugi::xpath_node found = SelectItemAttribute(document, name, "value");
    return found ? DecimalToInt32(found.attribute().value()) : defaultValue;
}

RESULT_STATUS SetServerConfigValue(const std::string& name, const std::string& value)
{
    const RESULT_STATUS failed(MODULE_SERVER, SERVERCONFIG_WRITE_FAILED);
    // The file is read under the lock and replaced before it is let go, so writers in other processes and
    // threads take turns and keep each other's items.
    const CFileWriterLock lock(ServerConfigPath());
    if (!lock.Locked()) {
        ReportNotWritten(ServerConfigPath(), "cannot be locked");
        return failed;
    }
    pugi::xml_document document;
    const std::optional<SERVERCONFIG_ENCODING> read = LoadForRewrite(lock.Target(), document);
    if (!read)
        return failed;

    const pugi::xpath_node found = SelectItemAttribute(document, name, "value");
    if (found) {
        found.attribute().set_value(value.c_str());
    } else {
        pugi::xml_node item = AddServerConfigItem(document);
        item.append_attribute("oid").set_value(name.c_str());
        item.append_attribute("value").set_value(value.c_str());
    }

    const std::string bytes = ServerConfigFileBytes(document, *read);
    // A value the encoding cannot carry would come back otherwise, and might keep every later save out.
    if (const std::string change = RereadChange(document, bytes); !change.empty()) {
        ReportNotWritten(lock.Target(), "cannot be saved without changing " + change);
        return failed;
    }
    if (!ReplaceFile(lock.Target(), bytes)) {
        OutputDebugString("SERVERCONFIG.xml not written: " + ServerConfigPath() + "\n");
        return failed;
    }
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void GetServerConfigItemXml(const std::string& name, std::ostream& out)
{
    pugi::xml_document document;
    if (!LoadServerConfig(document))
        return;
    const pugi::xpath_node found = SelectItem(document, name);
    if (found)
        found.node().print(out, "\t", pugi::format_indent);
}

pugi::xml_node AddServerConfigItem(pugi::xml_document& document)
{
    pugi::xml_node root = document.child("serverconfig");
    if (!root)
        root = document.append_child("serverconfig");
    pugi::xml_node config = root.child("config");
    if (!config)
        config = root.append_child("config");
    return config.append_child("item");
}
