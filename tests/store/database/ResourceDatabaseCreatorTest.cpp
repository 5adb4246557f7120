/*
 * Checks that start-up preparation builds Resource.db from the bundled SQL script with the
 * expected tables, indexes and seed rows. It also checks how CreateResourceDatabase handles broken
 * scripts, foreign files, leftovers of an interrupted build, symbolic links, folders and
 * concurrent processes. Each fixture test works in a fresh TempDir. Start runs the same
 * preparation the application runs, and the Raw helpers read the result back without going through
 * the creator. Outcomes are judged by the debug output that CapturedDebugOutput collects and by
 * the exact set of names left in the folder.
 */
#include "store/database/ResourceDatabaseCreator.h"

#include "core/options/AppEnvironment.h"
#include "platform/PasswordHash.h"
#include "resources/SqlResource.h"
#include "platform/DefaultAdminPassword.h"
#include "support/CapturedDebugOutput.h"
#include "support/RawSqlite.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using testing::HasSubstr;

// Root groups in the order the seed inserts them. The first test compares each KOLM_GROUP row to
// the entry at the same position, so the order matters, and the 25 entries are also the count that
// later checks expect.
const std::vector<std::string> kRootGroupTables = {"KOLM_CLIENT", "KOLM_SIGNAL", "KOLM_SCENE", "KOLM_SCHEME",
    "KOLM_SIGNALPOOL", "KOLM_VWALL", "KOLM_MATRIX", "KOLM_MDEVICE", "KOLM_DVS", "KOLM_NDECOLLATOR",
    "KOLM_DISTRIBUTOR", "KOLM_PROCESSOR", "KOLM_UNIT", "KOLM_PREVIEW", "KOLM_LEDUNIT", "KOLM_LABEL_BOX",
    "KOLM_MDEVICE_LAYOUT", "KOLM_THIRDRESOURCESERVER", "KOLM_UNITLOOP", "KOLM_UNITINTERFACE", "KOLM_UNITWND",
    "KOLM_BHPROCDISTRIBUTOR", "KOLM_BHPROCDISPLAY", "KOLM_UNITNDECOLLATOR", "KOLM_BHPROCNDECOLLATOR"};

// The models in MATRIX_SCRIPT rowid order, which is not alphabetical (Kesta follows SilMicro). The
// strings are compared exactly, including the double space in the third one.
const std::vector<std::string> kMatrixModels = {"AD", "AiWeiSheng", "AV  SuQianRenFang", "BoXinZhiYuan RGB1608",
    "ChunZhongKeJi", "Creator", "Creator RGB1616", "Cuanbo", "Digibird", "EXTRON", "HaoDe", "JiaHe", "JieCheng",
    "KARMER VP-82ETH", "KARMER VP-88ETH", "KD2800", "KeDi 96x96--", "KeDi 96x96++", "redApple", "ShiTiao",
    "ShiTiao VGA16x8", "SilMicro", "Kesta", "YHT-RGB", "ZhaoKe"};

// A creation leaves the database and the lock file through which creators take turns.
const std::vector<std::string> kCreatedFiles = {"Resource.db", "Resource.db.lock"};

// Takes its argument by value and returns a sorted copy, so unordered query results and directory
// listings can be compared with == whatever order they came in.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// Lists only the top-level names, folders and links included. directory_iterator gives no defined
// order, so the names are sorted.
std::vector<std::string> FilesIn(const TempDir& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    return Sorted(names);
}

class ResourceDatabaseCreation : public testing::Test {
protected:
    // The tests expect Resource.db beside the "korvanel" path passed here, so every file the start
    // makes lands in folder.
    void Start() { InitAppEnvironment(folder.File("korvanel"), &PrepareResourceDatabase); }

    std::string Database() const { return folder.File("Resource.db"); }

    TempDir folder;
};

