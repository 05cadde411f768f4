#pragma once
// What every benchmark program does around its measurements.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTemporaryDir>

// A benchmark that opens windows or saves settings does it as a user of its own: settings and
// documents go to a temporary folder, never the user's, and windows are drawn off screen unless
// a platform was asked for. Made before the application object, which reads these.
class usuario_de_bench {
  public:
    usuario_de_bench() {
        qputenv("XDG_CONFIG_HOME", casa_.filePath(QStringLiteral("config")).toUtf8());
        qputenv("HOME", casa_.path().toUtf8());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

  private:
    QTemporaryDir casa_;
};

// Runs the benchmarks the command line names (all of them by default).
inline int rodar_benchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
