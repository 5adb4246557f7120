// What a script prints reaches the program's standard output, which its worker shares, at most the bound per run.
#include "devices/TestMatrixScripts.h"
#include "devices/scripts/MatrixScriptLimits.h"
#include "devices/scripts/MatrixScriptRunner.h"
#include "support/CapturedDebugOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// This process's standard output goes to the file while it lives; its workers, started meanwhile, share it.
class StandardOutputToFile {
public:
    explicit StandardOutputToFile(const std::string& path)
    {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDOUT_FILENO);
        close(file);
    }
    ~StandardOutputToFile()
    {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    StandardOutputToFile(const StandardOutputToFile&) = delete;
    StandardOutputToFile& operator=(const StandardOutputToFile&) = delete;

private:
    int saved_ = -1;
};

// Input 1 prints for the whole deadline; any other input prints 100 000 bytes and finishes.
const std::string kPrinting = kMakeCodeHead + R"( {
    string chunk = '0123456789';
    for (uint i = 0; i < 3; ++i) chunk += chunk;
    if (inputs[0] == 1) { while (true) Print(chunk); }
    for (uint i = 0; i < 1250; ++i) Print(chunk);
    code = 'ok';
})";

TEST(MatrixScriptPrint, EachRunPrintsAtMostTheBoundThenOneLineSaysTheRestWasCut)
{
    TempDir folder;
    const std::string path = folder.File("stdout");
    std::string code;
    bool finished[2] = {};
    bool loopFinished = true;
    {
        const StandardOutputToFile redirected(path);
        const CapturedDebugOutput debug;
        CMatrixScriptRunner runner;
        if (runner.Compile(kPrinting)) {
            finished[0] = runner.MakeCode({{2, {3}}}, code);
            finished[1] = runner.MakeCode({{2, {3}}}, code);
            loopFinished = runner.MakeCode({{1, {3}}}, code);
        }
    }
    EXPECT_TRUE(finished[0] && finished[1]);
    EXPECT_FALSE(loopFinished);

    std::string perRun;
    while (perRun.size() < CMatrixScriptLimits::kMaxPrintBytes)
        perRun += "0123456789";
    perRun.resize(CMatrixScriptLimits::kMaxPrintBytes);
    perRun += "\nThe script printed more than 65536 bytes in this run; the rest was cut.\n";
    const std::string printed = ReadFileBytes(path);
    EXPECT_EQ(printed.size(), 3 * perRun.size());
    EXPECT_TRUE(printed == perRun + perRun + perRun);
}

// The numbers are judged as written by evaluating their initialisers anew and running the initialisers again; what
// those print is heard once, as the script's first run of them printed it.
TEST(MatrixScriptPrint, InitialisersPrintOnceThoughTheNumbersAreEvaluatedAnew)
{
    TempDir folder;
    const std::string path = folder.File("stdout");
    {
        const StandardOutputToFile redirected(path);
        CMatrixScriptRunner runner;
        const std::string globals = "uint Said(uint said) { Print('said ' + said + '\\n'); return said; }\n"
                                    "uint spoken = Said(1);\nconst uint nRepeat = Said(2);\n";
        ASSERT_TRUE(runner.Compile(ScriptProducing("'ok'", globals))) << runner.Failure();
        EXPECT_EQ(runner.Repeat(), 2);
    }
    EXPECT_EQ(ReadFileBytes(path), "said 1\nsaid 2\n");
}

} // namespace
