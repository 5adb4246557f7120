// A 15 x 15 wall with its windows painted by the canvas and its wall windows, against the same cells and window
// rectangles filled with plain QPainter calls into an image of the same size.
#include "bench/gui/shell/BenchApplication.h"
#include "bench/support/BenchRow.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/WindowMessages.h"
#include "wall/windows/WindowMessages.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kCubes = 15;
constexpr int kUnit = 100;
// Pixel size of the canvas widget. PaintRaw draws into an image of the same size and takes its
// cell size from the height: 900 / 15 = 60 pixels.
constexpr int kCanvasWidth = 1500;
constexpr int kCanvasHeight = 900;

// Its sizes agree with WindowRect, which places windows in the same 100-unit cubes. Its oid is the
// one that SelectWall and every open message name.
std::shared_ptr<WALL_RESOURCE> BenchWall()
{
    auto wall = std::make_shared<WALL_RESOURCE>();
    wall->oid = "BENCH.WALL";
    wall->row = wall->column = kCubes;
    wall->unitwidth = wall->unitheight = kUnit;
    wall->wallwidth = wall->wallheight = kCubes * kUnit;
    return wall;
}

// The one wall the canvas binds; the window operations are not called while painting, and answer as the walls do.
class CBenchWalls : public IWallOperations {
public:
    // Answers every wall id with the same wall, whatever id is asked.
    std::shared_ptr<WALL_RESOURCE> GetWallResource(const std::string&) override { return wall; }
    RESULT_STATUS OpenWallWindows(const std::string&, const INNER_ONLINE_USER_RESOURCE&,
        std::list<INNER_CREATE_WND_PARAM>&, WND_STATUSTREE_LIST&) override
    {
        // Each window operation returns a status with code 0 and leaves its output arguments
        // untouched.
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS OpenWallWindowsLocal(const std::string&, std::list<WND_SOURCE_PARAM>&, WND_STATUSTREE_LIST&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS MoveWallWindows(WND_STATUSTREE_LIST&, const std::string&, std::list<WND_MOVE_PARAM>&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS CloseWallWindows(const std::set<std::string>&, const std::set<std::string>&, const std::string&,
        std::set<int>&, WND_STATUSTREE_LIST&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS LockWindows(const std::string&, const std::function<void(const WINDOW_REF_LIST&)>&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    // Returns false without running the callback.
    bool RunUnderWallLock(const std::string&, const std::function<void()>&) override { return false; }
    std::string ExplainNoRoad(const std::string&, const ZOLT_RESOURCE&, const WND_RECT&, int) override { return {}; }

    // Built once per instance, so every call of GetWallResource shares one wall object.
    std::shared_ptr<WALL_RESOURCE> wall = BenchWall();
};

// Window i: one or two cubes wide and high, spread over the wall.
WND_RECT WindowRect(int64_t index)
{
    // Wraps after 225 windows, and odd indices get a 2 x 2 window. Index 17 gives cube 17 and span
    // 2, so the rect is left 200, top 100, 200 x 200.
    const int cube = static_cast<int>(index % (kCubes * kCubes));
    const int span = 1 + static_cast<int>(index % 2);
    return {(cube % kCubes) * kUnit, (cube / kCubes) * kUnit, span * kUnit, span * kUnit};
}

void PaintCanvas(benchmark::State& state)
{
    EnsureApplication();
    // Installed before the canvas is built and its wall is selected.
    GuiSeams().walls = std::make_shared<CBenchWalls>();
    CKOLMView canvas;
    canvas.resize(kCanvasWidth, kCanvasHeight);
    canvas.SelectWall("BENCH.WALL");
    // Window ids run from 0 to n-1 and types cycle through 1 to 7, with one message per window.
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto message = std::make_unique<MSG_OPEN_WND>();
        message->wallid = "BENCH.WALL";
        message->window = std::make_shared<ZOLT_WINDOW>();
        message->window->id = static_cast<int>(i);
        message->window->type = 1 + static_cast<int>(i % 7);
        message->window->wndrect = WindowRect(i);
        // Posted as the main frame posts the walls' messages: as broadcast messages.
        std::unique_ptr<VMSG> posted = std::move(message);
        PostMessageRetry(&canvas, WM_WND_OPENED, posted);
    }
    // Delivers the posted messages now, so every window is on the canvas before the count check
    // and before the timed loop.
    QCoreApplication::sendPostedEvents(&canvas);
    // Once SkipWithError is set, the timed loop below runs no iterations.
    if (canvas.Windows().size() != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the canvas did not take every window");
    // Each iteration renders the whole widget into a new pixmap.
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.grab());
}

void PaintRaw(benchmark::State& state)
{
    EnsureApplication();
    const int cell = kCanvasHeight / kCubes;
    // Allocated once. Each iteration repaints all of it, starting from the background fill, so
    // earlier passes leave nothing behind.
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // One painter per iteration, ended before the bits are read.
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(245, 246, 247));
        for (int row = 0; row < kCubes; ++row) {
            for (int column = 0; column < kCubes; ++column) {
                const QRect box(column * cell, row * cell, cell, cell);
                // A checkerboard: cells whose row and column share parity are light grey.
                painter.fillRect(box, (row % 2) == (column % 2) ? QColor(192, 192, 192) : QColor(128, 128, 128));
                // Zero-padded labels: row 0, column 4 gives 01-05.
                painter.drawText(box, Qt::AlignCenter, QString::asprintf("%.2d-%.2d", row + 1, column + 1));
            }
        }
        for (int64_t i = 0; i < state.range(0); ++i) {
            const WND_RECT rect = WindowRect(i);
            // Converts wall units to pixels, multiplying before dividing by 100. Window 17's
            // 200,100,200,200 becomes 120,60,120,120.
            const QRect box(rect.left * cell / kUnit, rect.top * cell / kUnit, rect.width * cell / kUnit,
                rect.height * cell / kUnit);
            // The top 20 pixels form a title strip. For a 120-pixel box, the next line fills the
            // remaining 100.
            painter.fillRect(box.adjusted(0, 0, 0, 20 - box.height()), QColor(190, 228, 252));
            painter.fillRect(box.adjusted(0, 20, 0, 0), QColor(100, 149, 237));
            painter.drawRect(box);
        }
        painter.end();
        // Keeps the painting from being optimised away.
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

// Pairs the canvas paint with the raw paint. Both take their window count from state.range(0).
KORVANEL_BENCH_ROW({.name = "wall canvas paint 15x15", .project = PaintCanvas, .baseline = PaintRaw,
    .sizes = {50, 200}, .minRatio = 0.1});
