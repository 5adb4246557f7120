/*
 * Tests the interface settings dialog by opening it without a modal loop and driving its controls
 * by id: a title and an address line edit, two layout radio buttons, logo buttons, and OK or
 * Cancel. A scoped work path supplies a Config.INI whose LOGOIMG entry names old.png, and the GUI
 * seams stand in for message boxes and the file chooser, so a test sets chosenFile before clicking
 * "Open..." and reads back the captured messages and filters. The checks cover what is written to
 * the settings, what the preview label shows, which files end up in the work path, and how the
 * dialog factory runs the dialog modally.
 */
#include "core/options/AppEnvironment.h"
#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/dialogs/settings/KOLMInterfaceDlg.h"
#include "gui/shell/frame/LogoImages.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/QtUserPrompts.h"
#include "gui/shell/seams/ShellState.h"

#include "gui/dialogs/ModalAnswer.h"

#include "support/gui/ScopedGuiSeams.h"
#include "support/gui/ScopedWorkPath.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

namespace {

// Expected exactly once after OK.
const char* const kRestart = "To make the setup effective, you must restart KOLM!";

// Config.INI names "old.png" as the logo; the dialogs are shown without a modal loop, so the test drives them.
class InterfaceDlgTest : public testing::Test {
protected:
    // old.png is only named here; it exists only where a test writes it.
    void SetUp() override { work.Set("LOGOIMG", "ImgFile", "old.png"); }

