// What every benchmark program shares: the median of a set of figures and the one line a
// figure pair is reported in, "RESULT<TAB>name<TAB>ours<TAB>reference<TAB>unit", which
// scripts/bench.sh turns into the table with the ratio and the goal.
#pragma once

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> figures) {
  if (figures.empty()) throw std::runtime_error("no figures to take the median of");
  std::sort(figures.begin(), figures.end());
  const size_t middle = figures.size() / 2;
  return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

inline void Report(const std::string& name, double ours, double reference,
                   const std::string& unit) {
  std::printf("RESULT\t%s\t%.3f\t%.3f\t%s\n", name.c_str(), ours, reference, unit.c_str());
  std::fflush(stdout);
}

// Runs ours and reference in turn, ours first, pairs times, each returning its figure;
// reports the medians.
template <typename Ours, typename Reference>
void Interleave(const std::string& name, int pairs, const std::string& unit, Ours ours,
                Reference reference) {
  std::vector<double> oursFigures;
  std::vector<double> referenceFigures;
  for (int i = 0; i < pairs; ++i) {
    oursFigures.push_back(ours());
    referenceFigures.push_back(reference());
  }
  Report(name, Median(oursFigures), Median(referenceFigures), unit);
}

}  // namespace bench
