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

} // namespace

QString DevicesNotDone(const WND_STATUSTREE_LIST& results)
{
    QStringList parts;
    for (const auto& result : results) {
        if (!result)
            continue;
        for (const DEVICE_CMD_RESULT& device : result->statustree) {
            const bool switched = device.action == kControllerSwitchCommand;
            if (!switched && device.action != kControllerReleaseCommand)
                continue;
            const QString part = QString("%1 %2 was not %3: %4")
                                     .arg(DeviceKind(device.type), QString::fromStdString(device.note),
                                         switched ? "switched" : "released", FirstLine(device.oid));
            if (!parts.contains(part))
                parts << part;
        }
    }
    return parts.isEmpty() ? QString() : ", but " + parts.join("; ");
}
