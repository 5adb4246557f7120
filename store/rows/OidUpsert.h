#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// An insert that updates the row of the same identifier instead: "<insert> ON CONFLICT(OID) DO UPDATE SET" each
// column to its inserted value. Unlike REPLACE it never deletes a row that clashes on another column (a name):
// that clash fails. insert is a full INSERT statement without the closing ";".
std::string UpsertOnOid(std::string_view insert, std::initializer_list<std::string_view> updatedColumns);
