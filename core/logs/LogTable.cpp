/*
 * Builds the create, insert and count statements of a log table from its column list, and converts
 * local log times to UTC text.
 */
#include "core/logs/LogTable.h"

#include "model/helpers/TimeText.h"

#include <ctime>
#include <utility>

CLogTable::CLogTable(std::string name, std::initializer_list<LOG_COLUMN> columns) : name_(std::move(name))
{
    std::string definitions;
    std::string names;
    std::string parameters;
    for (const LOG_COLUMN& column : columns) {
        // Example: columns a int and b text give definitions "a int, b text, ", names "a, b" and
        // parameters "?, ?"; RecIndex follows the trailing comma of definitions.
        definitions += std::string(column.name) + " " + column.type + ", ";
        names += std::string(names.empty() ? "" : ", ") + column.name;
        parameters += parameters.empty() ? "?" : ", ?";
    }
    createSql_ = "create table " + name_ + "(" + definitions + "RecIndex INTEGER PRIMARY KEY)";
    insertSql_ = "insert into " + name_ + "(" + names + ") values(" + parameters + ")";
    countSql_ = "SELECT COUNT(*) FROM " + name_ + ";";
}

std::string LogTimeText(std::string_view localTimeText)
{
    std::tm utc{};
    LocalTextToUtcTime(utc, localTimeText);
    return DateTimeText(utc);
}
