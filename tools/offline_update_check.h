#pragma once

// For the test programs, the benchmarks and the tools: every settings or about window that opens
// runs the update check. Pointing it at a loopback port that refuses at once (a socket bound and
// never listening, kept open for the rest of the run so that nobody else gets the port) means
// no run reaches the network or waits for a time-out. A caller that wants a reply sets its own
// site afterwards.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <string>

#include "windows/UpdateCheck.h"

inline void PointUpdateCheckAtRefusingPort() {
  setenv("no_proxy", "127.0.0.1,localhost", 1);
  setenv("NO_PROXY", "127.0.0.1,localhost", 1);
  const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 9;  // discard, should the bind fail
  if (bound >= 0 && bind(bound, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
      getsockname(bound, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  setenv(kSiteVariable, ("http://127.0.0.1:" + std::to_string(port)).c_str(), 1);
}
