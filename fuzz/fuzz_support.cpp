#include "fuzz/fuzz_support.h"

#include <QApplication>
#include <QLoggingCategory>

namespace fuzz {

void StartQt() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's warnings about odd geometry and its notes on damaged PNG files are expected here and
  // would drown the fuzzer's report.
  QLoggingCategory::setFilterRules("*.info=false\n*.warning=false");
  static int argc = 1;
  static char name[] = "quorvel_fuzz";
  static char* argv[] = {name, nullptr};
  // Lives for the whole process: libFuzzer never returns to a place where it could go.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

}  // namespace fuzz
