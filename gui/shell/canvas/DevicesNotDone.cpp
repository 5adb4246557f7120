#include "gui/shell/canvas/DevicesNotDone.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/walls/DeviceResults.h"

#include <QStringList>

namespace {

QString DeviceKind(int type)
{
    switch (type) {
    case RT_MATRIX:
        return "matrix";
    case RT_NDECOLLATOR:
        return "decoder";
    default:
        return "device";
    }
}

// The reason's first line, without its full stop: the status line stays short, and the result keeps the rest.
QString FirstLine(const std::string& reason)
{
    for (const QString& line : QString::fromStdString(reason).split('\n')) {
        QString text = line.trimmed();
        if (text.isEmpty())
            continue;
        if (text.endsWith('.'))
            text.chop(1);
        return text;
    }
    return {};
}

// Each device's switch or release as the results note it, in their order, each once; those that did their part
// only when asked.
QStringList DeviceParts(const WND_STATUSTREE_LIST& results, bool withDone)
{
    QStringList parts;
    for (const auto& result : results) {
        if (!result)
            continue;
        for (const DEVICE_CMD_RESULT& device : result->statustree) {
            const bool switched = device.action == kControllerSwitchCommand;
            if (!switched && device.action != kControllerReleaseCommand)
                continue;
            const bool done = device.status.code == 0;
            if (done && !withDone)
                continue;
            const QString what = QString("%1 %2 was %3%4")
                                     .arg(DeviceKind(device.type), QString::fromStdString(device.note),
                                         done ? "" : "not ", switched ? "switched" : "released");
            const QString part = done ? what : what + ": " + FirstLine(device.oid);
            if (!parts.contains(part))
                parts << part;
        }
    }
    return parts;
}

} // namespace

QString DevicesNotDone(const WND_STATUSTREE_LIST& results, const QString& first)
{
    QStringList parts = DeviceParts(results, false);
    if (!first.isEmpty())
        parts.prepend(first);
    return parts.isEmpty() ? QString() : ", but " + parts.join("; ");
}

QString WhatDevicesDid(const WND_STATUSTREE_LIST& results)
{
    const QStringList parts = DeviceParts(results, true);
    return parts.isEmpty() ? QString() : "; " + parts.join("; ");
}
