// Nanoseconds per key action over a long random key sequence.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "tests/support/key_press.h"

namespace {

class SilentSink : public quil::engine::MessageSink {
  public:
    void showMessage(std::string_view) override {}
};

std::vector<char> randomKeys(std::size_t count) {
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
            quil::support::pressKey(calculator, key);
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

}  // namespace

BENCHMARK_MAIN();
