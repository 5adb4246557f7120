#pragma once

#include <QObject>
#include <QStringList>

class QMainWindow;

// The lines that the main window's status bar is told to show from the moment the watch is set, each as the
// program tells it: a line told again after the same line counts as new, where the status bar shows no change.
class CStatusWatch : public QObject {
public:
    explicit CStatusWatch(QMainWindow& frame);
    ~CStatusWatch() override;
    CStatusWatch(const CStatusWatch&) = delete;
    CStatusWatch& operator=(const CStatusWatch&) = delete;

    // Handles events until the status bar has been told the line since the mark and shows it; false when the
    // bound passed first.
    bool WaitFor(const QString& line) const;
    const QStringList& Lines() const { return lines_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow& frame_;
    QStringList lines_;
};
