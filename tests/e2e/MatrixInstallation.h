#pragma once

#include "WallSession.h"

#include <cstdint>
#include <string>

// An installation whose panels are fed through a matrix, set up by the administrator: the group "Inputs" with the
// HDMI signal "HDMI"; the matrix "M1" of the seeded model "AD" on a serial port of its own or the panels', its
// input 1 fed by the signal (the matrix dialog's channel configuration); a 2 x 2 wall "Hall" of "QK7140" panels on
// COM1 whose HDMI inputs are fed by the outputs 2 to 5 of M1, row by row (Manual Configure).
class CMatrixInstallation : public CWallSession {
public:
    CMatrixInstallation(CMainFrame& frame, CProgramRun& program, uint16_t matrixPort)
        : CWallSession(frame, program), matrixPort_(matrixPort)
    {
    }

    void SetUp();
    // The rows that the dialogs stored for what feeds M1's input 1 and the panels' HDMI inputs.
    void ExpectTheFeedsStored() const;

    // The output of M1 that feeds the panel.
    static int MatrixOutput(int row, int column) { return 2 + row * 2 + column; }
    // What M1 receives when the signal on its input 1 goes to the output that feeds the panel: the command bytes of
    // the stored script for M1's model, read from the script's text.
    std::string SwitchBytes(int row, int column) const;
    std::string MatrixId() const;
    std::string SignalId() const;

private:
    uint16_t matrixPort_;
};
