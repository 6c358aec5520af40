// The update check behind a name server that never answers. This process's own network cannot
// be made to swallow a look-up, so the test runs itself again in a child that has namespaces of
// its own: a network of loopback only, and a mount namespace in which /etc/resolv.conf names
// three name servers on loopback that read every query and answer none, /etc/hosts knows only
// localhost and /etc/nsswitch.conf asks the files, then DNS. So the default host is looked up
// by DNS, and nothing can leave the machine. The child times the verdict from the start of the
// check; the parent sets the stage up and reads the outcome.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/loopback_server.h"
#include "windows/UpdateCheck.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kChildVariable = "QUORVEL_SILENT_NAME_SERVER_CHILD";
constexpr const char* kTestName = "SilentNameServerTest.VerdictComesWithinTheTimeOut";
// Where the child keeps the name servers' socket, so that the test can tell a query arrived.
constexpr int kSinkDescriptor = 200;
// The child's exit status when it cannot make its namespaces.
constexpr int kNoNamespaces = 77;
// The time-out is 5 s; the margin is for a busy machine.
constexpr auto kVerdictLimit = 5500ms;
// Long enough for the child to run into the system resolver's own limit (about 30 s for three
// silent name servers) should the time-out not hold.
constexpr auto kChildLimit = 90s;

// Between fork and exec only system calls and plain code: the parent may have threads.
const char* ErrorName(int error) {
  switch (error) {
    case EPERM:
      return "operation not permitted";
    case EACCES:
      return "permission denied";
    case EINVAL:
      return "invalid argument";
    case ENOENT:
      return "no such file";
    case ENOSPC:
      return "no space (namespace limit)";
    case EADDRINUSE:
      return "address in use";
    default:
      return "system error";
  }
}

[[noreturn]] void Unavailable(const char* step) {
  const char* reason = ErrorName(errno);
  for (const char* part : {"cannot ", step, ": ", reason, "\n"})
    if (write(2, part, std::strlen(part)) < 0) break;
  _exit(kNoNamespaces);
}

bool WriteFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
  close(fd);
  return written;
}

struct Stage {
  std::filesystem::path directory;
  std::vector<std::pair<std::string, std::string>> binds;  // our file over the system's
  std::string uidMap, gidMap;
  std::string program;
  std::vector<std::string> arguments, environment;
};