TEST_F(ResourceDatabaseCreation, StartingInAnEmptyFolderCreatesTheSchemaAndTheSeedRows)
{
    // ASSERT stops the test if the files are wrong, and the exact list shows that no build file or
    // journal is left behind.
    Start();
    ASSERT_EQ(FilesIn(folder), kCreatedFiles);
    const std::string db = Database();

    const std::vector<std::string> tables = RawColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table';");
    EXPECT_EQ(Sorted(tables),
        Sorted({"KOLM_CLIENT", "KOLM_GROUP", "KOLM_MDEVICE", "KOLM_MATRIX", "KOLM_PREVIEW", "KOLM_NDECOLLATOR",
            "KOLM_DVS", "KOLM_DISTRIBUTOR", "KOLM_SCHEME", "KOLM_SIGNALPOOL", "XML_UI", "MATRIX_SCRIPT",
            "CUSTOM_PIXELDATA", "SIGNAL_PARAM_FILE", "OUTCHANNELPORT", "VWALL_BHPROC_INFO", "VWALL_UNIT_INFO",
            "VWALL_SIGBORADS", "SIGNALCIRCLELIST", "BHPROCESSOR_SIGBORADS", "NDECOLLATOR_WINDOW", "NDECOLLATOR",
            "SCHEME_EVENT", "KOLM_PROCESSOR", "KOLM_THIRDRESOURCESERVER", "CLIENT_OPERABLE_RES",
            "CLIENT_OPERABLE_GROUP", "KOLM_UNIT", "CLIENT_VWALL_RES", "KOLM_MODE_SUBWALL", "PARAM_TABLE",
            "KOLM_VWALL", "SCENE_WINDOW", "KOLM_LABEL_BOX", "MDEVICE_POSITION", "KOLM_MDEVICE_LAYOUT", "KOLM_SIGNAL",
            "KOLM_SCENE", "INCHANNELPORT"}));
    EXPECT_EQ(tables.size(), 39u);
    // Indexes that SQLite makes by itself for UNIQUE or PRIMARY KEY constraints have NULL sql, so
    // only indexes made by explicit CREATE INDEX statements are compared.
    EXPECT_EQ(RawQuery(db, "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                           "ORDER BY name;"),
        (RAW_ROWS{{"idx_CUSTOM_DATA", "CUSTOM_PIXELDATA"}, {"idx_MATRIX_SCRIPT", "MATRIX_SCRIPT"},
            {"idx_PARAM_TABLE", "PARAM_TABLE"}, {"idx_RT_CUBE", "KOLM_UNIT"}, {"idx_RT_GROUP", "KOLM_GROUP"},
            {"idx_RT_PROCESSOR", "KOLM_PROCESSOR"}, {"idx_SIGNAL_PARAM_FILE", "SIGNAL_PARAM_FILE"},
            {"idx_XML_UI", "XML_UI"}}));

    // RawQuery shows NULL as "<null>", so the seed admin row has an empty PERMISSIONS string and
    // NULL in every other optional column.
    EXPECT_EQ(RawQuery(db, "SELECT OID, NAME, PRIORITY, ALLOWREPEAT, PERMISSIONS, EXTRA, GROUPID, WALLOPTION, "
                           "SIGNALOPTION, MODEOPTION, PLANOPTION, MDEVICEOPTION FROM KOLM_CLIENT;"),
        (RAW_ROWS{{"KOLM_CLIENT.admin", "admin", "-1", "true", "", "<null>", "<null>", "<null>", "<null>", "<null>",
            "<null>", "<null>"}}));
    // at(0) throws instead of reading past the end when KOLM_CLIENT has no row.
    const std::string password = RawColumn(db, "SELECT PASSWORD FROM KOLM_CLIENT;").at(0);
    // The seed stores a hash rather than the plain default password, and that hash must verify
    // against kDefaultAdminPassword.
    EXPECT_TRUE(IsPasswordHash(password));
    EXPECT_TRUE(VerifyPassword(password, kDefaultAdminPassword));

    const RAW_ROWS groups = RawQuery(db, "SELECT OID, NAME, LEAF, GROUPID FROM KOLM_GROUP ORDER BY rowid;");
    // ASSERT, because the loop below indexes kRootGroupTables by the row number.
    ASSERT_EQ(groups.size(), kRootGroupTables.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string& table = kRootGroupTables[i];
        // Each root OID is the table name plus ".ROOT.ID" (for example "KOLM_SIGNAL.ROOT.ID"),
        // except the last one, which is "RT_NOTSUPPORTED". NAME and LEAF are both the table name,
        // and GROUPID is an empty string.
        const std::string oid = table == "KOLM_BHPROCNDECOLLATOR" ? "RT_NOTSUPPORTED" : table + ".ROOT.ID";
        EXPECT_EQ(groups[i], (std::vector<std::string>{oid, table, table, ""}));
    }

    EXPECT_EQ(RawColumn(db, "SELECT MODEL FROM MATRIX_SCRIPT ORDER BY rowid;"), kMatrixModels);

    // Every table other than the three seeded ones must be empty. The table name is streamed into
    // the failure message so a failure shows which table it was.
    for (const std::string& table : tables) {
        if (table == "KOLM_CLIENT" || table == "KOLM_GROUP" || table == "MATRIX_SCRIPT")
            continue;
        EXPECT_EQ(RawColumn(db, "SELECT count(*) FROM " + table + ";"), std::vector<std::string>{"0"}) << table;
    }
}

TEST_F(ResourceDatabaseCreation, ASecondStartLeavesTheFileAsItIs)
{
    Start();
    // Without the non-empty check, two failed reads would compare equal and the test would pass.
    const std::string first = ReadFileBytes(Database());
    ASSERT_FALSE(first.empty());

    // Created after the first start, so only output from the second start counts.
    CapturedDebugOutput output;
    Start();
    EXPECT_EQ(ReadFileBytes(Database()), first);
    EXPECT_EQ(output.Text(), "");
}

// One bad script fed to CreateResourceDatabase in place of the bundled one, with a piece of text
// the error report must contain.
struct BROKEN_SCRIPT {
    const char* script;
    const char* reported;
};

// Makes gtest print the script text when it names a failing case.
void PrintTo(const BROKEN_SCRIPT& broken, std::ostream* out)
{
    *out << '"' << broken.script << '"';
}

class BrokenCreationScript : public ResourceDatabaseCreation, public testing::WithParamInterface<BROKEN_SCRIPT> {};

TEST_P(BrokenCreationScript, LeavesNoFileReportsTheErrorAndTheNextStartTriesAgain)
{
    CapturedDebugOutput output;
    // Called directly with the broken script. Only the lock file may remain, which shows that no
    // partial database is left under the real name.
    EXPECT_FALSE(CreateResourceDatabase(Database(), GetParam().script));
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"Resource.db.lock"});
    EXPECT_THAT(output.Text(), HasSubstr(Database() + " was not created: "));
    EXPECT_THAT(output.Text(), HasSubstr(GetParam().reported));

    // Start uses the bundled script, so a failed creation must not leave anything that blocks this
    // retry.
    Start();
    EXPECT_EQ(RawColumn(Database(), "SELECT NAME FROM KOLM_CLIENT;"), std::vector<std::string>{"admin"});
}

