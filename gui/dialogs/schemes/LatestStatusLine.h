#pragma once

#include <QObject>
#include <QString>

#include <mutex>

// Takes status lines from any thread to the status bar on the thread of the context: at most one post waits in that
// thread's queue however fast the lines come, and it shows the latest line when it runs. A scheme whose loads fail
// every few milliseconds thus keeps the status bar telling why without filling the window's queue.
class CLatestStatusLine {
public:
    // A member of the context: a post still waiting when the context ends goes with it.
    explicit CLatestStatusLine(QObject& context) : context_(context) {}

    void Show(const QString& line);

private:
    QString Take();

    QObject& context_;
    std::mutex lock_;
    QString latest_;
    bool posted_ = false;
};
