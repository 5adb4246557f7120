/*
 * Tries a composed matrix script as a switch on a fresh runner, parses comma-listed outputs, and
 * renders bytes as hex.
 */
#include "gui/dialogs/devices/MatrixScriptTrial.h"

#include "devices/scripts/MatrixScriptRunner.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

MATRIX_TRIAL TestRunMatrixScript(std::string_view script, uint32_t input, const std::vector<uint32_t>& outputs)
{
    CMatrixScriptRunner runner;
    std::string code;
    // A failed compile or switch gives no bytes, with the runner's failure as the reason.
    if (!runner.Compile(script) || !runner.MakeSwitchCode({{input, outputs}}, code))
        return {std::nullopt, runner.Failure()};
    const std::string& separator = runner.Separator();
    if (!separator.empty())
        code.resize(std::min(code.find(separator), code.size()));
    return {code, {}};
}

std::vector<uint32_t> OutputsFromText(std::string_view text)
{
    std::vector<uint32_t> outputs;
    size_t start = 0;
    // The <= also reads the piece after the last comma: "4,,7" yields 4 and 7, and the empty
    // middle piece is skipped.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece(text.substr(start, comma - start));
        if (!piece.empty()) {
            // Like atoi: leading blanks and a sign are read, the first other character ends the number, and a
            // piece without digits counts as 0.
            const long long value = std::strtoll(piece.c_str(), nullptr, 10);
            // A value past 32 bits, say 99999999999, is held at 2147483647.
            outputs.push_back(static_cast<uint32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX)));
        }
        start = comma + 1;
    }
    return outputs;
}

QString HexBytes(std::string_view bytes)
{
    QStringList pieces;
    for (const char byte : bytes)
        pieces << QString("%1").arg(static_cast<unsigned char>(byte), 2, 16, QChar('0')).toUpper();
    return pieces.join(' ');
}
