#include "OwnWorkFolder.h"

#include "platform/WorkPath.h"

#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kInCopy = "KORVANEL_E2E_IN_WORK_FOLDER";
// A scenario's own bound; CTest's time-out is longer.
constexpr int kScenarioBoundMs = 240000;

std::string CurrentTestName()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

// Whether this process is the copy in its own work folder.
bool InOwnWorkFolder()
{
    return std::getenv(kInCopy) != nullptr;
}

// A link where the folder lies on the program's file system, else a copy.
void PlaceProgram(const std::filesystem::path& program)
{
    std::error_code error;
    std::filesystem::create_hard_link(ExecutablePath(), program, error);
    if (error)
        std::filesystem::copy_file(ExecutablePath(), program);
}

} // namespace

void RunInOwnWorkFolder(const std::function<void()>& scenario)
{
    if (InOwnWorkFolder()) {
        scenario();
        return;
    }
    TempDir folder;
    const std::filesystem::path program = folder.Path() / std::filesystem::path(ExecutablePath()).filename();
    PlaceProgram(program);
    std::filesystem::copy_file(KORVANEL_BUILT_CONFIG_INI, folder.Path() / "Config.INI");

    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kInCopy, "1");
    copy.setProcessEnvironment(environment);
    copy.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QString::fromStdString(program.string()),
        {QString::fromStdString("--gtest_filter=" + CurrentTestName())});
    ASSERT_TRUE(copy.waitForStarted()) << copy.errorString().toStdString();
    const bool finished = copy.waitForFinished(kScenarioBoundMs);
    if (!finished)
        copy.kill();
    copy.waitForFinished();
    const std::string output = copy.readAll().toStdString();
    EXPECT_TRUE(finished) << "the scenario did not end within its bound\n" << output;
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(copy.exitCode(), 0) << output;
}
