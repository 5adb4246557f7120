/*
 * Checks a shown window's layout the way an operator would see it and answers one line per fault.
 * LayoutFaults first walks the widget tree with CollectControls into a flat, depth-first list. It
 * then runs two checks on each control: that it lies inside its parent, and, through CheckText's
 * dispatch, that its text is whole. A final pairwise pass finds overlaps, so every fault about a
 * single control comes before any overlap fault. Most text checks measure with the control's own
 * font metrics or style and pass the needed size and available rectangle to CheckFits, which
 * appends a TooSmall line; ControlName names the controls in every fault line.
 */
#include "LayoutFaults.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <climits>

namespace {

using FAULTS = std::vector<std::string>;

// Copies before replacing, because QString::replace changes its string in place; a line break in a
// caption becomes a backslash and an n, so each fault stays on one line.
std::string Text(const QString& text)
{
    return QString(text).replace('\n', "\\n").toStdString();
}

// Qt names the parts it builds a control from "qt_...".
bool IsQtPart(const QWidget& widget)
{
    return widget.objectName().startsWith("qt_");
}

// Controls whose child widgets are parts of the control itself.
bool IsWholeControl(const QWidget& widget)
{
    // CollectControls adds a control of these classes but never walks its children, so a combo
    // box's line edit or a tree view's header is judged only through the owning control's own
    // check.
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLabel*>(&widget)
        || qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget)
        || qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
        || qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QTabBar*>(&widget)
        || qobject_cast<const QMenuBar*>(&widget) || qobject_cast<const QStatusBar*>(&widget)
        || qobject_cast<const QProgressBar*>(&widget) || qobject_cast<const QSplitterHandle*>(&widget);
}

// Walks depth-first in child order and appends to controls. Top-level children and hidden widgets
// are skipped together with their whole subtree. A Qt part is not added itself but is still
// descended into unless it is a whole control, so controls placed inside it are found.
void CollectControls(const QWidget& container, std::vector<const QWidget*>& controls)
{
    for (const QObject* child : container.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisible())
            continue;
        if (!IsQtPart(*widget))
            controls.push_back(widget);
        if (!IsWholeControl(*widget))
            CollectControls(*widget, controls);
    }
}

// Builds a line such as: QLabel caption "Name" cuts its text: needs 120x16, has 100x16.
std::string TooSmall(const QWidget& control, const QString& what, const QSize& needed, const QSize& has)
{
    return ControlName(control) + " cuts " + Text(what) + ": needs " + std::to_string(needed.width()) + "x"
        + std::to_string(needed.height()) + ", has " + std::to_string(has.width()) + "x" + std::to_string(has.height());
}

// Equal sizes fit; one pixel too many in either width or height is a fault.
void CheckFits(const QWidget& control, const QString& what, const QSize& needed, const QRect& area, FAULTS& faults)
{
    if (needed.width() > area.width() || needed.height() > area.height())
        faults.push_back(TooSmall(control, what, needed, area.size()));
}

void CheckLabel(const QLabel& label, FAULTS& faults)
{
    // Empty labels and labels that show a pixmap have no text to cut.
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return;
    const int margin = label.margin();
    // The margin comes off all four sides, so a margin of 3 on contents 100 wide leaves 94.
    const QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    QSize needed;
    // AutoText counts as rich only when Qt's heuristic says the text might be HTML.
    const bool rich = label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setHtml(label.text());
        // With word wrap the document breaks lines at the area's width and grows in height; a text
        // width of -1 lays the text out unwrapped, so its natural width is measured.
        document.setTextWidth(label.wordWrap() ? area.width() : -1);
        needed = document.size().toSize();
    } else {
        const int flags = Qt::TextShowMnemonic | (label.wordWrap() ? Qt::TextWordWrap : 0);
        // The very tall rectangle leaves the height unlimited, so with TextWordWrap a long text
        // wraps at the area's width and shows up as extra height, and without it shows up as extra
        // width. TextShowMnemonic keeps a mnemonic ampersand from counting as a character.
        needed = label.fontMetrics().boundingRect(QRect(0, 0, area.width(), INT_MAX / 2), flags, label.text()).size();
    }
    CheckFits(label, "its text", needed, area, faults);
}

