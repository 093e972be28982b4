// The period series of the large project over all of its ten years, by day (3,653
// buckets) and by month, against the summaries of the same ten years, measured
// alternately in one run: each iteration computes the period summary as the summary
// page does (its product rows as texts and its footer), the group summary where the
// series holds the groups' rows, and then the series. Times are the thread's CPU
// time, as other processes share the machine; the counters are the medians over the
// iterations and their ratios:
//   summary_ms, series_ms, ratio         the series against the period summary
//   summaries_ms, ratio_summaries        the series with the groups' rows against the
//                                        period and the group summary together, whose
//                                        figures it holds per bucket
// The time column is the series' own.
#include "bench/project_generator.h"
#include "calc/group_summary.h"
#include "calc/period_series.h"
#include "calc/period_summary.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

namespace kontaro::bench {
namespace {

const numbers::NumberLocale kLocale{',', '.'};

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Work>
double SecondsOf(Work&& work)
{
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void SeriesAgainstSummaries(benchmark::State& state, calc::SeriesBucket bucket, calc::SeriesParts parts)
{
    const model::Project& project = TenYearProject();
    const model::DayNumber from = FirstStoredDay();
    const model::DayNumber to = LastStoredDay();
    const bool withGroups = parts == calc::SeriesParts::WithGroups;
    std::vector<double> summary;
    std::vector<double> summaries;
    std::vector<double> series;
    std::size_t buckets = 0;
    for (auto _ : state) {
        summary.push_back(SecondsOf([&] {
            const calc::SummaryResult result = calc::PeriodSummary(project, from, to, "large.kdt", kLocale);
            benchmark::DoNotOptimize(result.grid.rows.data());
        }));
        if (withGroups) {
            summaries.push_back(summary.back() + SecondsOf([&] {
                                    const calc::SummaryResult result =
                                        calc::GroupSummary(project, from, to, "large.kdt", kLocale);
                                    benchmark::DoNotOptimize(result.grid.rows.data());
                                }));
        }
        series.push_back(SecondsOf([&] {
            const calc::PeriodSeries result = calc::ComputePeriodSeries(project, from, to, bucket, parts);
            buckets = result.points.size();
            benchmark::DoNotOptimize(result.points.data());
        }));
        state.SetIterationTime(series.back());
    }
    const double seriesTime = Median(series);
    state.counters["buckets"] = static_cast<double>(buckets);
    state.counters["summary_ms"] = Median(summary) * 1e3;
    state.counters["series_ms"] = seriesTime * 1e3;
    state.counters["ratio"] = seriesTime / Median(summary);
    if (withGroups) {
        state.counters["summaries_ms"] = Median(summaries) * 1e3;
        state.counters["ratio_summaries"] = seriesTime / Median(summaries);
    }
}

void BM_SeriesTenYearsByDay(benchmark::State& state)
{
    SeriesAgainstSummaries(state, calc::SeriesBucket::Day, calc::SeriesParts::TotalsOnly);
}
BENCHMARK(BM_SeriesTenYearsByDay)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SeriesTenYearsByMonth(benchmark::State& state)
{
    SeriesAgainstSummaries(state, calc::SeriesBucket::Month, calc::SeriesParts::TotalsOnly);
}
BENCHMARK(BM_SeriesTenYearsByMonth)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SeriesWithGroupsTenYearsByDay(benchmark::State& state)
{
    SeriesAgainstSummaries(state, calc::SeriesBucket::Day, calc::SeriesParts::WithGroups);
}
BENCHMARK(BM_SeriesWithGroupsTenYearsByDay)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SeriesWithGroupsTenYearsByMonth(benchmark::State& state)
{
    SeriesAgainstSummaries(state, calc::SeriesBucket::Month, calc::SeriesParts::WithGroups);
}
BENCHMARK(BM_SeriesWithGroupsTenYearsByMonth)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kontaro::bench

BENCHMARK_MAIN();