[[noreturn]] void EnterNamespacesAndRun(const Stage& stage, const std::vector<char*>& argv,
                                        const std::vector<char*>& envp) {
  if (unshare(CLONE_NEWNS | CLONE_NEWNET) != 0) {
    // Without root, a user namespace of our own may grant the same rights inside it.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0)
      Unavailable("make network and mount namespaces");
    if (!WriteFile("/proc/self/setgroups", "deny") ||
        !WriteFile("/proc/self/uid_map", stage.uidMap) ||
        !WriteFile("/proc/self/gid_map", stage.gidMap))
      Unavailable("map the user into its namespace");
  }
  // Nothing mounted here may show outside.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    Unavailable("make the mounts private");
  for (const auto& [source, target] : stage.binds) {
    if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
      Unavailable(target.c_str());
  }
  const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ifreq loopback{};
  std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
  if (control < 0 || ioctl(control, SIOCGIFFLAGS, &loopback) != 0) Unavailable("read lo");
  loopback.ifr_flags = short(loopback.ifr_flags | IFF_UP);
  if (ioctl(control, SIOCSIFFLAGS, &loopback) != 0) Unavailable("bring lo up");
  // One socket on port 53 of every loopback address: it takes the queries and never reads them.
  const int sink = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(53);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (sink < 0 || bind(sink, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      dup2(sink, kSinkDescriptor) < 0)
    Unavailable("listen on port 53");
  execve(stage.program.c_str(), argv.data(), envp.data());
  Unavailable("run the test program");
}

bool IsLeftOut(const std::string& entry) {
  for (const char* prefix : {"QUORVEL_SITE=", "GTEST_", "http_proxy=", "https_proxy=",
                             "HTTP_PROXY=", "HTTPS_PROXY=", "all_proxy=", "ALL_PROXY="}) {
    if (entry.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

Stage PrepareStage() {
  Stage stage;
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-dns-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return stage;
  stage.directory = pattern;
  std::ofstream(stage.directory / "resolv.conf")
      << "nameserver 127.0.0.1\nnameserver 127.0.0.2\nnameserver 127.0.0.3\n";
  std::ofstream(stage.directory / "hosts") << "127.0.0.1 localhost\n::1 localhost\n";
  std::ofstream(stage.directory / "nsswitch.conf") << "hosts: files dns\n";
  for (const char* name : {"resolv.conf", "hosts", "nsswitch.conf"})
    stage.binds.emplace_back((stage.directory / name).string(), std::string("/etc/") + name);
  stage.uidMap = "0 " + std::to_string(getuid()) + " 1";
  stage.gidMap = "0 " + std::to_string(getgid()) + " 1";
  stage.program = std::filesystem::read_symlink("/proc/self/exe").string();
  stage.arguments = {stage.program, std::string("--gtest_filter=") + kTestName};
  for (char** entry = environ; *entry; ++entry)
    if (!IsLeftOut(*entry)) stage.environment.emplace_back(*entry);
  stage.environment.push_back(std::string(kChildVariable) + "=1");
  return stage;
}

struct Outcome {
  bool exited = false;
  int status = -1;
  std::string output;
};

// Runs the test again inside the namespaces and collects what it prints.
Outcome RunInNamespaces(const Stage& stage) {
  std::vector<char*> argv, envp;
  for (const auto& a : stage.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : stage.environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  Outcome outcome;
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return outcome;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], 1);
    dup2(pipeEnds[1], 2);
    EnterNamespacesAndRun(stage, argv, envp);
  }
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return outcome;
  }
  const auto until = Clock::now() + kChildLimit;
  char buffer[4096];
  while (Clock::now() < until) {
    pollfd poller{pipeEnds[0], POLLIN, 0};
    if (poll(&poller, 1, 100) <= 0) continue;
    const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    outcome.output.append(buffer, size_t(n));
  }
  close(pipeEnds[0]);
  if (Clock::now() >= until) {
    kill(child, SIGKILL);
    outcome.output += "\n(stopped after " + std::to_string(kChildLimit.count()) + " s)";
  }
  int status = 0;
  waitpid(child, &status, 0);
  outcome.exited = WIFEXITED(status);
  outcome.status = outcome.exited ? WEXITSTATUS(status) : -1;
  return outcome;
}

// Inside the namespaces: the check of the default site, timed from its start.
void TimeTheVerdict() {
  const ScopedSetting defaultSite(kSiteVariable, std::nullopt);
  ASSERT_EQ(fcntl(kSinkDescriptor, F_GETFD), 0) << "the name servers' socket is missing";

  const auto start = Clock::now();
  const std::string verdict = UpdateVerdict(FetchVersionRecord(), 3, 0, 1);
  const auto waited = Clock::now() - start;

  EXPECT_EQ(verdict, kUnableToCheckText);
  EXPECT_LE(waited, kVerdictLimit);
  // The stage did what it should: the look-up went to the name servers, which said nothing
  // until the time-out.
  pollfd sink{kSinkDescriptor, POLLIN, 0};
  EXPECT_EQ(poll(&sink, 1, 0), 1) << "no query reached the name servers";
  EXPECT_GE(waited, 4s) << "the check ended before its time-out";
  std::printf("verdict after %.2f s\n", std::chrono::duration<double>(waited).count());
}

TEST(SilentNameServerTest, VerdictComesWithinTheTimeOut) {
  if (std::getenv(kChildVariable)) {
    TimeTheVerdict();
    return;
  }
  const Stage stage = PrepareStage();
  ASSERT_FALSE(stage.directory.empty()) << "no temporary directory";
  const Outcome outcome = RunInNamespaces(stage);
  std::error_code ignored;
  std::filesystem::remove_all(stage.directory, ignored);

  if (outcome.exited && outcome.status == kNoNamespaces) {
    GTEST_SKIP() << "needs network and mount namespaces (root, or user namespaces allowed); "
                 << outcome.output;
  }
  EXPECT_TRUE(outcome.exited && outcome.status == 0) << outcome.output;
  // The child ran the test, not an empty selection.
  EXPECT_NE(outcome.output.find("[  PASSED  ] 1 test."), std::string::npos) << outcome.output;
  const size_t figure = outcome.output.find("verdict after");
  if (figure != std::string::npos)
    std::printf("%s\n",
                outcome.output.substr(figure, outcome.output.find('\n', figure) - figure).c_str());
}

}  // namespace
