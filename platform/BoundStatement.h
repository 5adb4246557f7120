#pragma once

#include "platform/CppSQLite3.h"

#include <string>
#include <string_view>

// Binds the values to the parameters 1, 2, ... in order.
template <class... Values>
void BindAll(CppSQLite3Statement& statement, const Values&... values)
{
    int param = 0;
    (statement.bind(++param, values), ...);
}

// Compiles a statement and binds the values.
template <class... Values>
CppSQLite3Statement CompileBound(CppSQLite3DB& db, const std::string& sql, const Values&... values)
{
    CppSQLite3Statement statement = db.compileStatement(sql);
    BindAll(statement, values...);
    return statement;
}
