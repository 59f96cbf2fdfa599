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

// ratio, when given, is the figure the goal is checked against (scripts/bench.sh), else
// ours / reference.
inline void Report(const std::string& name, double ours, double reference, const std::string& unit,
                   double ratio = -1) {
  if (ratio < 0) {
    std::printf("RESULT\t%s\t%.3f\t%.3f\t%s\n", name.c_str(), ours, reference, unit.c_str());
  } else {
    std::printf("RESULT\t%s\t%.3f\t%.3f\t%s\t%.3f\n", name.c_str(), ours, reference, unit.c_str(),
                ratio);
  }
  std::fflush(stdout);
}

// Runs ours and reference in turn, pairs times, each returning its figure, and reports the
// medians and the median of the pairs' ratios. The two of a pair run back to back, so a slow
// spell of the shared machine weighs on both of them, and the ratio of each pair cancels it;
// which of the two runs first alternates, so that neither always runs on the other's heels.
template <typename Ours, typename Reference>
void Interleave(const std::string& name, int pairs, const std::string& unit, Ours ours,
                Reference reference) {
  std::vector<double> oursFigures;
  std::vector<double> referenceFigures;
  std::vector<double> ratios;
  for (int i = 0; i < pairs; ++i) {
    double our = 0;
    double their = 0;
    if (i % 2 == 0) {
      our = ours();
      their = reference();
    } else {
      their = reference();
      our = ours();
    }
    oursFigures.push_back(our);
    referenceFigures.push_back(their);
    ratios.push_back(their > 0 ? our / their : 0);
  }
  Report(name, Median(oursFigures), Median(referenceFigures), unit, Median(ratios));
}

}  // namespace bench
