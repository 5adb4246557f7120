/*
 * Turns one row's medians into the tab-separated lines that PrintBenchLines writes, one per size.
 * For each size it looks up both sides' medians, takes the paired ratio or falls back to the ratio
 * of the medians, works out the project's growth, the baseline's growth and their quotient, then
 * picks a verdict of "ok", "short" or "error". The helpers in the anonymous namespace format
 * numbers, durations and the goal text, and do map lookups that give none for a size that was not
 * measured.
 */
#include "bench/support/BenchLines.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

// %.3g keeps three significant digits, so 0.71234 prints as "0.712" and 12345 as "1.23e+04"; 32
// characters hold any double in these formats.
std::string Number(double value, const char* format = "%.3g")
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// An unmeasured value becomes an empty field, so every line keeps the same number of columns.
std::string Optional(const std::optional<double>& value, const char* format = "%.3g")
{
    return value ? Number(*value, format) : std::string();
}

// A comma goes before each position where the count of digits left is a multiple of three: 1234567
// has 7 digits, so commas land before indexes 1 and 4, giving "1,234,567".
std::string GroupedDigits(int64_t value)
{
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Units are tried from the largest down and the first one reached is used: 2,500,000 ns is below
// 1e9 but reaches 1e6, so it prints "2.5 ms"; anything under 1000 stays in ns.
std::string Duration(double nanoseconds)
{
    static constexpr std::pair<double, const char*> kUnits[] = {{1e9, "s"}, {1e6, "ms"}, {1e3, "us"}};
    for (const auto& [scale, unit] : kUnits) {
        if (nanoseconds >= scale)
            return Number(nanoseconds / scale) + " " + unit;
    }
    return Number(nanoseconds) + " ns";
}

std::optional<double> Find(const std::map<int64_t, double>& medians, int64_t size)
{
    const auto found = medians.find(size);
    return found == medians.end() ? std::nullopt : std::optional<double>(found->second);
}

// Empty when the row sets neither goal; with minRatio 0.5 and maxGrowth 1.3 it reads ">= 0.5,
// growth <= 1.3x base".
std::string GoalText(const BENCH_ROW& row)
{
    std::string goal;
    if (row.minRatio > 0)
        goal = ">= " + Number(row.minRatio);
    if (row.maxGrowth > 0)
        goal += (goal.empty() ? "" : ", ") + std::string("growth <= ") + Number(row.maxGrowth) + "x base";
    return goal;
}

// One side's time at the size against the size it grows from; none when either was not measured.
std::optional<double> Growth(const std::map<int64_t, double>& medians, int64_t from, int64_t to)
{
    const std::optional<double> first = Find(medians, from);
    const std::optional<double> last = Find(medians, to);
    // A zero first time gives none instead of a division by zero.
    if (first && last && *first > 0)
        return *last / *first;
    return std::nullopt;
}

} // namespace

void PrintBenchLines(std::ostream& out, const BENCH_ROW& row, const BENCH_MEDIANS& medians)
{
    for (size_t index = 0; index < row.sizes.size(); ++index) {
        const int64_t size = row.sizes[index];
        const std::optional<double> project = Find(medians.project, size);
        const std::optional<double> baseline = Find(medians.baseline, size);
        // The paired ratio is preferred; the ratio of the medians is used only where a size has
        // none, and a zero project time leaves it none.
        std::optional<double> ratio = Find(medians.pairedRatio, size);
        if (!ratio && project && baseline && *project > 0)
            ratio = *baseline / *project;
        // Growth against the size before, or on the last size against the first; the growth goal is judged
        // against the baseline's own growth over the same sizes, since part of any growth is the work's own.
        const bool grows = index > 0 && (row.growthPerSize || index + 1 == row.sizes.size());
        std::optional<double> growth;
        std::optional<double> baselineGrowth;
        std::optional<double> relativeGrowth;
        if (grows) {
            // With the default sizes 1000 and 10000 and growthPerSize off, only index 1 grows,
            // measured from sizes[0]; with growthPerSize on, each size is measured from the one
            // just before it.
            const int64_t from = row.sizes[row.growthPerSize ? index - 1 : 0];
            growth = Growth(medians.project, from, size);
            baselineGrowth = Growth(medians.baseline, from, size);
            // Project growth 12 over baseline growth 10 gives 1.2, which stays within a maxGrowth
            // of 1.3.
            if (growth && baselineGrowth && *baselineGrowth > 0)
                relativeGrowth = *growth / *baselineGrowth;
        }

        std::string verdict = "ok";
        // Error takes precedence over short: a missing ratio, a missing growth where one is due,
        // or a missing relative growth under a growth goal all give "error", and the goals are
        // checked only once every needed number is present.
        if (!ratio || (grows && (!growth || (row.maxGrowth > 0 && !relativeGrowth))))
            verdict = "error";
        else if ((row.minRatio > 0 && *ratio < row.minRatio)
            || (row.maxGrowth > 0 && relativeGrowth && *relativeGrowth > row.maxGrowth))
            verdict = "short";

        // Times per item where the row asks for them; the growth always compares whole runs.
        const double perShown = row.perItem.empty() ? 1.0 : static_cast<double>(size);
        const std::string per = row.perItem.empty() ? "" : "/" + row.perItem;
        // With perItem "switch" at size 1000, a 2,000,000 ns run is shown as "2 us/switch"; a time
        // that is missing is shown as "-".
        const auto shown = [&](const std::optional<double>& time) {
            return time ? Duration(*time / perShown) + per : std::string("-");
        };
        // The raw times use six significant digits, so the scripts get more precision than the
        // rounded times shown further along the line.
        out << row.name << '\t' << size << '\t' << Optional(project, "%.6g") << '\t' << Optional(baseline, "%.6g") << '\t'
            << Optional(ratio) << '\t' << Optional(growth) << '\t' << GoalText(row) << '\t' << verdict << '\t'
            << GroupedDigits(size) << '\t' << shown(project) << '\t' << shown(baseline) << '\t'
            << Optional(baselineGrowth) << '\t' << Optional(relativeGrowth) << '\n';
    }
}
