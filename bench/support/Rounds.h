#pragma once
// Timing helpers shared by the benchmarks: a program's cost is only comparable with its baseline's when
// both are measured under the same load, so they are taken in alternating rounds and judged per round.

#include <algorithm>
#include <vector>

namespace bench {

/// The middle value (the mean of the two middle ones for an even count); 0 for none.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

/// What interleave() measured: each kind's value per round, and their ratio per round.
struct Rounds
{
    std::vector<double> program;
    std::vector<double> baseline;
    std::vector<double> ratio; ///< program ÷ baseline of the same round

    double programMedian() const { return median(program); }
    double baselineMedian() const { return median(baseline); }
    /// The figure to report: a neighbour's burst spoils a round or two, not the median of the rounds.
    double ratioMedian() const { return median(ratio); }
};

/**
 * Runs @p program and @p baseline (each returns what it measured, e.g. milliseconds) once each in
 * @p count rounds, the one before the other in turns (so that neither is always the one after a pause).
 */
template<typename Program, typename Baseline> Rounds interleave(int count, Program program, Baseline baseline)
{
    Rounds rounds;
    for (int round = 0; round < count; ++round) {
        double a = 0;
        double b = 0;
        if (round % 2 == 0) {
            a = program();
            b = baseline();
        } else {
            b = baseline();
            a = program();
        }
        rounds.program.push_back(a);
        rounds.baseline.push_back(b);
        rounds.ratio.push_back(b > 0 ? a / b : 0);
    }
    return rounds;
}

} // namespace bench