void CheckToolButton(const QToolButton& button, FAULTS& faults)
{
    // Icon-only buttons and empty captions have nothing to cut.
    if (button.toolButtonStyle() == Qt::ToolButtonIconOnly || button.text().isEmpty())
        return;
    // The usable area is the button's rect less the style's default frame width on every side.
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const QRect area = button.rect().adjusted(frame, frame, -frame, -frame);
    QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    const QSize icon = button.iconSize();
    // Text under the icon stacks the heights and takes the wider width; text beside it adds the
    // widths and takes the taller height. For example, text of 40x14 beside a 16x16 icon needs
    // 56x16. Any other style counts the text alone.
    if (button.toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        needed = QSize(std::max(needed.width(), icon.width()), needed.height() + icon.height());
    else if (button.toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        needed = QSize(needed.width() + icon.width(), std::max(needed.height(), icon.height()));
    CheckFits(button, "its caption", needed, area, faults);
}

void CheckButton(const QAbstractButton& button, const LAYOUT_RULES& rules, FAULTS& faults)
{
    // Buttons without text, and buttons whose exact class name the rules list as captionless, are
    // skipped.
    if (button.text().isEmpty()
        || std::ranges::find(rules.captionlessButtons, QString(button.metaObject()->className()))
            != rules.captionlessButtons.end())
        return;
    // Tool buttons lay out caption and icon by their own style, so they are measured apart from
    // the push-button sub-elements below.
    if (const auto* tool = qobject_cast<const QToolButton*>(&button))
        return CheckToolButton(*tool, faults);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // Push buttons, and any button class not matched below, use the push-button contents
    // rectangle; check boxes and radio buttons use the area beside their indicator.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->autoDefault()) {
        // The option carries the auto-default feature so the style computes the contents rectangle
        // for the button as it is drawn.
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect area = button.style()->subElementRect(contents, &option, &button);
    QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    // An icon widens the need by its icon width plus 4 pixels; its height is not counted.
    if (!button.icon().isNull())
        needed.rwidth() += button.iconSize().width() + 4;
    CheckFits(button, "its caption", needed, area, faults);
}

void CheckLineEdit(const QLineEdit& edit, FAULTS& faults)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // The frame width comes from the style only when the edit draws a frame; otherwise it is 0.
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QMargins margins = edit.textMargins();
    // Qt keeps 2 pixels beside the text and 1 above and below it.
    const QRect area = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                           .marginsRemoved(margins)
                           .adjusted(2, 1, -2, -1);
    // The shown text, which for a password edit is its mask characters, must fit one line's
    // height. An empty edit needs width 0, so it fails only if the area is less than a line high.
    const QSize needed(edit.fontMetrics().horizontalAdvance(edit.displayText()), edit.fontMetrics().height());
    CheckFits(edit, "its value", needed, area, faults);
}

void CheckComboBox(const QComboBox& box, FAULTS& faults)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    // The option mirrors the box's editable, frame and current-text state so the style returns the
    // edit field as drawn.
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    option.currentText = box.currentText();
    option.subControls = QStyle::SC_All;
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    const int lineHeight = box.fontMetrics().height();
    // Every item is checked, not only the current one, since any of them may be chosen; a box
    // without items checks none.
    for (int item = 0; item < box.count(); ++item) {
        const QString text = box.itemText(item);
        CheckFits(box, "the item \"" + text + "\"", QSize(box.fontMetrics().horizontalAdvance(text), lineHeight),
            field, faults);
    }
    // The list's height belongs to the open list; closed, the box has its normal height.
    const int normal = box.sizeHint().height();
    // The limit is computed in integer arithmetic: with a normal height of 24 it is 30, so a
    // 30-pixel box passes and a 31-pixel one is a fault.
    if (box.height() > normal * 5 / 4)
        faults.push_back(ControlName(box) + " is " + std::to_string(box.height()) + " pixels high when closed, not "
            + std::to_string(normal));
}

void CheckHeader(const QHeaderView& header, const QWidget& view, FAULTS& faults)
{
    // A hidden header, or one without a model, has no sections to measure.
    if (header.isHidden() || !header.model())
        return;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString text = header.model()->headerData(section, header.orientation()).toString();
        // Only the width is compared: the title's advance plus the header margin on both sides,
        // for example 60 + 2*4 = 68 with a margin of 4.
        const QSize needed(header.fontMetrics().horizontalAdvance(text) + 2 * margin, 0);
        const int start = header.sectionViewportPosition(section);
        // A section running past the viewport's right edge counts only its visible part: with a
        // viewport 300 wide, a section starting at 250 and 100 wide shows 50. The fault names the
        // view, because the header is not one of the collected controls.
        const int shown = std::min(header.sectionSize(section), header.viewport()->width() - start);
        if (needed.width() > shown)
            faults.push_back(TooSmall(view, "the header \"" + text + "\"", needed, QSize(shown, 0)));
    }
}

void CheckItemView(const QAbstractScrollArea& area, FAULTS& faults)
{
    // Only tree views and table views have a header checked, and for tables only the horizontal
    // one; other scroll areas get no text check.
    if (const auto* tree = qobject_cast<const QTreeView*>(&area))
        CheckHeader(*tree->header(), area, faults);
    else if (const auto* table = qobject_cast<const QTableView*>(&area))
        CheckHeader(*table->horizontalHeader(), area, faults);
}

