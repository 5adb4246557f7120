/*
 * Starts a copy of the built program as a separate process in an empty temporary folder and reads
 * its standard error up to the exit prompt. The expected start-up text is built as a regular
 * expression from the step names in chain order, each followed by its timing. That way a test
 * states only how many steps should pass. Tests then look at the files in the folder the program
 * worked in, or check that the process still runs after start-up.
 */
#include "platform/DefaultAdminPassword.h"
#include "platform/PasswordHash.h"
#include "store/rows/AdminAccount.h"
#include "support/RawSqlite.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <sodium.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>

namespace {

const char* const kStepNames[] = {"CDeviceControllerMgr", "CSPathFinder", "CMDeviceWall", "CPreviewWall",
    "CMultiWall", "CBexDRW7100Mgr", "CZOLTResourceMgr", "CZOLTReqDispatcher"};
// Searched for as plain text by StartupText; the regexes spell the prompt out escaped instead.
const std::string kPrompt = "\npress q or Q to exit...";
// Matches the timing after each step name: a run of digits, dots, e, plus or minus, then a literal
// full stop and two blanks.
const std::string kElapsed = " elapsed time=[0-9.e+-]+s\\.  ";

// A copy of the built program started in a folder of its own, as an operator would start it.
class ProgramRun {
public:
    explicit ProgramRun(const std::function<void(const TempDir&)>& prepare = {})
    {
        const std::string program = folder_.File("korvanel");
        // The copy runs with this folder as its working directory, so the files it creates, such
        // as Resource.db, land here.
        std::filesystem::copy_file(KORVANEL_PROGRAM, program);
        if (prepare)
            prepare(folder_);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the main window open without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // The run is ended from outside, so its memory is never given back.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(QString::fromStdString(folder_.Folder()));
        process_.start(QString::fromStdString(program), {});
    }
    ~ProgramRun()
    {
        // The process is killed and waited for before the members are destroyed; folder_, declared
        // first, goes last, after the process has ended.
        process_.kill();
        process_.waitForFinished(10000);
    }

    // Standard error up to the end of the start-up text; empty when it does not come within a minute.
    std::string StartupText()
    {
        // errors_ keeps what earlier calls read, so a later call still sees the whole text; output
        // is polled one second at a time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            const size_t end = errors_.find(kPrompt);
            if (end != std::string::npos)
                return errors_.substr(0, end + kPrompt.size());
            // A program that ends before the prompt gives an empty text, as does one still silent
            // after the minute.
            if (process_.state() == QProcess::NotRunning)
                return {};
            process_.waitForReadyRead(1000);
            errors_ += process_.readAllStandardError().toStdString();
        }
        return {};
    }

    // False when the process ends within half a second of the call.
    bool StillRunning() { return !process_.waitForFinished(500) && process_.state() == QProcess::Running; }
    std::string File(const std::string& name) const { return folder_.File(name); }

private:
    TempDir folder_;
    QProcess process_;
    std::string errors_;
};

std::string StepLines(int count)
{
    std::string lines;
    // count must not exceed the eight names in kStepNames.
    for (int i = 0; i < count; ++i)
        lines += std::string("\n") + kStepNames[i] + " init" + kElapsed;
    return lines;
}

} // namespace

TEST(ProgramStartup, InAnEmptyFolderEveryStepSucceedsAndTheWindowStaysOpen)
{
    ProgramRun run;
    const std::string text = run.StartupText();

    // The $ anchor holds because StartupText cuts the text right after the prompt.
    const std::regex expected(StepLines(8) + "\nserver init" + kElapsed + "\npress q or Q to exit\\.\\.\\.$");
    EXPECT_TRUE(std::regex_search(text, expected)) << text;
    EXPECT_EQ(text.find(" failed("), std::string::npos) << text;
    EXPECT_TRUE(run.StillRunning());
}

// The test processes hash at the cheapest cost; the program itself hashes at libsodium's interactive cost.
TEST(ProgramStartup, TheAdministratorOfTheResourceDbItCreatesHasAPasswordHashedAtTheInteractiveCost)
{
    ProgramRun run;
    // Waiting for the prompt means the start-up has finished before Resource.db is read.
    ASSERT_FALSE(run.StartupText().empty());

    const RAW_ROWS rows = RawRun(run.File("Resource.db"),
        "SELECT PASSWORD FROM KOLM_CLIENT WHERE OID = '" + std::string(ADMIN_USER_OID) + "';", SQLITE_OPEN_READONLY);
    ASSERT_EQ(rows.size(), 1u);
    const std::string& hash = rows[0][0];
    ASSERT_TRUE(IsPasswordHash(hash)) << hash;
    // libsodium answers 0 only when the hash's cost already matches the given limits.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(
                  hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE),
        0)
        << hash;
    EXPECT_TRUE(VerifyPassword(hash, kDefaultAdminPassword));
}

TEST(ProgramStartup, AResourceDbThatIsNoDatabaseStopsTheChainAtTheResourceManager)
{
    const std::function<void(const TempDir&)> unusable[] = {
        [](const TempDir& folder) { std::filesystem::create_directory(folder.File("Resource.db")); },
        [](const TempDir& folder) { WriteFileBytes(folder.File("Resource.db"), "not a database"); },
    };
    for (const auto& prepare : unusable) {
        ProgramRun run(prepare);
        const std::string text = run.StartupText();

        // Six steps pass, the seventh fails, and the server init line still follows.
        const std::regex expected(
            StepLines(6) + "\nCZOLTResourceMgr init failed\\(0x1000100001000\\)\\." + kElapsed + "\nserver init");
        EXPECT_TRUE(std::regex_search(text, expected)) << text;
        // CZOLTReqDispatcher, the step after the failing one, must not appear at all.
        EXPECT_EQ(text.find("CZOLTReqDispatcher"), std::string::npos) << text;
        EXPECT_TRUE(run.StillRunning());
    }
}
