/*
 * Writes a bench Resource.db as SQL, then starts the process's signal-path finder over it in the
 * same order the server chain uses, and tears it down again. Both the finder's resource store and
 * its host lookup point at this bench's own manager.
 */
#include "bench/app/walls/WallBenchFinder.h"

#include "core/options/ServerOptions.h"
#include "spath/SPathApi.h"
#include "spath/graph/SPathHostFunctions.h"
#include "spath/graph/SPathVistor.h"

#include <sstream>
#include <stdexcept>

namespace {

constexpr int kInputsPerCube = 4;
constexpr const char* kMatrix = "KOLM_MATRIX.bench";

// Set only while a CWallBenchFinder lives; outside that window, lookups return no record.
CZOLTResourceMgr* lookupManager = nullptr;

RESULT_STATUS LookUpInManager(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record)
{
    // detailed arrives as an int and becomes the manager's bool. A missing manager or missing
    // record yields a null record with code 0x2006; a found record yields code 0.
    record = lookupManager ? lookupManager->GetResource(type, oid, detailed != 0) : nullptr;
    return RESULT_STATUS(MODULE_SERVER, record ? 0 : 0x2006);
}

// A comma after every row but the first.
std::ostream& Row(std::ostream& sql, bool& first)
{
    // Writes the separator before the row, so the caller streams the row's values straight onto
    // the returned stream.
    sql << (first ? "\n    " : ",\n    ");
    first = false;
    return sql;
}

std::string InstallationSql(const std::vector<std::string>& signals, const std::vector<std::vector<std::string>>& walls,
                            int columns)
{
    std::ostringstream sql;
    bool first = true;
    sql << "INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, MODEL) VALUES";
    for (const std::string& signal : signals)
        Row(sql, first) << "('" << signal << "', '" << signal << "', 'HDMI', 'Cam')";
    sql << ";\nINSERT INTO KOLM_MATRIX (OID, NAME, MODEL, CTRLSTRING, GROUPID) VALUES ('" << kMatrix
        << "', 'Matrix', 'GenMatrix', '', 'KOLM_MATRIX.ROOT.ID');\n";
    std::ostringstream inputs, outputs, cubes, units;
    bool firstInput = true, firstOutput = true, firstCube = true, firstUnit = true;
    for (size_t signal = 0; signal < signals.size(); ++signal)
        Row(inputs, firstInput) << "('" << kMatrix << "', " << signal + 1 << ", '" << signals[signal]
                                << "', 'KOLM_SIGNAL', -1, 'HDMI')";
    // Matrix outputs are numbered across all walls in cell order: the k-th cube overall (0-based)
    // gets outputs 4k+1 to 4k+4, so the second cube gets 5 to 8.
    int matrixOutput = 0;
    for (size_t wall = 0; wall < walls.size(); ++wall) {
        for (size_t cell = 0; cell < walls[wall].size(); ++cell) {
            const std::string& cube = walls[wall][cell];
            // Cells run row by row; with 8 columns, cell 9 is x 1, y 1.
            const int x = static_cast<int>(cell) % columns;
            const int y = static_cast<int>(cell) / columns;
            Row(cubes, firstCube) << "('" << cube << "', '" << cube << "', 'QK7140', '', 1, 1, 1920, 1080, " << x
                                  << ", " << y << ", 'KOLM_UNIT.ROOT.ID')";
            Row(units, firstUnit) << "('KOLM_VWALL.w" << wall << "', '" << cube << "', " << x << ", " << y << ")";
            for (int input = 1; input <= kInputsPerCube; ++input) {
                ++matrixOutput;
                Row(outputs, firstOutput) << "('" << kMatrix << "', " << matrixOutput << ", 'HDMI', '', 'NORMAL')";
                Row(inputs, firstInput) << "('" << cube << "', " << input << ", '" << kMatrix << "', 'KOLM_MATRIX', "
                                        << matrixOutput << ", 'HDMI')";
                // Each cube input n gets signal channel 18 + n (19 to 22), fed from input n. It
                // also gets window channel n, which accepts any of the four signal channels.
                Row(outputs, firstOutput) << "('" << cube << "', " << 18 + input << ", 'HDMI', '" << input
                                          << "', 'Signal')";
                Row(outputs, firstOutput) << "('" << cube << "', " << input << ", 'HDMI', '19/20/21/22', 'Window')";
            }
        }
    }
    sql << "INSERT INTO INCHANNELPORT (OID, CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT) VALUES"
        << inputs.str() << ";\nINSERT INTO OUTCHANNELPORT (OID, CHANNEL, OUTPUT, AVAILABLEINPUT, CHANNEL_TYPE) VALUES"
        << outputs.str() << ";\nINSERT INTO KOLM_UNIT (OID, NAME, MODEL, CTRLSTRING, [ROW], [COLUMN], WIDTH, HEIGHT, "
        << "X, Y, GROUPID) VALUES" << cubes.str() << ";\nINSERT INTO KOLM_VWALL (OID, NAME, [ROW], [COLUMN], WIDTH, "
        << "HEIGHT, SYNC_X, SYNC_Y, GROUPID) VALUES";
    // A wall's row count is its cube count divided by columns, so 32 cubes over 8 columns give 4
    // rows; any remainder is dropped.
    for (size_t wall = 0; wall < walls.size(); ++wall)
        sql << (wall == 0 ? "\n    " : ",\n    ") << "('KOLM_VWALL.w" << wall << "', 'Wall " << wall << "', "
            << walls[wall].size() / static_cast<size_t>(columns) << ", " << columns
            << ", 1920, 1080, 255, 255, 'KOLM_VWALL.ROOT.ID')";
    sql << ";\nINSERT INTO VWALL_UNIT_INFO (OID, CUBE_ID, X, Y) VALUES" << units.str() << ";\n";
    return sql.str();
}

} // namespace

CWallBenchFinder::CWallBenchFinder(const std::vector<std::string>& signals,
                                   const std::vector<std::vector<std::string>>& cubes, int columns)
{
    RawExec(database_.Raw(), "BEGIN;" + InstallationSql(signals, cubes, columns) + "COMMIT;");
    RegisterServerOptions();
    lookupManager = &manager_;
    SetSPathResourceStore(&store_);
    SetSPathHostFunctions({nullptr, &LookUpInManager});
    // The finder starts before the manager so that its observers are already registered when the
    // manager's Init announces the stored rows.
    if (CSPathFinder::GetInstance().Init().Failed())
        throw std::runtime_error("the finder did not start");
    if (manager_.Init().Failed())
        throw std::runtime_error("the resource manager did not start");
}

CWallBenchFinder::~CWallBenchFinder()
{
    CSPathFinder& finder = CSPathFinder::GetInstance();
    finder.Uninit();
    // Cleared here, together with the rule registry and the visitor's device tree, so a later Init
    // in the same process starts from nothing.
    finder.initialised = false;
    finder.ruleRegistry.clear();
    CSPathVistor& visitor = CSPathVistor::GetInstance();
    visitor.rootDevice.reset();
    visitor.deviceRules.clear();
    SetSPathHostFunctions({});
    SetSPathResourceStore(nullptr);
    UnregisterServerOptions();
    manager_.UnloadProviders();
    // Nulled last, after the manager has unloaded its providers.
    lookupManager = nullptr;
}
