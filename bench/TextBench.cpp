// Laying out a label of about 40 characters in the scripts that cost the most.
#include <benchmark/benchmark.h>

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace {

// One label per iteration, in turn Arabic, Thai and Japanese: the mean of the three.
void BM_TextLayout(benchmark::State& state) {
    struct Label {
        const char* language;
        const char* text;
    };
    const Label labels[] = {
        {"Arabic", "صِل كل المحطات قبل نفاد الوقت في المستوى 12"},
        {"Thai", "เชื่อมต่อทุกสถานีก่อนหมดเวลาในด่านที่ 12"},
        {"Japanese",
         "時間切れになる前にすべての駅をつなごう。レベル12で新しい路線が待っています！"},
    };
    engine::TextStyle styles[3];
    for (int i = 0; i < 3; ++i) {
        styles[i].Fonts = engine::Fonts::For(labels[i].language, engine::FontWeight::Regular);
        styles[i].Size = 32;
        styles[i].MinSize = 16;
    }
    engine::TextLayout layout;
    int i = 0;
    for (auto _ : state) {
        layout.Build(labels[i].text, styles[i], {400, 100});
        benchmark::DoNotOptimize(layout.Glyphs().data());
        i = (i + 1) % 3;
    }
}
BENCHMARK(BM_TextLayout)->Name("text_layout")->Unit(benchmark::kMicrosecond);

}  // namespace
