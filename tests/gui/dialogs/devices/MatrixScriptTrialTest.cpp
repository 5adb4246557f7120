// The editor's trials compile and run in the script worker: no script runs in the window's process.
#include "devices/scripts/InProcessScripts.h"
#include "devices/scripts/MatrixScriptTemplate.h"
#include "gui/dialogs/devices/KOLMMatrixScriptDlg.h"
#include "gui/dialogs/devices/MatrixScriptTrial.h"
#include "gui/shell/seams/ControlIds.h"

#include "gui/dialogs/DialogSteps.h"

#include "support/gui/ResourceViewFixture.h"

#include <QPlainTextEdit>

namespace {

class MatrixScriptTrialTest : public ResourceViewTest {
protected:
    static QPlainTextEdit& Box(const QWidget& dialog, int id) { return *FindControl<QPlainTextEdit>(dialog, id); }
};

TEST_F(MatrixScriptTrialTest, TheEditorsTrialsRunInTheWorkerNeverInTheWindowsProcess)
{
    const InProcessScripts inProcess;
    CKOLMMatrixScriptDlg dialog;
    dialog.show();
    Box(dialog, 1032).setPlainText("code += 'one' + input + output;");
    Click(dialog, 1035);
    EXPECT_EQ(Box(dialog, 1008).toPlainText(), "one12");
    Box(dialog, 1042).setPlainText("code += 'more' + len_output;");
    Click(dialog, 1045);
    EXPECT_EQ(Box(dialog, 1008).toPlainText(), "more3");
    EXPECT_TRUE(TestCompileMatrixScript(ComposeMatrixScript({"50", "0", "code += 'x';", ""}, MATRIX_SCRIPT_MODE::Save)));

    EXPECT_EQ(inProcess.Allocations(), 0);
}

} // namespace
