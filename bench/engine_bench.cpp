// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Nanoseconds per key action over a long random key sequence, and per digit key on an entry
// that is already long.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "tests/harness/key_press.h"

namespace {

class SilentSink : public quil::engine::MessageSink {
  public:
    void showMessage(const quil::runtime::TranslatableText&) override {}
};

// The fixed seed gives the same keys in each run with the same standard library, so timings can be
// compared. uniform_int_distribution may map the generator differently in another library.
std::vector<char> randomKeys(std::size_t count) {
    // Each character counts once, so a digit is picked 10 times in 18. The distribution includes
    // both its bounds, hence size() - 1 below.
    static const std::string kKeys = "0123456789,<C/*-+=";
    std::mt19937 generator(20261222);
    std::uniform_int_distribution<std::size_t> pick(0, kKeys.size() - 1);
    std::vector<char> keys(count);
    for (char& key : keys) {
        key = kKeys[pick(generator)];
    }
    return keys;
}

void BM_RandomKeyActions(benchmark::State& state) {
    const std::vector<char> keys = randomKeys(100000);
    SilentSink sink;
    for (auto _ : state) {
        quil::engine::Calculator calculator(state.range(0) == 0 ? "." : ",", sink);
        for (const char key : keys) {
            quil::harness::pressKey(calculator, key);
        }
        benchmark::DoNotOptimize(calculator.state().displayText.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
    state.counters["ns_per_action"] = benchmark::Counter(
        static_cast<double>(state.iterations() * keys.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_RandomKeyActions)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("comma_locale")
    ->Unit(benchmark::kMillisecond);

// One digit key on an entry of state.range(0) digits. A backspace after each key, outside the
// measured time, keeps the entry at its length.
void BM_DigitOnLongEntry(benchmark::State& state) {
    SilentSink sink;
    quil::engine::Calculator calculator(",", sink);
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        quil::harness::pressKey(calculator, '7');
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        calculator.digit("5");
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(calculator.state().displayText.data());
        calculator.backspace();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["ns_per_digit"] = benchmark::Counter(
        static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_DigitOnLongEntry)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(30000)
    ->ArgName("digits")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
