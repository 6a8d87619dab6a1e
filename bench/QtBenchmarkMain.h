#pragma once
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

// The benchmarks' main: Qt headless, as `App` (QGuiApplication for picture work, QApplication
// where windows are built), then the benchmark's own set-up, then the runs.
template <typename App, typename SetUp>
int RunQtBenchmarks(int argc, char** argv, SetUp setUp) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

template <typename App>
int RunQtBenchmarks(int argc, char** argv) {
    return RunQtBenchmarks<App>(argc, argv, [] {});
}
