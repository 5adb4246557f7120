#pragma once

#include "store/tables/ZOLTResourceTable.h"
#include "store/manager/ResourceOpResult.h"

#include <QString>

#include <optional>
#include <string>

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

// What the resource dialogs share: the group field's text, the buttons, refusing input and adding to a group.

// The text of a read-only group field: the member type's text ("Signal") for a placeholder group (no identifier
// or no name) or the type's root group, else the group's name.
QString GroupFieldText(const ZOLT_RESOURCE& group, int memberType);

// Places the control in dialog units of its own font.
void PlaceControl(QWidget* control, int x, int y, int width, int height);
// The top two rows of a resource dialog: the read-only group field 32790 with the text and the name field 32793,
// which has the focus; answers the name field.
QLineEdit* AddGroupAndNameRows(QDialog* dialog, const QString& groupCaption, const QString& groupText);
// The typed name; an empty one is refused with a message.
std::optional<std::string> NameToSave(QDialog* dialog, QLineEdit* nameField);

// The signal types that the dialogs offer, in order: "VIDEO", "DRGB", "HDMI", "ARGB", "DP", "HDMI-4K", each with
// its code as item data.
void AddOfferedSignalTypes(QComboBox& box);

// A label at x and, 54 dialog units to its right, the control of the width, 14 units high.
void AddLabelledControl(QDialog* dialog, int labelId, const QString& label, QWidget* control, int x, int y, int width);
// A drop-down with its control id; an editable one keeps what is typed out of its list.
QComboBox* ComboControl(QDialog* dialog, int id, bool editable);

// A button with its control id; button 1 is the default one, so Enter saves.
QPushButton* DialogButton(QDialog* dialog, int id, const QString& text);
// Adds the save (1), cancel (2) and hidden save-and-continue (32792) buttons at the bottom right, in dialog
// units, and connects cancel; the caller connects save.
void AddDialogButtons(QDialog* dialog, int bottom, int right);

// Shows the text in a message box over the dialog and puts the focus on the field concerned.
void Refuse(QWidget* dialog, const QString& text, QWidget* field);

// Adds the resources to the group as the built-in administrator; one result per item.
RESULT_STATUS AddToGroup(const std::string& groupId, const ZOLT_RESOURCE_LIST& resources, RESOURCE_OPRESULT_LIST& results);
