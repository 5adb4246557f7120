#pragma once

#include <QString>

#include <string>
#include <vector>

class QWidget;

// Two sibling controls of a window that overlap by design, named by the window's object name and the controls'
// object names or classes.
struct INTENDED_OVERLAP {
    QString window;
    QString first;
    QString second;
};

struct LAYOUT_RULES {
    std::vector<INTENDED_OVERLAP> overlaps;
    // Classes of buttons that paint no caption (colour swatches): their text is not looked at.
    std::vector<QString> captionlessButtons;
};

// What keeps an operator from seeing a shown window whole. Each of the window's own visible controls lies inside
// its parent, and so inside the window, keeps apart from its visible siblings and shows its whole text: the caption
// of a label, a button, a group box or a tab, the sections of a header, the value of a line edit, and every item of
// a closed combo box, which keeps its normal height. A group box may frame the siblings that lie wholly inside it.
// Qt's own parts of a control (scroll bars, viewports, the edit field of a combo box) are not looked at. Answers
// one line per fault, naming the controls.
std::vector<std::string> LayoutFaults(const QWidget& window, const LAYOUT_RULES& rules);

// A control as a fault names it: its class, its id (object name) and its text.
std::string ControlName(const QWidget& control);