// The cases are a syntax error, a failure after a statement that succeeded, a script that runs but
// adds no admin row, and an empty script. The last two show that the creator checks KOLM_CLIENT
// after running the script.
INSTANTIATE_TEST_SUITE_P(Scripts, BrokenCreationScript,
    testing::Values(BROKEN_SCRIPT{"CREATE TABLE KOLM_CLIENT (OID VARCHAR;", "SQLITE_ERROR[1]: near \";\""},
        BROKEN_SCRIPT{"CREATE TABLE A (X); INSERT INTO B VALUES (1);", "SQLITE_ERROR[1]: no such table: B"},
        BROKEN_SCRIPT{"CREATE TABLE KOLM_CLIENT (OID VARCHAR, PASSWORD VARCHAR);", "the script made no administrator"},
        BROKEN_SCRIPT{"", "SQLITE_ERROR[1]: no such table: KOLM_CLIENT"}));

TEST_F(ResourceDatabaseCreation, AnExistingFileThatIsNoDatabaseIsReportedAndLeftAlone)
{
    WriteFileBytes(Database(), "this is not a database, but somebody's file");
    CapturedDebugOutput output;
    Start();
    // The foreign file must stay byte for byte as it was, and the error report names SQLite's code
    // and number.
    EXPECT_EQ(ReadFileBytes(Database()), "this is not a database, but somebody's file");
    EXPECT_THAT(output.Text(), HasSubstr(Database() + " cannot be opened: SQLITE_NOTADB[26]"));
}

TEST_F(ResourceDatabaseCreation, AnEmptyFileLeftByABrokenCreationIsCreatedAnew)
{
    // A zero-byte file counts as no database, so the start builds a new one in its place.
    WriteFileBytes(Database(), "");
    Start();
    EXPECT_EQ(FilesIn(folder), kCreatedFiles);
    EXPECT_EQ(RawColumn(Database(), "SELECT count(*) FROM KOLM_GROUP;"), std::vector<std::string>{"25"});
    EXPECT_EQ(RawColumn(Database(), "SELECT NAME FROM KOLM_CLIENT;"), std::vector<std::string>{"admin"});
}

