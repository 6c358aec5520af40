#pragma once

// The start and the end that every benchmark program shares.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/Startup.h"
#include "framework/Application.h"
#include "main_window/MainWindow.h"
#include "tools/offline_update_check.h"

// A benchmark program's main: Qt's application of kind App (text and pictures need one, not a
// display: the platform is the offscreen one unless the caller chose another), then `setUp`,
// which registers benchmarks or opens windows and says whether they can run, then the
// benchmarks the command line names, then `tearDown` while the application still exists.
// Returns 1 when the benchmarks could not run or an argument was not understood.
template <class App = QGuiApplication>
int BenchmarkMain(int argc, char** argv, const std::function<bool()>& setUp = {},
                  const std::function<void()>& tearDown = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  bool ran = !setUp || setUp();
  if (ran) {
    benchmark::Initialize(&argc, argv);
    ran = !benchmark::ReportUnrecognizedArguments(argc, argv);
    if (ran) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  if (tearDown) tearDown();
  return ran ? 0 : 1;
}

// For benchmarks that draw on the panel: while they run, `window` holds the main window as
// start-up leaves it, its tick stopped, shown by the platform (a refresh paints nothing
// before). The update check is pointed at a refusing loopback port. `setUp` runs once the
// window is shown.
inline int PanelBenchmarkMain(int argc, char** argv, std::shared_ptr<MainWindow>& window,
                              const std::function<void()>& setUp = {}) {
  PointUpdateCheckAtRefusingPort();
  return BenchmarkMain<QApplication>(
      argc, argv,
      [&] {
        RuntimePerformInitializers();
        CreateApplicationObject();
        window = MainWindowInstance();
        window->UpdateTimer()->SetEnabled(false);
        QWindow* shown = window->TopWidget()->windowHandle();
        for (int i = 0; i < 1000 && !shown->isExposed(); ++i)
          QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!shown->isExposed()) return false;
        if (setUp) setUp();
        return true;
      },
      [&] {
        window.reset();
        RuntimePerformFinalizers();
      });
}
