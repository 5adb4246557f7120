#pragma once

#include <QEvent>
#include <QString>

// What an operation told the operator, on its way to the main window that shows it. It travels apart from the
// status tips of menus and buttons, which pass with the pointer, so that the window can keep it until the next one.
class CStatusLineEvent : public QEvent {
public:
    explicit CStatusLineEvent(QString line);

    static QEvent::Type Kind();
    const QString& Line() const { return line_; }

private:
    QString line_;
};
