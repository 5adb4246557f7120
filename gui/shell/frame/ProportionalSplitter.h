#pragma once

#include <QSplitter>

// A splitter of two panes whose first pane keeps its share of the room when the splitter is resized; dragging
// the bar sets a new share.
class CProportionalSplitter : public QSplitter {
    Q_OBJECT

public:
    CProportionalSplitter(Qt::Orientation orientation, int firstPercent, QWidget* parent = nullptr);

    double FirstShare() const { return firstShare_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyShare();
    int Room() const;

    double firstShare_;
};
