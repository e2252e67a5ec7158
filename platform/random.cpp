/*
 * Keeps one process-wide random state behind a function-local static: a 64-bit Mersenne Twister
 * seeded from std::random_device, plus an injected sequence that, while non-empty, replaces the
 * engine in Rnd() and stops Randomize() from reseeding.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace {
struct RandomState {
    std::mt19937_64 engine{std::random_device{}()};
    std::vector<double> sequence;
    std::size_t next = 0;
};

RandomState& state()
{
    static RandomState s;
    return s;
}
} // namespace

void Random::Randomize()
{
    RandomState& s = state();
    if (!s.sequence.empty())
        return;
    s.engine.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                  ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Random::Rnd()
{
    RandomState& s = state();
    if (!s.sequence.empty()) {
        // The index wraps, so with {0.1, 0.5} the third call returns 0.1 again.
        const double v = s.sequence[s.next % s.sequence.size()];
        ++s.next;
        return v;
    }
    return std::generate_canonical<double, 53>(s.engine);
}

int Random::below(int n)
{
    if (n <= 0)
        return 0;
    const int r = static_cast<int>(n * Rnd());
    // An injected value of 1.0 or more would give n; it is held at n - 1.
    return r < n ? r : n - 1;
}

void Random::setSequence(std::vector<double> values)
{
    RandomState& s = state();
    s.sequence = std::move(values);
    s.next = 0;
}

void Random::clearSequence() { setSequence({}); }
