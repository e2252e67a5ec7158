#pragma once
// The one random source. Randomize() seeds it from the clock before a series
// of draws; Rnd() is uniform in [0, 1). Tests inject a fixed sequence.
#include <vector>

class Random {
public:
    static void Randomize();
    static double Rnd();
    // A whole number from 0 to n - 1: the integer part of n x Rnd().
    static int below(int n);

    // Tests: Rnd() returns these values in order, cycling; Randomize() keeps them.
    static void setSequence(std::vector<double> values);
    static void clearSequence();
};
