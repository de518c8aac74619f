#include <benchmark/benchmark.h>

#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas.h"
#include "engine/utf8.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "playtest/playtest.h"
#include "shell/caption.h"
#include "shell/texts.h"

namespace ossuvel {
namespace {

constexpr int line_length = 30;

// Argument 0 stands for every text of the English tables; any other number for a word of that many letters.
std::vector<std::string> texts_of(std::int64_t letters) {
    if (letters > 0) return {std::string(static_cast<std::size_t>(letters), 'w')};
    const DiskStorage data(find_data_folder());
    std::vector<std::string> texts;
    for (const TextTable& table : all_text_tables())
        for (const auto& row : csv_load(data.read(table.path(Language::en)).value_or("")))
            std::ranges::copy(row, std::back_inserter(texts));
    return texts;
}

void count_characters(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t bytes = 0;
    for (const std::string& text : texts) bytes += text.size();
    state.SetLabel(fmt::format("{} texts, {} bytes", texts.size(), bytes));
    state.counters["bytes"] = {static_cast<double>(bytes), benchmark::Counter::kIsIterationInvariantRate};
}

// The least that laying out must do: decoding the text.
void text_decoded(benchmark::State& state) {
    const std::vector<std::string> texts = texts_of(state.range(0));
    for (auto _ : state)
        for (const std::string& text : texts) benchmark::DoNotOptimize(decode_utf8(text));
    count_characters(state, texts);
}
BENCHMARK(text_decoded)->Arg(0)->Arg(20'000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void text_laid_out(benchmark::State& state) {
    const std::vector<std::string> texts = texts_of(state.range(0));
    for (auto _ : state)
        for (const std::string& text : texts) benchmark::DoNotOptimize(lay_out(text, line_length));
    count_characters(state, texts);
}
BENCHMARK(text_laid_out)->Arg(0)->Arg(20'000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// A caption as a screen keeps it: given its grid and its text in every frame, and drawn. For argument 0, the
// longest English text.
void caption_drawn(benchmark::State& state) {
    std::vector<std::string> texts = texts_of(state.range(0));
    const std::string text = *std::ranges::max_element(texts, {}, &std::string::size);
    const Playtest game;
    Caption caption;
    Canvas canvas;
    for (auto _ : state) {
        caption.set_grid(grids::small.wrapped_at(line_length));
        caption.set(text);
        canvas.clear();
        caption.draw(canvas, {0, 0});
    }
    count_characters(state, {text});
}
BENCHMARK(caption_drawn)->Arg(0)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ossuvel
