#pragma once

#include <memory>
#include <string>

// A record of the class with its identifier, type and name.
template <class T>
std::shared_ptr<T> Record(const std::string& oid, int type, const std::string& name = "")
{
    auto record = std::make_shared<T>();
    record->oid = oid;
    record->type = type;
    record->name = name;
    return record;
}
