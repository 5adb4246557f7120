// A signal list filled with a group's signals and sorted by name, against a plain QListWidget filled from the
// same records after a stable sort with Qt's numeric collation.
#include "bench/gui/shell/BenchApplication.h"
#include "bench/support/BenchRow.h"
#include "bench/support/SampleSignals.h"
#include "gui/shell/views/KOLMResourceListView.h"

#include <QApplication>
#include <QCollator>
#include <QListWidget>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The sample signals in an order that the sort has to work on; the same count gives the same order.
ZOLT_RESOURCE_LIST ShuffledSignals(int64_t count)
{
    const std::list<ZOLT_RESOURCE_PTR> samples = SampleSignals(count);
    std::vector<ZOLT_RESOURCE_PTR> records(samples.begin(), samples.end());
    std::shuffle(records.begin(), records.end(), std::mt19937(7));
    return ZOLT_RESOURCE_LIST(records.begin(), records.end());
}

QStringList ShownNames(const QListWidget& list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->text();
    return names;
}

void FillAndSort(benchmark::State& state)
{
    EnsureApplication();
    const ZOLT_RESOURCE_LIST records = ShuffledSignals(state.range(0));
    CKOLMResourceListView list;
    for (auto _ : state) {
        list.SetItems(records);
        benchmark::DoNotOptimize(list.count());
    }
}

// The records sorted by name in natural order, any case, then one item per record.
void FillRaw(QListWidget& list, const ZOLT_RESOURCE_LIST& records, const QCollator& collator)
{
    std::vector<std::pair<QString, ZOLT_RESOURCE_PTR>> items;
    items.reserve(records.size());
    for (const ZOLT_RESOURCE_PTR& record : records)
        items.emplace_back(QString::fromStdString(record->name), record);
    std::stable_sort(items.begin(), items.end(),
        [&collator](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    list.clear();
    for (const auto& item : items)
        list.addItem(item.first);
}

void FillAndSortBaseline(benchmark::State& state)
{
    EnsureApplication();
    const ZOLT_RESOURCE_LIST records = ShuffledSignals(state.range(0));
    // The C locale's collation knows no numbers.
    QCollator collator(QLocale(QLocale::English));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QListWidget list;
    CKOLMResourceListView check;
    check.SetItems(records);
    FillRaw(list, records, collator);
    if (ShownNames(list) != ShownNames(check))
        state.SkipWithError("the raw list is not in the view's order");
    for (auto _ : state) {
        FillRaw(list, records, collator);
        benchmark::DoNotOptimize(list.count());
    }
}

} // namespace

KORVANEL_BENCH_ROW({.name = "signal list fill and sort", .project = FillAndSort, .baseline = FillAndSortBaseline,
    .minRatio = 0.5, .maxGrowth = 1.3});
