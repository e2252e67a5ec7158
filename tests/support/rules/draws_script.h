#pragma once
// Random sources for tests of plain rules: numbers fed in a set order, the
// number that makes a draw give a chosen value, and a fair source with a fixed
// seed. Nothing here touches a window, so rules tests may use it.
#include <cstddef>
#include <initializer_list>
#include <random>
#include <vector>

namespace testdraws {

// Feeds the given numbers in order, counting how many were taken; reading
// past the end throws, so a draw the test did not plan for shows.
struct Script {
    std::vector<double> values;
    std::size_t used = 0;
    double operator()() { return values.at(used++); }
};

// The number a draw below n needs to give k (the middle of k's share, safe
// from rounding at either edge).
inline double pick(int k, int n) { return (k + 0.5) / n; }

// The numbers that make successive draws below n give ks in order.
inline std::vector<double> picks(std::initializer_list<int> ks, int n)
{
    std::vector<double> out;
    out.reserve(ks.size());
    for (int k : ks)
        out.push_back(pick(k, n));
    return out;
}

// A fair source with a fixed seed, for runs over many games.
struct Fair {
    std::mt19937 engine{20240611};
    double operator()() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
};

} // namespace testdraws

// One script of draws after another.
inline std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
