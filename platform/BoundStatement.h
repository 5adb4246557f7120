#pragma once

#include "platform/CppSQLite3.h"

#include <string>
#include <string_view>
#include <type_traits>

// Binds the values to the parameters 1, 2, ... in order.
template <class... Values>
void BindAll(CppSQLite3Statement& statement, const Values&... values)
{
    int param = 0;
    (statement.bind(++param, values), ...);
}

// Compiles a statement and binds the values.
template <class... Values>
CppSQLite3Statement CompileBound(CppSQLite3DB& db, std::string_view sql, const Values&... values)
{
    CppSQLite3Statement statement = db.compileStatement(sql);
    BindAll(statement, values...);
    return statement;
}

// Binds the values to the parameters 1, 2, ... in order, text without a copy: for a statement that is done
// with while the values still live.
template <class... Values>
void BindAllInPlace(CppSQLite3Statement& statement, const Values&... values)
{
    int param = 0;
    [[maybe_unused]] const auto bindOne = [&statement, &param](const auto& value) {
        if constexpr (std::is_convertible_v<decltype(value), std::string_view>)
            statement.bindInPlace(++param, value);
        else
            statement.bind(++param, value);
    };
    (bindOne(values), ...);
}

// Compiles a change, binds the values and runs it; the number of rows it changed.
template <class... Values>
int ExecuteBound(CppSQLite3DB& db, std::string_view sql, const Values&... values)
{
    CppSQLite3Statement statement = db.compileStatement(sql);
    BindAllInPlace(statement, values...);
    return statement.execDML();
}
