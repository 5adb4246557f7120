#pragma once

#include "gui/dialogs/editors/KOLMWallConfigDlg.h"
#include "gui/dialogs/parts/SerialPortChoices.h"
#include "gui/shell/seams/ControlIds.h"

#include "gui/dialogs/DialogSteps.h"

#include "support/RawSqlite.h"
#include "support/TempDir.h"
#include "support/TestSerialPorts.h"
#include "support/gui/ResourceViewFixture.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>
#include <string>

// The wall dialog over a real resource manager on a fresh Resource.db, with a cube SDK that registers "QK7140"
// (1920 x 1080) and "L-764" (1366 x 768), and the serial ports COM3 and COM4 mapped to files that exist.
class WallConfigTest : public ResourceViewTest {
protected:
    WallConfigTest()
    {
        DetectedSerialPorts().clear();
        seams.cubes->models = {Model("QK7140", 1920, 1080), Model("L-764", 1366, 768)};
        for (const char* name : {"tty3", "tty4"})
            WriteFileBytes(ports.File(name), "");
    }
    ~WallConfigTest() override { DetectedSerialPorts().clear(); }

    static CUBE_MODEL_ITEM Model(const std::string& name, int width, int height)
    {
        CUBE_MODEL_ITEM model;
        model.index = 255;
        model.model = name;
        model.family = "LCD";
        model.width = width;
        model.height = height;
        return model;
    }

    static void SetBox(const QWidget& dialog, int id, const QString& text)
    {
        FindControl<QComboBox>(dialog, id)->setEditText(text);
    }
    static QString BoxText(const QWidget& dialog, int id) { return FindControl<QComboBox>(dialog, id)->currentText(); }

    // Fills the dialog's fields; an empty text leaves its field as it is.
    static void Fill(const QWidget& dialog, const QString& name, const QString& rows, const QString& columns,
        const QString& port = "", const QString& settings = "")
    {
        if (!name.isEmpty())
            FindControl<QLineEdit>(dialog, 32793)->setText(name);
        const std::pair<int, QString> boxes[] = {{1000, rows}, {1001, columns}, {1002, port}, {1003, settings}};
        for (const auto& [id, text] : boxes) {
            if (!text.isEmpty())
                SetBox(dialog, id, text);
        }
    }

    // A wall saved through the dialog; answers its identifier.
    std::string CreateWall(const QString& name, const QString& rows, const QString& columns, const QString& port)
    {
        CKOLMWallConfigDlg dialog(nullptr, nullptr);
        dialog.show();
        Fill(dialog, name, rows, columns, port);
        Click(dialog, 1);
        EXPECT_EQ(dialog.result(), 1);
        return dialog.Wall()->oid;
    }
    // The dialog over the stored wall, passed as a record that holds only its identifier.
    static std::unique_ptr<CKOLMWallConfigDlg> Reopen(const std::string& wallId)
    {
        auto wall = std::make_shared<WALL_RESOURCE>();
        wall->oid = wallId;
        auto dialog = std::make_unique<CKOLMWallConfigDlg>(wall, nullptr);
        dialog->show();
        return dialog;
    }

    RAW_ROWS Rows(const std::string& sql) const { return RawQuery(database.DatabasePath(), sql); }
    std::vector<std::string> Column(const std::string& sql) const { return RawColumn(database.DatabasePath(), sql); }
    std::vector<std::string> CubeIds() const { return Column("SELECT OID FROM KOLM_UNIT ORDER BY OID"); }

    TempDir ports;
    ScopedSerialPortMapping com3{3, ports.File("tty3")};
    ScopedSerialPortMapping com4{4, ports.File("tty4")};
};