    static std::unique_ptr<CKOLMInterfaceDlg> Open()
    {
        auto dialog = std::make_unique<CKOLMInterfaceDlg>();
        dialog->show();
        return dialog;
    }
    static void Click(const CKOLMInterfaceDlg& dialog, int id)
    {
        QTest::mouseClick(FindControl<QAbstractButton>(dialog, id), Qt::LeftButton);
    }
    static QString Text(const CKOLMInterfaceDlg& dialog, int id) { return FindControl<QLineEdit>(dialog, id)->text(); }
    static QImage Preview(const CKOLMInterfaceDlg& dialog)
    {
        // Converting to RGB32 lets the preview be compared with the built-in logo whatever format
        // each image was made in.
        return FindControl<QLabel>(dialog, 34010)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Chooses the file through "Open..." of the dialog.
    void ChooseLogo(const CKOLMInterfaceDlg& dialog, const std::string& path)
    {
        // The seam hands this path back as the chosen file; an empty path acts as a cancelled
        // choice.
        seams.prompts->chosenFile = QString::fromStdString(path);
        Click(dialog, 34011);
    }
    // SettingOrNone gives "(none)" for a missing key, as the Cancel test relies on.
    std::string ImgFile() const { return work.SettingOrNone("LOGOIMG", "ImgFile"); }

    CScopedWorkPath work;
    CScopedGuiSeams seams;
    // Source files outside the work path, so a choice there must be copied in.
    TempDir elsewhere;
};

} // namespace

TEST_F(InterfaceDlgTest, OpensWithTheTitleTheLayoutCodeAndAnEmptyAddress)
{
    const struct {
        std::string title;
        std::string layoutCode;
        QString shownTitle;
        int checkedLayout;
    } cases[] = {{"Korvanel", "UI1", "Korvanel", 34008}, {"", "UI1", "KOLM", 34008}, {"Hall A", "UI2", "Hall A", 34009}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + " " + c.layoutCode);
        SetAppTitle(c.title);
        AppEnvironment().layoutCode = c.layoutCode;
        const auto dialog = Open();
        // The factory test finds the dialog by this same name.
        EXPECT_EQ(dialog->objectName(), "319");
        EXPECT_EQ(Text(*dialog, 34007), c.shownTitle);
        EXPECT_TRUE(FindControl<QRadioButton>(*dialog, c.checkedLayout)->isChecked());
        EXPECT_TRUE(Text(*dialog, 1075).isEmpty());
        // "old.png" is not there: the preview shows the built-in preview logo.
        EXPECT_EQ(Preview(*dialog).size(), QSize(160, 120));
        // Compared pixel for pixel with the built-in logo drawn the same way.
        EXPECT_EQ(Preview(*dialog), DrawLogoBitmap(kPreviewLogoBitmap).convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(InterfaceDlgTest, OkStoresTheSettingsAndAsksOnceForARestart)
{
    const struct {
        QString typedTitle;
        int layout;
        QString address;
        std::string storedTitle;
        std::string storedLayout;
    } cases[] = {{"", 34008, "", "KOLM", "UI1"}, {"Hall A", 34009, "http://example.com/a", "Hall A", "UI2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedTitle);
        seams.prompts->messages.clear();
        const auto dialog = Open();
        FindControl<QLineEdit>(*dialog, 34007)->setText(c.typedTitle);
        Click(*dialog, c.layout);
        FindControl<QLineEdit>(*dialog, 1075)->setText(c.address);
        // Id 1 is OK, which closes the dialog with kOk.
        Click(*dialog, 1);

        EXPECT_EQ(dialog->result(), CKOLMInterfaceDlg::kOk);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(work.SettingOrNone("APPTITLE", "Title"), c.storedTitle);
        // The in-process title changes too, not just the file.
        EXPECT_EQ(AppTitle(), c.storedTitle);
        EXPECT_EQ(work.SettingOrNone("UILAYOUT", "Layout"), c.storedLayout);
        // The address is written also when it is empty.
        EXPECT_EQ(work.SettingOrNone("COMPANYWEB", "URLAddress"), c.address.toStdString());
        // OK leaves the logo name alone when no logo was chosen.
        EXPECT_EQ(ImgFile(), "old.png");
        EXPECT_EQ(seams.prompts->messages, std::vector<QString>{kRestart});
        EXPECT_EQ(seams.prompts->messageOwners.back(), dialog.get());
        // The program's box keeps the program's name although the title changed.
        EXPECT_EQ(MakeMessageBox(dialog.get(), QMessageBox::NoIcon, kRestart, QMessageBox::Ok)->windowTitle(),
            "Korvanel");
    }
}

TEST_F(InterfaceDlgTest, DefaultLogoEmptiesTheLogoAtOnceAndCancelDoesNotUndoIt)
{
    WritePng(work.File("old.png"), 160, 120, Qt::red);
    const auto dialog = Open();
    // The centre pixel of the 160 x 120 preview shows the stored red logo.
    EXPECT_EQ(QColor(Preview(*dialog).pixel(80, 60)), QColor(Qt::red));

    // Id 34012 empties ImgFile at once, before OK.
    Click(*dialog, 34012);
    EXPECT_EQ(ImgFile(), "");
    EXPECT_EQ(Preview(*dialog), DrawLogoBitmap(kPreviewLogoBitmap).convertToFormat(QImage::Format_RGB32));

    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), CKOLMInterfaceDlg::kCancel);
    EXPECT_EQ(ImgFile(), "");
    EXPECT_TRUE(seams.prompts->messages.empty());
    // Cancel writes no title at all.
    EXPECT_EQ(work.SettingOrNone("APPTITLE", "Title"), "(none)");
}

TEST_F(InterfaceDlgTest, AChosenLogoIsCopiedIntoTheWorkPathAndNamedOnOk)
{
    std::filesystem::create_directory(elsewhere.File("second"));
    // Two files named logo.png, of different sizes and colours, so the second choice can be told
    // apart.
    WritePng(elsewhere.File("logo.png"), 320, 240, Qt::blue);
    WritePng(elsewhere.File("second/logo.png"), 40, 30, Qt::green);

    const auto dialog = Open();
    ChooseLogo(*dialog, elsewhere.File("logo.png"));
    // One filter string per chooser call.
    EXPECT_EQ(seams.prompts->fileFilters,
        std::vector<QString>{"JPEG Files (*.jpg);;PNG Files (*.png);;Bitmap Files (*.bmp)"});
    // Choosing copies the file into the work path byte for byte, before OK.
    EXPECT_EQ(ReadFileBytes(work.File("logo.png")), ReadFileBytes(elsewhere.File("logo.png")));
    // A 320 x 240 logo is scaled to the 160 x 120 preview.
    EXPECT_EQ(Preview(*dialog).size(), QSize(160, 120));
    EXPECT_EQ(QColor(Preview(*dialog).pixel(80, 60)), QColor(Qt::blue));
    EXPECT_EQ(ImgFile(), "old.png") << "named only on OK";
    Click(*dialog, 1);
    EXPECT_EQ(ImgFile(), "logo.png");

    // Another file of that name replaces the copy; after Cancel the copy stays but is not named.
    work.Set("LOGOIMG", "ImgFile", "old.png");
    const auto again = Open();
    ChooseLogo(*again, elsewhere.File("second/logo.png"));
    EXPECT_EQ(ReadFileBytes(work.File("logo.png")), ReadFileBytes(elsewhere.File("second/logo.png")));
    EXPECT_EQ(QColor(Preview(*again).pixel(80, 60)), QColor(Qt::green));
    // Id 2 cancels.
    Click(*again, 2);
    EXPECT_EQ(again->result(), CKOLMInterfaceDlg::kCancel);
    EXPECT_EQ(ImgFile(), "old.png");
    EXPECT_TRUE(std::filesystem::exists(work.File("logo.png")));
}

// The copy goes to a file of its own that then takes the name: whoever has the earlier logo open keeps reading it
// whole, as a crash mid-copy would leave it.
TEST_F(InterfaceDlgTest, ALogoOfTheSameNameIsReplacedInOneStep)
{
    WritePng(work.File("logo.png"), 320, 240, Qt::red);
    const std::string earlier = ReadFileBytes(work.File("logo.png"));
    WritePng(elsewhere.File("logo.png"), 40, 30, Qt::blue);
    // Opened before the replacement, so it reads whatever that handle still points at.
    std::ifstream reader(work.File("logo.png"), std::ios::binary);

    const auto dialog = Open();
    ChooseLogo(*dialog, elsewhere.File("logo.png"));

    EXPECT_EQ(ReadFileBytes(work.File("logo.png")), ReadFileBytes(elsewhere.File("logo.png")));
    const std::string read((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(read, earlier);
}

TEST_F(InterfaceDlgTest, AFileOfTheWorkPathIsUsedWhereItIs)
{
    // A file already in the work path, with a non-ASCII name and an upper-case extension, is not
    // copied and keeps its exact name.
    WritePng(work.File("Hallé.PNG"), 160, 120, Qt::red);
    const std::string bytes = ReadFileBytes(work.File("Hallé.PNG"));
    const auto dialog = Open();
    ChooseLogo(*dialog, work.File("Hallé.PNG"));
    EXPECT_EQ(ReadFileBytes(work.File("Hallé.PNG")), bytes);
    EXPECT_EQ(QColor(Preview(*dialog).pixel(80, 60)), QColor(Qt::red));
    Click(*dialog, 1);
    EXPECT_EQ(ImgFile(), "Hallé.PNG");
}

TEST_F(InterfaceDlgTest, ACancelledRefusedOrFailedChoiceChangesNothing)
{
    // A database in the work path that must survive, a namesake elsewhere that must not replace
    // it, a Config.INI that would name another logo, and a folder whose name ends in .png.
    WriteFileBytes(work.File("Resource.db"), "the operators' database");
    WriteFileBytes(elsewhere.File("Resource.db"), "another database");
    WriteFileBytes(elsewhere.File("Config.INI"), "[LOGOIMG]\nImgFile=evil.png\n");
    std::filesystem::create_directory(elsewhere.File("folder.png"));
    const struct {
        const char* name;
        std::string chosen;
    } cases[] = {{"cancelled", ""}, {"a database", elsewhere.File("Resource.db")},
        {"the settings", elsewhere.File("Config.INI")}, {"a missing file", elsewhere.File("gone.png")},
        {"a folder", elsewhere.File("folder.png")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = Open();
        const QImage before = Preview(*dialog);
        ChooseLogo(*dialog, c.chosen);
        EXPECT_EQ(Preview(*dialog), before);
        // OK after a refused choice must leave the stored logo name as it was.
        Click(*dialog, 1);
        EXPECT_EQ(ImgFile(), "old.png");
        EXPECT_EQ(ReadFileBytes(work.File("Resource.db")), "the operators' database");
    }
    std::set<std::string> names;
    // The work folder may hold only the settings file, its lock and the database.
    for (const auto& entry : std::filesystem::directory_iterator(work.folder.Path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Config.INI", "Config.INI.lock", "Resource.db"})) << "nothing copied";
}

TEST_F(InterfaceDlgTest, AChosenFileWithoutAPictureIsNamedAndPreviewedAsTheBuiltInLogo)
{
    WritePng(work.File("old.png"), 160, 120, Qt::red);
    // A .jpg holding no picture is still taken and named, and the preview falls back to the
    // built-in logo.
    WriteFileBytes(elsewhere.File("notes.jpg"), "no picture in here");
    const auto dialog = Open();
    ChooseLogo(*dialog, elsewhere.File("notes.jpg"));
    EXPECT_EQ(Preview(*dialog), DrawLogoBitmap(kPreviewLogoBitmap).convertToFormat(QImage::Format_RGB32));
    Click(*dialog, 1);
    EXPECT_EQ(ImgFile(), "notes.jpg");
}

TEST_F(InterfaceDlgTest, TheDialogFactoryOpensItAndAnswersHowItEnded)
{
    // Answers the modal dialog by clicking OK once it opens, and records the name of each dialog
    // opened.
    CModalAnswer answer([](QDialog& dialog) { Click(static_cast<CKOLMInterfaceDlg&>(dialog), 1); });

    EXPECT_EQ(CreateAdminDialogs()->RunInterfaceSettings(nullptr), CKOLMInterfaceDlg::kOk);
    EXPECT_EQ(answer.opened, std::vector<std::string>{"319"});
    // OK wrote the layout setting even though nothing was changed.
    EXPECT_EQ(work.SettingOrNone("UILAYOUT", "Layout"), "UI1");
}
