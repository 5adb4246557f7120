#pragma once

#include "gui/shell/seams/ControlIds.h"
#include "store/tables/ZOLTResourceTable.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

// What an operator does in a resource dialog, by control id.

inline void Type(const QWidget& dialog, int id, const QString& text)
{
    FindControl<QLineEdit>(dialog, id)->setText(text);
}

inline void Click(const QWidget& dialog, int id)
{
    QTest::mouseClick(FindControl<QAbstractButton>(dialog, id), Qt::LeftButton);
}

// Types the name, switches the batch on with its first and last number and saves.
inline void SaveBatch(const QWidget& dialog, const QString& name, const QString& first, const QString& last)
{
    Type(dialog, 32793, name);
    Click(dialog, 32796);
    Type(dialog, 32797, first);
    Type(dialog, 32798, last);
    Click(dialog, 1);
}

inline std::vector<std::string> Names(const ZOLT_RESOURCE_LIST& resources)
{
    std::vector<std::string> names;
    for (const ZOLT_RESOURCE_PTR& resource : resources)
        names.push_back(resource->name);
    return names;
}
