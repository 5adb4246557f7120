/*
 * Carries out the administrator's set-up of the matrix installation through the program's dialogs,
 * then reads back from the store what the set-up left. That covers the sources stored for M1's
 * input 1 and the panels' HDMI inputs, the ids of M1 and the signal, and the bytes M1's stored
 * script makes for a switch. SetUp must run before the reading methods, which otherwise find no
 * single row and record failures.
 */
#include "MatrixInstallation.h"

#include "ChannelSteps.h"
#include "OperatorSteps.h"
#include "StoredScriptReading.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

constexpr int kRows = 2;
constexpr int kColumns = 2;
constexpr int kHdmiInput = 1;
constexpr int kMatrixInput = 1;

// A panel as the channel dialog lists it.
QString PanelName(int row, int column)
{
    // Counts from 1 with two digits, so row 1, column 0 reads "02 x 01".
    return QString::asprintf("%.2d x %.2d", row + 1, column + 1);
}

std::string CubeId(int row, int column)
{
    // Counts from 0, unlike PanelName, so row 1, column 0 gives "KOLM.COM1_01x00".
    return QString::asprintf("KOLM.COM1_%.2dx%.2d", row, column).toStdString();
}

std::string OnlyOne(const std::vector<std::string>& column, const char* what)
{
    // Records a failure when the query gave no rows or several, yet still answers: the first row,
    // or an empty string when there is none.
    EXPECT_EQ(column.size(), 1u) << what;
    return column.empty() ? std::string() : column.front();
}

} // namespace

void CMatrixInstallation::SetUp()
{
    LogInAndAddSignals({{"HDMI", "HDMI"}});
    const QString port = "COM" + QString::number(matrixPort_);
    // M1 goes on the port given to the constructor, so port 1 shares the panels' line.
    AddMatrix(Frame(), Driver(), {"M1", "HDMI", "AD", port, "9600,N,8,1"}, [this](QDialog& channels) {
        FeedInput(channels, Driver(), {kMatrixInput, "Signal", "Inputs", "HDMI", ""});
    });
    ExpectNothingUnexpected();
    ConfigureWallByHand(Frame(), Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""}, [this](QDialog& channels) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                SelectChannelDevice(channels, PanelName(row, column));
                // Each panel gets its own output of M1, row by row: row 1, column 1 takes 2 + 2 +
                // 1 = 5.
                FeedInput(channels, Driver(),
                    {kHdmiInput, "Matrix", "", "M1", QString::number(MatrixOutput(row, column))});
            }
        }
    });
    ExpectNothingUnexpected();
}

void CMatrixInstallation::ExpectTheFeedsStored() const
{
    EXPECT_EQ(Column("SELECT HEADWATER_OID || ' ' || HEADWATER_TYPE FROM INCHANNELPORT WHERE OID = '" + MatrixId() +
                     "' AND CHANNEL = " + std::to_string(kMatrixInput)),
        std::vector<std::string>{SignalId() + " KOLM_SIGNAL"});
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // For panel 0,0 the expected row ends in " KOLM_MATRIX 2".
            const std::string feed = MatrixId() + " KOLM_MATRIX " + std::to_string(MatrixOutput(row, column));
            EXPECT_EQ(Column("SELECT HEADWATER_OID || ' ' || HEADWATER_TYPE || ' ' || HEADWATER_CHANNEL FROM "
                             "INCHANNELPORT WHERE OID = '" + CubeId(row, column) + "' AND CHANNEL = " +
                             std::to_string(kHdmiInput)),
                std::vector<std::string>{feed})
                << CubeId(row, column);
        }
    }
}

std::string CMatrixInstallation::SwitchBytes(int row, int column) const
{
    const std::string script = OnlyOne(Column("SELECT SCRIPT FROM MATRIX_SCRIPT WHERE MODEL = 'AD'"), "script of AD");
    // The script is read from the store on each call, so the bytes follow whatever was last saved
    // for AD.
    return SwitchBytesFromScript(script, kMatrixInput, static_cast<unsigned>(MatrixOutput(row, column)));
}

std::string CMatrixInstallation::MatrixId() const
{
    return OnlyOne(Column("SELECT OID FROM KOLM_MATRIX WHERE NAME = 'M1'"), "matrix M1");
}

std::string CMatrixInstallation::SignalId() const
{
    return OnlyOne(Column("SELECT OID FROM KOLM_SIGNAL WHERE NAME = 'HDMI'"), "signal HDMI");
}
