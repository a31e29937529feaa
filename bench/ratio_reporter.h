/*
 * Collects CPU times while benchmarks report and prints the ratios once they have all finished,
 * because a benchmark and its baseline arrive in separate reports. A main hands its arguments to
 * the inline runner, which drives the reporter through the library.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Runs the benchmarks and then prints, for each benchmark "X" that has a partner
// "X_Baseline" in the same run, the ratio of their CPU times per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      // A later repetition overwrites an earlier one, so the last counts. The time is in the run's
      // own unit, so a benchmark and its baseline need the same unit for a true ratio.
      times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      units_[run.benchmark_name()] = benchmark::GetTimeUnitString(run.time_unit);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, time] : times_) {
      const std::string suffix = "_Baseline";
      if (name.size() > suffix.size() && name.ends_with(suffix)) continue;
      auto base = times_.find(name + suffix);
      if (base == times_.end() || base->second <= 0) continue;
      const char* unit = units_[name];
      std::printf("ratio %-48s %6.2fx  (%.1f %s vs %.1f %s)\n", name.c_str(), time / base->second, time, unit,
                  base->second, units_[base->first]);
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, const char*> units_;
};

inline int RunWithRatios(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
