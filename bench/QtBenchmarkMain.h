#pragma once
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

// The benchmarks' main: Qt headless, as `App` (QGuiApplication for picture work, QApplication
// where windows are built), then the benchmark's own set-up, then the runs; tearDown drops what
// the runs built (windows above all) while the application object still exists.
template <typename App, typename SetUp, typename TearDown>
int RunQtBenchmarks(int argc, char** argv, SetUp setUp, TearDown tearDown) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tearDown();
    return 0;
}

template <typename App, typename SetUp>
int RunQtBenchmarks(int argc, char** argv, SetUp setUp) {
    return RunQtBenchmarks<App>(argc, argv, setUp, [] {});
}

template <typename App>
int RunQtBenchmarks(int argc, char** argv) {
    return RunQtBenchmarks<App>(argc, argv, [] {});
}
