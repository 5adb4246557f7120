#pragma once

#include <QMainWindow>

#include <functional>

// The main frame of the administration window. Closing it shuts the server down, as the
// destruction of the original frame did, and ends the message loop with code 1.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(std::function<void()> shutdownServer, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> shutdownServer_;
    bool shutDown_ = false;
};
