#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "framework/Exceptions.h"
#include "framework/Http.h"
#include "tests/support/loopback_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Sends the head at once, then one byte every 100 ms for as long as the client listens.
LoopbackServer::Behaviour Drips() {
  return [](int client, const std::atomic<bool>& stop) {
    if (!LoopbackServer::SendAll(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) return;
    const auto until = Clock::now() + LoopbackServer::kLongest;
    while (!stop && Clock::now() < until && LoopbackServer::SendAll(client, "x")) {
      std::this_thread::sleep_for(100ms);
    }
  };
}

struct ReplyCase {
  const char* name;
  std::string body;
  bool withLength;
  std::string status;
};

TEST(SendSyncTest, ReturnsTheBodyAsItArrived) {
  const std::string record = "Quorvel*Generator*3.0.2";
  const std::string binary("a\0b\r\n\xff", 6);
  const std::string atCap(URLConnection::kMaxBodyBytes, 'z');
  const ReplyCase cases[] = {
      {"version record", record, true, "200 OK"},
      {"no declared length", record, false, "200 OK"},
      {"untrimmed", "  " + record + "\r\n", true, "200 OK"},
      {"empty", "", true, "200 OK"},
      {"empty without length", "", false, "200 OK"},
      {"binary", binary, true, "200 OK"},
      {"error page (status is not examined)", "Not here", true, "404 Not Found"},
      {"exactly at the cap", atCap, true, "200 OK"},
      {"exactly at the cap without length", atCap, false, "200 OK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(
        LoopbackServer::Reply(c.body, {.status = c.status, .withLength = c.withLength}));
    URLConnection connection;
    EXPECT_EQ(connection.SendSync("GET", server.Url(), 5), c.body);
  }
}

TEST(SendSyncTest, OversizedReplyFails) {
  const std::string tooLarge(URLConnection::kMaxBodyBytes + 1, 'z');
  const std::string muchTooLarge(16 * URLConnection::kMaxBodyBytes, 'z');
  for (const auto& [body, withLength] :
       {std::pair{tooLarge, true}, std::pair{tooLarge, false}, std::pair{muchTooLarge, false}}) {
    SCOPED_TRACE(testing::Message()
                 << body.size() << (withLength ? " with" : " without") << " a declared length");
    LoopbackServer server(LoopbackServer::Reply(body, {.withLength = withLength}));
    try {
      URLConnection().SendSync("GET", server.Url(), 5);
      ADD_FAILURE() << "no exception";
    } catch (const NetworkException& e) {
      EXPECT_NE(e.Message().find("larger"), std::string::npos) << e.Message();
    }
  }
}

TEST(SendSyncTest, RefusedConnectionFails) {
  // A port that was just free and has nobody listening.
  int port = 0;
  {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port = ntohs(address.sin_port);
    close(probe);
  }
  EXPECT_THROW(URLConnection().SendSync("GET", "http://127.0.0.1:" + std::to_string(port) + "/", 5),
               NetworkException);
}

TEST(SendSyncTest, SlowServersAreCutOffAtTheTimeOut) {
  const struct {
    const char* name;
    LoopbackServer::Behaviour behaviour;
  } cases[] = {{"never answers", LoopbackServer::NeverAnswers()},
               {"drips a byte at a time", Drips()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(c.behaviour);
    const auto start = Clock::now();
    try {
      URLConnection().SendSync("GET", server.Url(), 1);
      ADD_FAILURE() << "no exception";
    } catch (const NetworkException& e) {
      EXPECT_NE(e.Message().find("timed out"), std::string::npos) << e.Message();
    }
    // Returns within the time-out plus a margin, not when the server gives up.
    EXPECT_LT(Clock::now() - start, 3s);
  }
}

TEST(SendSyncTest, BadRequestsFailWithoutTouchingAnything) {
  const char* urls[] = {
      "",
      "not a url",
      "file:///etc/hostname",  // local files are never read
      "ftp://127.0.0.1/",
      "http://",
      "127.0.0.1/",  // no scheme is guessed
      "gopher://127.0.0.1/",
  };
  for (const char* url : urls) {
    EXPECT_THROW(URLConnection().SendSync("GET", url, 1), NetworkException) << url;
  }
  LoopbackServer server(LoopbackServer::Reply("ok"));
  for (const char* method : {"POST", "get", "", "DELETE"}) {
    EXPECT_THROW(URLConnection().SendSync(method, server.Url(), 1), InvalidArgumentException)
        << method;
  }
}

TEST(SendSyncTest, NoHandlerRunsWhileItWaits) {
  // Events that are already due: any event loop run inside SendSync would deliver them.
  int timerRuns = 0, queuedRuns = 0;
  QTimer::singleShot(0, [&] { ++timerRuns; });
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { ++queuedRuns; }, Qt::QueuedConnection);

  LoopbackServer server(LoopbackServer::Reply("Quorvel*x*3.0.1"));
  EXPECT_EQ(URLConnection().SendSync("GET", server.Url(), 5), "Quorvel*x*3.0.1");
  EXPECT_EQ(timerRuns, 0);
  EXPECT_EQ(queuedRuns, 0);

  // They were pending all along: the event loop delivers them as soon as it runs.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(timerRuns, 1);
  EXPECT_EQ(queuedRuns, 1);
}

// A self-signed certificate for 127.0.0.1, valid 2000 to 2100, that no system store trusts.
const char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBZzCCAQ6gAwIBAgICEAAwCgYIKoZIzj0EAwIwFDESMBAGA1UEAwwJMTI3LjAu
MC4xMCAXDTAwMDEwMTAwMDAwMFoYDzIxMDAwMTAxMDAwMDAwWjAUMRIwEAYDVQQD
DAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAAQo7WK5P8feetpj
iy7sDtC826NsPWO+jpK0ZHzg85nfMhi+Nj8vLwPQN+twsMDuv9ZZu5OYhEXvVqp7
m7UxKtuzo04wTDAaBgNVHREEEzARhwR/AAABgglsb2NhbGhvc3QwDwYDVR0TAQH/
BAUwAwEB/zAdBgNVHQ4EFgQU9TzBCDtS6y9g7LK2t6XjT7BXvLgwCgYIKoZIzj0E
AwIDRwAwRAIgcSq8pqEoypUCpgWTDWIqIvj/ZrFMzhyKrfWoGKjWOQsCIFBNI5TI
kL7AoTIM8pdjHWrIbUqAuRcPnLyyf6qSJPFQ
-----END CERTIFICATE-----
)";
const char kPrivateKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgizDxAZeVRN5wW1Sd
WBOWK8+4+iSE5Ymn2LXorM+QZwOhRANCAAQo7WK5P8feetpjiy7sDtC826NsPWO+
jpK0ZHzg85nfMhi+Nj8vLwPQN+twsMDuv9ZZu5OYhEXvVqp7m7UxKtuz
-----END PRIVATE KEY-----
)";

