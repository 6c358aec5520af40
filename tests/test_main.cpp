#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/Application.h"
#include "framework/Browser.h"
#include "framework/Random.h"
#include "framework/Runtime.h"
#include "tools/offline_update_check.h"
#include "windows/UpdateCheck.h"

namespace {

// Each test is a run of the program of its own, as if it had the process to itself (ctest
// gives it one; a developer runs the whole binary, shuffled and repeated). It starts as program
// entry starts a run, with the generator seeded afresh; the fixture makes the application object
// and the windows it needs. Once the fixture is gone, the run ends as program entry ends it: the
// finalizers release the open windows and the application object, and every widget goes. What
// a test leaves behind fails it and is cleared: a window still on the screen, a seam still
// filled, a changed setting of the update check (the next test might reach the network).
class RunPerTest : public ::testing::EmptyTestEventListener {
 public:
  RunPerTest() {
    for (Setting& setting : settings_) setting.value = Read(setting.name);
  }

  void OnTestStart(const ::testing::TestInfo&) override {
    RuntimeInit(nullptr, nullptr, "", 0);
    SharedRandom() = Random();
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    RuntimePerformFinalizers();
    // A quit that no application loop took stays with Qt, and every event loop of a later
    // test would return at once: the application loop runs once, takes it and ends.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    if (SetShowURLHandler({})) ADD_FAILURE() << "the browser was left replaced";
    if (SetVersionRequest({})) ADD_FAILURE() << "the update check's request was left replaced";
    if (SetUnhandledExceptionReporter({}))
      ADD_FAILURE() << "the report of unhandled exceptions was left replaced";
    for (const Setting& setting : settings_) {
      if (Read(setting.name) == setting.value) continue;
      ADD_FAILURE() << setting.name << " was left changed";
      if (setting.value)
        setenv(setting.name, setting.value->c_str(), 1);
      else
        unsetenv(setting.name);
    }
    const QWidgetList left = QApplication::topLevelWidgets();
    if (left.isEmpty()) return;
    ADD_FAILURE() << left.size() << " window(s) outlived the test, the first titled \""
                  << left.front()->windowTitle().toStdString() << "\"";
    // Not to fail the tests after it as well. A menu goes with its window.
    std::vector<QPointer<QWidget>> widgets(left.begin(), left.end());
    for (const QPointer<QWidget>& widget : widgets) delete widget.data();
  }

 private:
  struct Setting {
    const char* name;
    std::optional<std::string> value;
  };
  static std::optional<std::string> Read(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  Setting settings_[2] = {{kSiteVariable, {}}, {kAccessKeyVariable, {}}};
};

// The offscreen platform's own screen, 800 x 800, is narrower than the panel, which would then
// scroll in every test. The tests see an ordinary desktop screen instead, where every window
// fits; a test of a window larger than its screen makes one larger than this. The file must
// last until the platform has read it.
void UseDesktopSizedScreen(QTemporaryFile& config) {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !config.open()) return;
  config.write(R"({"screens": [{"name": "Desktop", "width": 1400, "height": 800}]})");
  config.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
  // Tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryFile screenConfig;
  UseDesktopSizedScreen(screenConfig);
  PointUpdateCheckAtRefusingPort();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // After the result printer, so that the printer reports a failure found at the end.
  ::testing::UnitTest::GetInstance()->listeners().Append(new RunPerTest);
  const int result = RUN_ALL_TESTS();
  // Open windows go while the Qt application still exists.
  RuntimePerformFinalizers();
  return result;
}
