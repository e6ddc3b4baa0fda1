#include "ansi_codec.h"

#include <QString>
#include <benchmark/benchmark.h>

// Single-byte conversion runs on every field of the older generator's files.
static void BM_AnsiEncodeLine(benchmark::State &state)
{
    const QString line = QStringLiteral("\"NE\",\"202301\",\"Prefeitura Municipal de São João\",\"Aquisição de material\",1234.56");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ansi::encode(line));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnsiEncodeLine);
