#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "framework/Application.h"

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

}  // namespace

int main(int argc, char** argv) {
  // Tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  PointUpdateCheckAtRefusingPort();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // Open windows go while the Qt application still exists.
  RuntimePerformFinalizers();
  return result;
}
