/*
 * Caps what one script run writes to the shared output. NewRun resets the count, and each Print
 * writes only what still fits, followed once by a line saying the rest was cut.
 */
#include "devices/scripts/MatrixScriptPrint.h"

#include "devices/scripts/MatrixScriptLimits.h"

#include <algorithm>

void CMatrixScriptPrint::NewRun(bool heard)
{
    printed_ = 0;
    cut_ = false;
    heard_ = heard;
}

void CMatrixScriptPrint::Print(const std::string& text)
{
    if (cut_ || !heard_)
        return;
    // printed_ never passes the cap, so this cannot wrap. For example, a cap of 100 with 90
    // printed lets 10 bytes of a 15-byte text through.
    const size_t room = CMatrixScriptLimits::kMaxPrintBytes - printed_;
    const size_t taken = std::min(room, text.size());
    std::fwrite(text.data(), 1, taken, out_);
    printed_ += taken;
    if (taken < text.size()) {
        cut_ = true;
        const std::string line = "\nThe script printed more than " + std::to_string(CMatrixScriptLimits::kMaxPrintBytes)
            + " bytes in this run; the rest was cut.\n";
        std::fwrite(line.data(), 1, line.size(), out_);
    }
    std::fflush(out_);
}
