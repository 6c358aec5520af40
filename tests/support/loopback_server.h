#pragma once

// A web server on 127.0.0.1 with a port of its own, for the HTTP client and the update check.
// It takes one connection at a time, reads the request head, counts the request and keeps its
// first line, then hands the connection to the behaviour under test. (The test programs' main
// keeps proxies set in the environment away from loopback addresses.)

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// How a reply of the server begins.
struct ReplyHead {
  std::string status = "200 OK";
  bool withLength = true;             // a Content-Length line
  std::chrono::milliseconds delay{};  // before anything is sent
};

class LoopbackServer {
 public:
  using Behaviour = std::function<void(int client, const std::atomic<bool>& stop)>;

  // Upper bound on how long a behaviour of this header keeps a connection, so that a test can
  // never hang on one.
  static constexpr std::chrono::seconds kLongest{10};

  explicit LoopbackServer(Behaviour behaviour) : behaviour_(std::move(behaviour)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "the loopback server could not listen";
      return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }

  ~LoopbackServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }

  bool Listening() const { return port_ != 0; }
  int Port() const { return port_; }
  // The value of the site setting that names this server.
  std::string Site() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The address of its root page.
  std::string Url() const { return Site() + "/"; }
  int Requests() const { return requests_; }
  std::string LastRequestLine() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastRequestLine_;
  }

  static bool SendAll(int client, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += size_t(n);
    }
    return true;
  }

  // A reply of this head and body, then the connection is closed.
  static Behaviour Reply(std::string body, ReplyHead head = {}) {
    return [body = std::move(body), head = std::move(head)](int client, const std::atomic<bool>&) {
      std::this_thread::sleep_for(head.delay);
      std::string text = "HTTP/1.1 " + head.status + "\r\nConnection: close\r\n";
      if (head.withLength) text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
      SendAll(client, text + "\r\n" + body);
    };
  }

  // Reads the request and says nothing, for longer than any client waits.
  static Behaviour NeverAnswers() {
    return [](int, const std::atomic<bool>& stop) {
      const auto until = std::chrono::steady_clock::now() + kLongest;
      while (!stop && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
  }

 private:
  void Run() {
    while (!stop_) {
      pollfd poller{listener_, POLLIN, 0};
      if (poll(&poller, 1, 20) <= 0) continue;
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      ReadRequestHead(client);
      ++requests_;
      behaviour_(client, stop_);
      close(client);
    }
  }

  void ReadRequestHead(int client) {
    std::string head;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < until) {
      pollfd poller{client, POLLIN, 0};
      if (poll(&poller, 1, 20) <= 0) continue;
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      head.append(buffer, size_t(n));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    lastRequestLine_ = head.substr(0, head.find("\r\n"));
  }

  Behaviour behaviour_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  std::string lastRequestLine_;
  std::thread thread_;
};

// Sets an environment variable (or unsets it, for no value) for the life of the object.
class ScopedSetting {
 public:
  ScopedSetting(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedSetting() {
    if (hadOld_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};
