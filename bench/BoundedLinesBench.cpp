// The tips file as a pipe that never ends and never breaks a line: the whole budget of the tip
// window (32767 tips of 2048 bytes) is read before the window can show.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/BoundedLines.h"

namespace {
void EndlessPipe(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("TIPOFDAY.TXT"));
    mkfifo(QFile::encodeName(pipe).constData(), 0600);
    for (auto _ : state) {
        QProcess writer;
        writer.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec cat /dev/zero > \"$0\""), pipe});
        writer.waitForStarted();
        QFile f(pipe);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(ReadBoundedText(f, 32767, 2048));
        f.close();
        writer.waitForFinished();
    }
}
BENCHMARK(EndlessPipe)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
