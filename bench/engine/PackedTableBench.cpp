// Cell at the start, the middle and the end of a block, for each coding.
#include <benchmark/benchmark.h>

#include <random>

#include "PackedTable.h"
#include "PackedTableWriter.h"
#include "TempDir.h"

using namespace mondaro;
using Choice = PackedTableWriter::Choice;

namespace {

// Times reading a whole cell, list values included, from one table file whose six columns use
// different codings. The fixture fills the rows from a fixed seed, writes them with the writer and
// opens the result, once, at the first call to Shared. Each benchmark run then reads one cell over
// and over, chosen by its column and row-in-block arguments.
constexpr int kRows = 60000;
constexpr int kShift = 5;

struct Fixture {
    Fixture() {
        std::mt19937 random(7);
        std::vector<uint32_t> rising(kRows), small(kRows);
        std::vector<std::vector<uint32_t>> lists(kRows), labels(kRows);
        uint32_t running = 0;
        for (int r = 0; r < kRows; ++r) {
            // Steps of 1 to 40 keep the values strictly rising, and 60,000 steps reach at most
            // 2,400,000.
            rising[size_t(r)] = running += 1 + random() % 40;
            small[size_t(r)] = random() % 1000;
            for (uint32_t i = 0, n = 1 + random() % 4; i < n; ++i) {
                lists[size_t(r)].push_back(1 + random() % 60000);
                labels[size_t(r)].push_back(1 + random() % 16);
            }
        }
        PackedTableWriter writer(kShift);
        // The order of these calls gives the column numbers 1 to 6 used in the benchmark's
        // arguments.
        writer.AddColumn(PackedTableWriter::SingleValues(small, Choice::Fixed));
        writer.AddColumn(PackedTableWriter::SingleValues(rising, Choice::FixedDelta));
        writer.AddColumn(PackedTableWriter::Lists(lists, Choice::Pair));
        writer.AddColumn(PackedTableWriter::Lists(lists, Choice::Nibble));
        writer.AddColumn(PackedTableWriter::Lists(labels, Choice::Huffman));
        writer.AddColumn(PackedTableWriter::SingleValues(small, Choice::Nibble));
        std::string file = dir.File("bench.bin");
        writer.Write(file);
        table.Open(file);
    }
    TempDir dir;
    PackedTable table;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_Cell(benchmark::State& state) {
    PackedTable& table = Shared().table;
    int column = int(state.range(0));
    int offset = int(state.range(1));  // row within its block
    // Rows count from 1 in blocks of 32: offset 0 gives row 32001, offset 31 row 32032.
    int row = (1000 << kShift) + offset + 1;
    for (auto _ : state) {
        int v = table.Cell(column, row);
        while (v > 0)
            v = table.NextValue();
        benchmark::DoNotOptimize(v);
    }
}

// Columns: 1 fixed, 2 fixed+delta, 3 pair list, 4 nibble list, 5 huffman list, 6 nibble single.
BENCHMARK(BM_Cell)
    ->ArgNames({"column", "rowInBlock"})
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {0, 15, 31}});

}  // namespace
