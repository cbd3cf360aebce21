// The engine's entry, varic_expand, from an input buffer to an output
// buffer, for every derive on generated enums of 100 to 100,000 variants.
//
//     engine_bench [--once | --smoke] [Google Benchmark flags]
//
// Each benchmark reports `per_variant` (time per expansion over the variant
// count; `n` is nanoseconds), `peak_MiB` (the heap one expansion holds at its
// peak, its output buffer included) and `out_tokens` per variant. A summary at
// the end puts the per-variant time of each size side by side (the fastest
// repetition with --benchmark_repetitions), with its ratio at 100,000
// variants to that at 1,000. `--once` runs each benchmark for one
// iteration (for a profiler: callgrind counts instructions repeatably);
// `--smoke` runs each derive and shape once on the smallest size, which is
// what CI does.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "abi.h"
#include "enum_source.h"
#include "heap_counter.h"
#include "input_buffer.h"
#include "lib.h"

namespace varic::bench {
namespace {

constexpr std::size_t kSizes[] = {100, 1'000, 10'000, 100'000};

// The derives that take unit variants alone.
bool takes_unit_variants_only(std::string_view derive) { return derive == "VariantArray" || derive == "EnumTable"; }

const std::vector<std::uint8_t>& input_for(Shape shape, std::size_t variants) {
    static std::map<std::pair<Shape, std::size_t>, std::vector<std::uint8_t>> cache;
    auto [at, inserted] = cache.try_emplace({shape, variants});
    if (inserted) at->second = input_buffer(enum_tokens(shape, variants));
    return at->second;
}

struct Case {
    std::size_t derive;
    Shape shape;
    std::size_t variants;
};

void expansion(benchmark::State& state, Case c) {
    const std::vector<std::uint8_t>& input = input_for(c.shape, c.variants);
    const std::string_view derive = derive_entry(c.derive).name;

    // One expansion before the timed ones: its output is checked, and its
    // heap peak measured.
    OutputSummary summary;
    double peak = 0;
    {
        const HeapPeak heap;
        varic_bytes out{nullptr, 0};
        const int32_t status = varic_expand(derive.data(), derive.size(), input.data(), input.size(), &out);
        peak = static_cast<double>(heap.bytes() + out.len);
        if (status != VARIC_OK) {
            const std::string message(reinterpret_cast<const char*>(out.ptr), out.len);
            varic_free(out);
            state.SkipWithError(("the engine failed: " + message).c_str());
            return;
        }
        summary = summarize_output(out.ptr, out.len);
        varic_free(out);
        if (summary.refused) {
            state.SkipWithError(("the derive refused the input: " + summary.message).c_str());
            return;
        }
    }

    for (auto _ : state) {
        varic_bytes out{nullptr, 0};
        benchmark::DoNotOptimize(varic_expand(derive.data(), derive.size(), input.data(), input.size(), &out));
        varic_free(out);
    }

    const double variants = static_cast<double>(c.variants);
    state.counters["per_variant"] =
        benchmark::Counter(variants, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MiB"] = peak / (1024.0 * 1024.0);
    state.counters["out_tokens"] = static_cast<double>(summary.tokens) / variants;
}

// Collects the runs for the summary while the console shows them as usual.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            const std::size_t last = name.rfind('/');
            const auto per_variant = run.counters.find("per_variant");
            const auto peak = run.counters.find("peak_MiB");
            if (last == std::string::npos || per_variant == run.counters.end() || peak == run.counters.end()) continue;
            const std::size_t variants = std::stoul(name.substr(last + 1));
            // With --benchmark_repetitions, the fastest repetition: the others
            // lost time to whatever else ran on the machine.
            const Cell cell{per_variant->second.value * 1e9, peak->second.value};
            auto [at, fresh] = rows_[name.substr(0, last)].try_emplace(variants, cell);
            if (!fresh && cell.ns < at->second.ns) at->second = cell;
        }
    }

    void print_summary() const {
        if (rows_.empty()) return;
        std::printf("\nns per variant (and peak MiB at the largest size); linear = at 100000 / at 1000\n");
        std::printf("%-30s", "derive/shape");
        for (std::size_t size : kSizes) std::printf("%10zu", size);
        std::printf("%10s%10s\n", "linear", "peak MiB");
        for (const auto& [name, sizes] : rows_) {
            std::printf("%-30s", name.c_str());
            for (std::size_t size : kSizes) {
                const auto at = sizes.find(size);
                if (at == sizes.end())
                    std::printf("%10s", "-");
                else
                    std::printf("%10.1f", at->second.ns);
            }
            const auto small = sizes.find(1'000), large = sizes.find(100'000);
            if (small != sizes.end() && large != sizes.end())
                std::printf("%10.2f", large->second.ns / small->second.ns);
            else
                std::printf("%10s", "-");
            std::printf("%10.1f\n", sizes.rbegin()->second.peak);
        }
    }

private:
    struct Cell {
        double ns = 0;
        double peak = 0;
    };
    std::map<std::string, std::map<std::size_t, Cell>> rows_;
};

void register_benchmarks(bool once, bool smoke) {
    for (std::size_t derive = 0; derive < kDeriveCount; ++derive) {
        const std::string_view name = derive_entry(derive).name;
        for (Shape shape : {Shape::Unit, Shape::Mixed}) {
            if (shape == Shape::Mixed && takes_unit_variants_only(name)) continue;
            for (std::size_t variants : kSizes) {
                const std::string title =
                    std::string(name) + "/" + std::string(shape_name(shape)) + "/" + std::to_string(variants);
                auto* bench = benchmark::RegisterBenchmark(title.c_str(), expansion, Case{derive, shape, variants});
                bench->Unit(benchmark::kMicrosecond);
                if (once || smoke) bench->Iterations(1);
                if (smoke) break;
            }
        }
    }
}

}  // namespace
}  // namespace varic::bench

int main(int argc, char** argv) {
    // The debug print would write every output to standard output.
    unsetenv("VARIC_DEBUG");
    // The C library hands large blocks back to the kernel as soon as they
    // are freed, so every iteration on a large enum would fault its memory
    // in anew while a small one reuses the heap; inside rustc the allocator
    // keeps freed memory for reuse. Keep it here too, so that sizes compare
    // on the engine's work.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_TOP_PAD, 1 << 30);
    bool once = false, smoke = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--once") == 0)
            once = true;
        else if (i > 0 && std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    varic::bench::register_benchmarks(once, smoke);
    varic::bench::SummaryReporter reporter(isatty(STDOUT_FILENO) != 0);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_summary();
    benchmark::Shutdown();
    return 0;
}