// The file appears between the start's look and the creation's turn, as when another process made it.
TEST_F(ResourceDatabaseCreation, ADatabaseThatAnotherProcessCreatedMeanwhileIsNeverReplaced)
{
    std::string script;
    ASSERT_TRUE(LoadSqlResource(script));
    {
        // Makes a real database at the target path before CreateResourceDatabase runs. The exec
        // result is not checked; the bytes read below capture whatever was written.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(Database().c_str(), &other), SQLITE_OK);
        sqlite3_exec(other, "CREATE TABLE THEIRS (X); INSERT INTO THEIRS VALUES ('kept');", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    const std::string theirs = ReadFileBytes(Database());
    CapturedDebugOutput output;

    // An existing database counts as success, and the creator leaves it unchanged and reports
    // nothing.
    EXPECT_TRUE(CreateResourceDatabase(Database(), script));

    EXPECT_EQ(ReadFileBytes(Database()), theirs);
    EXPECT_EQ(FilesIn(folder), kCreatedFiles);
    EXPECT_EQ(output.Text(), "");
}

// A creator that died leaves its file and the journal of its transaction under the build name.
TEST_F(ResourceDatabaseCreation, ALeftoverOfAnInterruptedCreationIsReplaced)
{
    // Both leftovers use the build name. After the start only kCreatedFiles remain, so neither
    // leftover survives under its own name.
    WriteFileBytes(folder.File("Resource.db.new"), "half a database");
    WriteFileBytes(folder.File("Resource.db.new-journal"), "its journal");
    Start();
    EXPECT_EQ(FilesIn(folder), kCreatedFiles);
    EXPECT_EQ(RawColumn(Database(), "SELECT count(*) FROM KOLM_GROUP;"), std::vector<std::string>{"25"});
}

// One symbolic-link case for the parametrized test below.
struct LINKED_DATABASE {
    const char* name;
    // Where Resource.db points, in a folder of its own.
    const char* target;
    // The expected return of CreateResourceDatabase, and whether the target file exists
    // afterwards.
    bool created;
    // The text expected after " was not created: " when creation is refused.
    const char* reported;
};

void PrintTo(const LINKED_DATABASE& linked, std::ostream* out)
{
    *out << linked.name;
}

class LinkedResourceDatabase : public ResourceDatabaseCreation, public testing::WithParamInterface<LINKED_DATABASE> {};

// Resource.db is a symbolic link to a file that does not exist: the database is made there, or not at all and
// said so; the link stays a link.
TEST_P(LinkedResourceDatabase, IsCreatedWhereTheLinkPointsOrRefusedWithItsReason)
{
    std::string script;
    ASSERT_TRUE(LoadSqlResource(script));
    // A separate TempDir, so the link's target lies outside folder.
    TempDir elsewhere;
    const std::string target = elsewhere.File(GetParam().target);
    // create_symlink(target, link) makes a link whose target does not exist yet.
    std::filesystem::create_symlink(target, Database());
    CapturedDebugOutput output;

    EXPECT_EQ(CreateResourceDatabase(Database(), script), GetParam().created);

    // If the creator renamed a finished file onto Database(), the link itself would be replaced
    // and this check would fail.
    EXPECT_TRUE(std::filesystem::is_symlink(Database()));
    // exists follows the link, so this checks the target file.
    EXPECT_EQ(std::filesystem::exists(target), GetParam().created);
    if (GetParam().created) {
        EXPECT_EQ(RawColumn(Database(), "SELECT NAME FROM KOLM_CLIENT;"), std::vector<std::string>{"admin"});
        EXPECT_EQ(output.Text(), "");
    } else {
        EXPECT_THAT(output.Text(), HasSubstr(Database() + " was not created: " + GetParam().reported));
    }
}

// The name generator labels each generated case with its name field. The second case shows that
// the lock file goes beside the link's target: the work folder exists, but gone/ does not.
INSTANTIATE_TEST_SUITE_P(Links, LinkedResourceDatabase,
    testing::Values(LINKED_DATABASE{"ToAMissingFile", "kept.db", true, ""},
        LINKED_DATABASE{"IntoAMissingFolder", "gone/kept.db", false,
            "its lock file cannot be made: No such file or directory"}),
    [](const testing::TestParamInfo<LINKED_DATABASE>& info) { return std::string(info.param.name); });

// Resource.db is a folder, or a link to one: no database can take its name. The start says so and leaves no file
// beside the folder, neither where the work path is nor where the link points.
TEST(ResourceDatabaseInPlaceOfAFolder, IsRefusedWithItsReasonAndLeavesNoLockFile)
{
    // TempDirs declared inside the loop give each pass a fresh work folder and a fresh elsewhere
    // folder.
    for (const bool throughALink : {false, true}) {
        SCOPED_TRACE(throughALink ? "a link to a folder" : "a folder");
        TempDir work;
        TempDir elsewhere;
        const std::string database = work.File("Resource.db");
        // folder is where the real directory is made: the database path itself, or a path in
        // elsewhere that the link points to.
        const std::string folder = throughALink ? elsewhere.File("kept.db") : database;
        std::filesystem::create_directory(folder);
        if (throughALink)
            std::filesystem::create_symlink(folder, database);
        CapturedDebugOutput output;

        InitAppEnvironment(work.File("korvanel"), &PrepareResourceDatabase);

        EXPECT_THAT(output.Text(), HasSubstr(database + " was not created: its name is taken by a folder\n"));
        // Only the Resource.db entry remains in work and only kept.db in elsewhere, so no lock
        // file was made on either side.
        EXPECT_EQ(FilesIn(work), std::vector<std::string>{"Resource.db"});
        EXPECT_EQ(FilesIn(elsewhere), throughALink ? std::vector<std::string>{"kept.db"} : std::vector<std::string>{});
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

// What a process finds as soon as its own start-up preparation returns: 0 for the whole database and no
// debugger output, otherwise the first thing missing.
int PrepareAndLook(const std::string& folder)
{
    CapturedDebugOutput output;
    InitAppEnvironment(folder + "/korvanel", &PrepareResourceDatabase);
    const std::string db = folder + "/Resource.db";
    try {
        // A RawColumn result is a vector of strings, so counts are compared as text.
        if (RawColumn(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table';") != std::vector<std::string>{"39"})
            return 1;
        if (RawColumn(db, "SELECT count(*) FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.admin';")
                != std::vector<std::string>{"1"}
            || RawColumn(db, "SELECT count(*) FROM KOLM_GROUP;") != std::vector<std::string>{"25"}
            || RawColumn(db, "SELECT count(*) FROM MATRIX_SCRIPT;") != std::vector<std::string>{"25"})
            return 2;
    } catch (const std::exception&) {
        // Any exception from the raw reads, such as a file that cannot be read, becomes code 3.
        return 3;
    }
    // Output is checked last, so a database problem is reported by its more specific code.
    return output.Text().empty() ? 0 : 4;
}

// Four processes start at once in a folder without Resource.db, twenty times over.
TEST(ResourceDatabaseCreationAcrossProcesses, EveryProcessFindsTheWholeDatabaseAsSoonAsItsStartUpPrepared)
{
    constexpr int kProcesses = 4;
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        TempDir folder;
        // The children wait on the pipe until the parent closes it, so they start together.
        int gate[2];
        // gate[0] is the read end and gate[1] is the write end.
        ASSERT_EQ(pipe(gate), 0);
        std::vector<pid_t> children;
        for (int process = 0; process < kProcesses; ++process) {
            const pid_t child = fork();
            if (child == 0) {
                // The child must close its own copy of the write end. Otherwise its read would
                // never see end-of-file, because one write end would always stay open.
                close(gate[1]);
                char ignored;
                // read returns 0 once every write end is closed. It is retried only when a signal
                // interrupts it.
                while (read(gate[0], &ignored, 1) < 0 && errno == EINTR) {
                }
                // _exit ends the child without unwinding this test's objects, such as its copy of
                // folder, and without the test framework's exit handling.
                _exit(PrepareAndLook(folder.Path().string()));
            }
            children.push_back(child);
        }
        close(gate[0]);
        // Closing the last write end ends every child's read at once, so all four start preparing
        // together.
        close(gate[1]);
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status)) << "round " << round;
            EXPECT_EQ(WEXITSTATUS(status), 0) << "round " << round << " (1 tables, 2 seed rows, 3 unreadable, 4 output)";
        }
        // After every child has finished, the folder holds only the database and the lock,
        // whichever process built it.
        EXPECT_EQ(FilesIn(folder), kCreatedFiles) << "round " << round;
    }
}

} // namespace