void CheckGroupBox(const QGroupBox& box, FAULTS& faults)
{
    if (box.title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    // The option asks for the frame and the label with a one-pixel line, so the style places the
    // title as it would paint it.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The title is cut when its rectangle leaves the box or is narrower than the title's advance.
    if (!box.rect().contains(label) || label.width() < box.fontMetrics().horizontalAdvance(box.title()))
        faults.push_back(ControlName(box) + " cuts its title");
}

void CheckTabs(const QTabWidget& tabs, FAULTS& faults)
{
    const QTabBar& bar = *tabs.tabBar();
    for (int tab = 0; tab < bar.count(); ++tab) {
        const int needed = bar.fontMetrics().horizontalAdvance(bar.tabText(tab));
        // A tab fails when its rectangle leaves the bar or is narrower than its text's advance.
        if (!bar.rect().contains(bar.tabRect(tab)) || bar.tabRect(tab).width() < needed)
            faults.push_back(ControlName(tabs) + " cuts its tab \"" + Text(bar.tabText(tab)) + "\"");
    }
}

void CheckText(const QWidget& control, const LAYOUT_RULES& rules, FAULTS& faults)
{
    // Only the first matching branch runs, so the order decides which check a control gets;
    // classes that match no branch get no text check.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        CheckLabel(*label, faults);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        CheckButton(*button, rules, faults);
    else if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        CheckLineEdit(*edit, faults);
    else if (const auto* box = qobject_cast<const QComboBox*>(&control))
        CheckComboBox(*box, faults);
    else if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        CheckGroupBox(*group, faults);
    else if (const auto* tabs = qobject_cast<const QTabWidget*>(&control))
        CheckTabs(*tabs, faults);
    else if (const auto* view = qobject_cast<const QAbstractScrollArea*>(&control))
        CheckItemView(*view, faults);
}

void CheckInsideParent(const QWidget& control, const QWidget& window, FAULTS& faults)
{
    // Every collected control has a parent, since it was reached as a child of the window or one
    // of its descendants. Its geometry is in the parent's coordinates, so it is compared with the
    // parent's own rect; a control inside a Qt part is compared with that part.
    const QWidget& parent = *control.parentWidget();
    if (parent.rect().contains(control.geometry()))
        return;
    // A direct child of the window is reported as reaching outside the window, not by the window's
    // name.
    faults.push_back(ControlName(control) + " reaches outside "
        + (&parent == &window ? std::string("the window") : ControlName(parent)));
}

// A group box frames a sibling that lies wholly inside the box, below its title.
bool Frames(const QWidget& box, const QWidget& other)
{
    const auto* group = qobject_cast<const QGroupBox*>(&box);
    // The contents rectangle is in the group box's own coordinates; shifting it by the box's
    // position puts it in the parent's coordinates, where the sibling's geometry lies.
    return group && group->contentsRect().translated(group->pos()).contains(other.geometry());
}

bool IsIntended(const QWidget& window, const QWidget& first, const QWidget& second, const LAYOUT_RULES& rules)
{
    // A rule's name matches a control by either its object name or its class name.
    const auto named = [](const QString& name, const QWidget& control) {
        return name == control.objectName() || name == control.metaObject()->className();
    };
    // The window must match by object name, and the pair matches in either order; with no rules,
    // no overlap is intended.
    return std::ranges::any_of(rules.overlaps, [&](const INTENDED_OVERLAP& overlap) {
        return overlap.window == window.objectName()
            && ((named(overlap.first, first) && named(overlap.second, second))
                || (named(overlap.first, second) && named(overlap.second, first)));
    });
}

void CheckApart(const QWidget& window, const std::vector<const QWidget*>& controls, const LAYOUT_RULES& rules,
    FAULTS& faults)
{
    // Each unordered pair is tested once, so n controls take n(n-1)/2 comparisons; 4 controls make
    // 6.
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget& first = *controls[i];
            const QWidget& second = *controls[j];
            // Only siblings are compared, since their geometries share the parent's coordinates. A
            // pair is skipped when it does not intersect, when either is a group box framing the
            // other, or when the rules declare it intended.
            if (first.parentWidget() != second.parentWidget() || !first.geometry().intersects(second.geometry())
                || Frames(first, second) || Frames(second, first) || IsIntended(window, first, second, rules))
                continue;
            faults.push_back(ControlName(first) + " overlaps " + ControlName(second));
        }
    }
}

} // namespace

std::string ControlName(const QWidget& control)
{
    QString text;
    // Text comes from labels, buttons and group-box titles; other classes are named by class and
    // object name only. For example, a QPushButton with object name save and text OK becomes
    // QPushButton save "OK".
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        text = group->title();
    std::string name = control.metaObject()->className();
    if (!control.objectName().isEmpty())
        name += " " + control.objectName().toStdString();
    if (!text.isEmpty())
        name += " \"" + Text(text) + "\"";
    return name;
}

std::vector<std::string> LayoutFaults(const QWidget& window, const LAYOUT_RULES& rules)
{
    // An empty window yields no controls and so no faults.
    std::vector<const QWidget*> controls;
    CollectControls(window, controls);
    FAULTS faults;
    for (const QWidget* control : controls) {
        CheckInsideParent(*control, window, faults);
        CheckText(*control, rules, faults);
    }
    CheckApart(window, controls, rules, faults);
    return faults;
}
