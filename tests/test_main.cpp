#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Application.h"
#include "framework/Random.h"

namespace {

// Every settings or about window that opens runs the update check. Point it at a loopback
// port that refuses at once (a socket bound and never listening, kept for the whole run), so
// that no test reaches the network or waits for a time-out; a test that wants a reply sets
// its own site.
void PointUpdateCheckAtRefusingPort() {
  setenv("no_proxy", "127.0.0.1,localhost", 1);
  setenv("NO_PROXY", "127.0.0.1,localhost", 1);
  const int bound = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 9;  // discard, should the bind fail
  if (bound >= 0 && bind(bound, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
      getsockname(bound, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  setenv("QUORVEL_SITE", ("http://127.0.0.1:" + std::to_string(port)).c_str(), 1);
}

// Each test is a run of the program of its own, as if it had the process to itself (ctest
// gives it one; a developer runs the whole binary, shuffled and repeated). It starts as program
// entry starts a run, with a generator seeded afresh; the fixture then makes the application
// object and the windows it needs. Once the fixture is gone, the run ends as program entry ends
// it: the open windows and the application object are released and every widget deleted. A
// window still on the screen after that outlived its test, and fails it.
class RunPerTest : public ::testing::EmptyTestEventListener {
 public:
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
    const QWidgetList left = QApplication::topLevelWidgets();
    if (left.isEmpty()) return;
    ADD_FAILURE() << left.size() << " window(s) outlived the test, the first titled \""
                  << left.front()->windowTitle().toStdString() << "\"";
    // Not to fail the tests after it as well. A menu goes with its window.
    std::vector<QPointer<QWidget>> widgets(left.begin(), left.end());
    for (const QPointer<QWidget>& widget : widgets) delete widget.data();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
