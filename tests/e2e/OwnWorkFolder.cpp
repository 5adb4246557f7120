#include "OwnWorkFolder.h"

#include "devices/scripts/MatrixWorkerPath.h"
#include "platform/WorkPath.h"

#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Set in the copy, to its run.
constexpr const char* kInCopy = "KORVANEL_E2E_IN_WORK_FOLDER";
// A run's own bound; CTest's time-out is longer.
constexpr int kRunBoundMs = 240000;

std::string CurrentTestName()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

// The run of this process when it is the copy in its own work folder, else 0.
int RunInCopy()
{
    const char* run = std::getenv(kInCopy);
    return run ? std::atoi(run) : 0;
}

// A link where the folder lies on the program's file system, else a copy.
void PlaceProgram(const std::filesystem::path& program)
{
    std::error_code error;
    std::filesystem::create_hard_link(ExecutablePath(), program, error);
    if (error)
        std::filesystem::copy_file(ExecutablePath(), program);
}

// Runs the copy for one run; false when it failed.
bool RunCopy(const std::filesystem::path& program, const std::filesystem::path& folder, int run,
    const COPY_ENVIRONMENT& variables)
{
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kInCopy, QString::number(run));
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    copy.setProcessEnvironment(environment);
    copy.setWorkingDirectory(QString::fromStdString(folder.string()));
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QString::fromStdString(program.string()),
        {QString::fromStdString("--gtest_filter=" + CurrentTestName())});
    if (!copy.waitForStarted()) {
        ADD_FAILURE() << copy.errorString().toStdString();
        return false;
    }
    const bool finished = copy.waitForFinished(kRunBoundMs);
    if (!finished)
        copy.kill();
    copy.waitForFinished();
    const std::string output = copy.readAll().toStdString();
    EXPECT_TRUE(finished) << "run " << run << " did not end within its bound\n" << output;
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit) << "run " << run << "\n" << output;
    EXPECT_EQ(copy.exitCode(), 0) << "run " << run << "\n" << output;
    return finished && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

} // namespace

bool InOwnWorkFolder()
{
    return RunInCopy() != 0;
}

void RunInOwnWorkFolder(const std::function<void()>& scenario, const COPY_ENVIRONMENT& environment)
{
    RunInOwnWorkFolder(1, [&scenario](int) { scenario(); }, environment);
}

void RunInOwnWorkFolder(int runs, const std::function<void(int run)>& scenario, const COPY_ENVIRONMENT& environment)
{
    if (const int run = RunInCopy()) {
        scenario(run);
        return;
    }
    TempDir folder;
    const std::filesystem::path program = folder.Path() / std::filesystem::path(ExecutablePath()).filename();
    PlaceProgram(program);
    // The program runs only the matrix-script worker beside it: the one the build made.
    std::filesystem::create_symlink(
        std::filesystem::canonical(MatrixWorkerPath()), folder.Path() / "korvanel_matrix_worker");
    std::filesystem::copy_file(KORVANEL_BUILT_CONFIG_INI, folder.Path() / "Config.INI");
    for (int run = 1; run <= runs && RunCopy(program, folder.Path(), run, environment); ++run) {
    }
}