// Hands over the raw descriptor of each connection so that TLS can be started on it.
class DescriptorServer : public QTcpServer {
 public:
  qintptr TakeDescriptor() {
    const qintptr d = pending_;
    pending_ = -1;
    return d;
  }

 protected:
  void incomingConnection(qintptr descriptor) override { pending_ = descriptor; }

 private:
  qintptr pending_ = -1;
};

// An HTTPS server with that certificate, answering each connection with "secret".
class LocalTlsServer {
 public:
  LocalTlsServer() {
    thread_ = std::thread([this] { Run(); });
    while (port_ == 0 && !failed_) std::this_thread::sleep_for(5ms);
  }
  ~LocalTlsServer() {
    stop_ = true;
    thread_.join();
  }
  int Port() const { return port_; }
  bool Failed() const { return failed_; }

 private:
  void Run() {
    DescriptorServer listener;
    if (!listener.listen(QHostAddress::LocalHost)) {
      failed_ = true;
      return;
    }
    port_ = listener.serverPort();
    const auto until = Clock::now() + LoopbackServer::kLongest;
    while (!stop_ && Clock::now() < until) {
      if (!listener.waitForNewConnection(20)) continue;
      const qintptr descriptor = listener.TakeDescriptor();
      if (descriptor < 0) continue;
      QSslSocket tls;
      tls.setSocketDescriptor(descriptor);
      tls.setLocalCertificate(QSslCertificate(kCertificate));
      tls.setPrivateKey(QSslKey(kPrivateKey, QSsl::Ec));
      tls.startServerEncryption();
      if (tls.waitForEncrypted(3000)) {
        tls.waitForReadyRead(1000);
        tls.write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret");
        tls.waitForBytesWritten(1000);
      }
      tls.disconnectFromHost();
    }
  }

  std::atomic<int> port_{0};
  std::atomic<bool> failed_{false}, stop_{false};
  std::thread thread_;
};

TEST(SendSyncTest, UntrustedCertificateIsRefused) {
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend for the test server";
  LocalTlsServer server;
  ASSERT_FALSE(server.Failed());

  // The server works for a client that trusts its certificate...
  QSslSocket trusting;
  QSslConfiguration configuration = trusting.sslConfiguration();
  configuration.addCaCertificate(QSslCertificate(kCertificate));
  trusting.setSslConfiguration(configuration);
  trusting.connectToHostEncrypted("127.0.0.1", quint16(server.Port()));
  ASSERT_TRUE(trusting.waitForEncrypted(5000)) << trusting.errorString().toStdString();
  trusting.write("GET / HTTP/1.1\r\n\r\n");
  trusting.waitForBytesWritten(1000);
  trusting.abort();

  // ...and SendSync, which trusts only the system's store, refuses it.
  try {
    URLConnection().SendSync("GET", "https://127.0.0.1:" + std::to_string(server.Port()) + "/", 5);
    ADD_FAILURE() << "the untrusted certificate was accepted";
  } catch (const NetworkException& e) {
    EXPECT_NE(e.Message().find("certificate"), std::string::npos) << e.Message();
  }
}

}  // namespace
