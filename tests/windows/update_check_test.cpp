#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "tests/support/loopback_server.h"
#include "tests/windows/windows_fixture.h"

namespace {

using namespace std::chrono_literals;
using UpdateCheckTest = WindowsTest;

// Kept as std::string so EXPECT_EQ compares text, not pointers.
const std::string kCurrent(kCurrentVersionText);
const std::string kUnable(kUnableToCheckText);

// The settings window's verdict for what a server on 127.0.0.1 does.
std::string VerdictFrom(const LoopbackServer& server,
                        std::shared_ptr<SettingsWindow>* out = nullptr) {
  // The setting holds only for this call; the window is opened while it is in force, so its label
  // reflects this server.
  ScopedSetting site(kSiteVariable, server.Site());
  // Closes a settings window left open by an earlier call, so that SettingsWindowInstance does not
  // hand back a window opened under another setting.
  if (auto open = RuntimeGetImplicitWindow("SettingsWindow.SettingsWindow")) open->Close();
  auto window = SettingsWindowInstance();
  if (out) *out = window;
  return window->UpdateLabel()->Text();
}

// The text followed by as many "x" as make it `size` bytes long.
std::string Padded(const std::string& text, size_t size) {
  // size must be at least text.size(), or the unsigned subtraction wraps; Padded("ab", 5) gives
  // "abxxx".
  return text + std::string(size - text.size(), 'x');
}

TEST_F(UpdateCheckTest, VerdictForEachReplyOfALoopbackServer) {
  ScopedSetting site(kSiteVariable, "http://127.0.0.1:1");
  const std::string update = "Update is available - 127.0.0.1:";  // followed by the port
  struct Case {
    const char* name;
    std::string body;
    bool updateAvailable;
    std::string verdict;  // when no update is available
  };
  // The running version is 3.0.1 and a record reads tag*field*major.minor.bug. As the cases show,
  // the first field need only begin with the tag, missing numbers count as 0, anything after the
  // third field is ignored, and a body over 64 KiB is unusable however it begins.
  const Case cases[] = {
      {"same version", "Quorvel*Generator*3.0.1", false, kCurrent},
      {"later bug", "Quorvel*Generator*3.0.2", true, ""},
      {"later minor", "Quorvel*Generator*3.1.0", true, ""},
      {"later major", "Quorvel*Generator*4.0.0", true, ""},
      {"earlier bug", "Quorvel*Generator*3.0.0", false, kCurrent},
      {"earlier major, later minor and bug", "Quorvel*Generator*2.9.9", false, kCurrent},
      {"tag followed by more characters", "QuorvelSim 3*Generator*3.0.2", true, ""},
      {"further fields", "Quorvel*Generator*3.0.2*notes*more", true, ""},
      {"line break after the bug number", "Quorvel*Generator*3.0.2\r\n", true, ""},
      {"leading blank", " Quorvel*Generator*3.0.2", false, kUnable},
      {"empty body", "", false, kUnable},
      {"blanks and line breaks only", "  \r\n\t \n", false, kUnable},
      {"the sentinel itself", "XXXX", false, kUnable},
      {"an error page", "<html>Not found</html>", false, kUnable},
      {"tag only", "Quorvel", false, kCurrent},
      {"binary", std::string("Quorvel*\0\xff*3.\x80.9", 14), false, kCurrent},
      {"record of exactly 64 KiB", Padded("Quorvel*Generator*3.0.2*", 64 * 1024), true, ""},
      {"record one byte over 64 KiB", Padded("Quorvel*Generator*3.0.2*", 64 * 1024 + 1), false,
       kUnable},
      {"10 MB", std::string(10 * 1024 * 1024, 'Q'), false, kUnable},
      {"10 MB record", "Quorvel*Generator*9.9.9*" + std::string(10 * 1024 * 1024, 'x'), false,
       kUnable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(LoopbackServer::Reply(c.body));
    ASSERT_TRUE(server.Listening());
    const std::string verdict = VerdictFrom(server);
    if (c.updateAvailable)
      EXPECT_EQ(verdict, update + std::to_string(server.Port()));
    else
      EXPECT_EQ(verdict, c.verdict);
    // Exactly one request per case, whatever the reply: the check makes no second attempt.
    EXPECT_EQ(server.Requests(), 1);
  }
}

// Announces a whole version record, then sends it one byte every 500 ms: no pause is long,
// but the whole takes 11.5 s.
LoopbackServer::Behaviour DripsARecord(std::shared_ptr<std::atomic<int>> sent) {
  // sent is shared with the test, which reads how far the drip got after the server is gone. stop
  // is checked before each byte, so a stopping server waits at most one 500 ms sleep.
  // Content-Length announces all 23 bytes, so the client cannot treat a partial record as
  // complete; at 500 ms a byte that takes 11.5 s.
  return [sent](int client, const std::atomic<bool>& stop) {
    const std::string record = "Quorvel*Generator*3.0.2";
    if (!LoopbackServer::SendAll(client,
                                 "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                     std::to_string(record.size()) + "\r\n\r\n"))
      return;
    for (char byte : record) {
      if (stop || !LoopbackServer::SendAll(client, std::string(1, byte))) return;
      ++*sent;
      std::this_thread::sleep_for(500ms);
    }
  };
}

TEST_F(UpdateCheckTest, SlowServersAreCutOffAtTheTimeOut) {
  // A shared pointer, because the behaviour holds its own copy of it, possibly past the case that
  // uses it.
  auto dripped = std::make_shared<std::atomic<int>>(0);
  const struct {
    const char* name;
    LoopbackServer::Behaviour behaviour;
  } cases[] = {{"never answers", LoopbackServer::NeverAnswers()},
               {"drips the record slower than the time-out", DripsARecord(dripped)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(c.behaviour);
    ASSERT_TRUE(server.Listening());
    ScopedSetting site(kSiteVariable, server.Site());
    const auto start = std::chrono::steady_clock::now();
    // FetchVersionRecord is called directly so that the elapsed time covers the request alone.
    const std::string reply = FetchVersionRecord();  // what CheckVersion returns
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(reply, kNoUsableReply);
    EXPECT_EQ(UpdateVerdict(reply, 3, 0, 1), kUnable);
    // The time-out bounds the whole request, not a pause in it.
    EXPECT_LT(waited, 6500ms);
    EXPECT_GE(waited, 4s);
    EXPECT_EQ(server.Requests(), 1);
  }
  // The first byte goes out at once and one more every 500 ms, so about 10 bytes are sent before a
  // 5 s cut-off; 5 leaves room for a slow start.
  EXPECT_GE(*dripped, 5);  // the drip was flowing when the check gave up
}

TEST_F(UpdateCheckTest, RedirectIsNotFollowed) {
  // Were the redirect followed, the later version of the second server would show.
  LoopbackServer elsewhere(LoopbackServer::Reply("Quorvel*Generator*3.0.2"));
  ASSERT_TRUE(elsewhere.Listening());
  for (const char* status : {"301 Moved Permanently", "302 Found", "303 See Other",
                             "307 Temporary Redirect", "308 Permanent Redirect"}) {
    SCOPED_TRACE(status);
    // The Location names the second server, whose later version would turn the verdict into an
    // update.
    const std::string location = elsewhere.Site() + "/?sdc_download=840";
    LoopbackServer server([&](int client, const std::atomic<bool>&) {
      const std::string body = "Quorvel*Generator*3.0.1";
      LoopbackServer::SendAll(
          client, std::string("HTTP/1.1 ") + status + "\r\nLocation: " + location +
                      "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\n\r\n" + body);
    });
    ASSERT_TRUE(server.Listening());
    // The redirect's own body is the reply.
    std::shared_ptr<SettingsWindow> window;
    // The redirect's own body names 3.0.1, so the verdict stays current only if the body is read
    // and the Location is ignored.
    EXPECT_EQ(VerdictFrom(server, &window), kCurrent);
    EXPECT_EQ(server.Requests(), 1);
    // Closed before the next status, whose server lives on another port.
    window->Close();
  }
  // Checked once, after all five statuses.
  EXPECT_EQ(elsewhere.Requests(), 0);
}

TEST_F(UpdateCheckTest, RefusedPortAndUnusableSiteGiveUnable) {
  // The test main points every check at a port that refuses.
  EXPECT_EQ(FreshSettingsWindow()->UpdateLabel()->Text(), kUnable);
  // No scheme other than http or https, no scheme at all, an empty host and a blank in the host
  // each make the site unusable; see SettingsIsReadStrictly.
  for (const char* setting : {"ftp://127.0.0.1", "127.0.0.1", "http://", "http://a b"}) {
    SCOPED_TRACE(setting);
    ScopedSetting site(kSiteVariable, setting);
    EXPECT_EQ(FreshSettingsWindow()->UpdateLabel()->Text(), kUnable);
  }
}

TEST_F(UpdateCheckTest, RequestCarriesTheQueryAndTheKeyOfTheSetting) {
  LoopbackServer server(LoopbackServer::Reply("Quorvel*Generator*3.0.1"));
  VerdictFrom(server);
  // With no key setting, the built-in key is sent.
  EXPECT_EQ(server.LastRequestLine(),
            "GET /?sdc_download=840&key=mq83hx6kze1ynp47wabj0fgc9tsd2e HTTP/1.1");
  {
    // A key from the setting stays inside its query value.
    ScopedSetting key(kAccessKeyVariable, "k1&admin=1 x/#");
    VerdictFrom(server);
    EXPECT_EQ(server.LastRequestLine(),
              "GET /?sdc_download=840&key=k1%26admin%3D1%20x%2F%23 HTTP/1.1");
  }
  // Two windows, so one request each.
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(UpdateCheckTest, NoOtherHandlerRunsInsideTheCheck) {
  // A timer due at once, and a server that takes a while: a check that pumped events while
  // it waited would run the timer's handler inside the window's opening.
  LoopbackServer server(LoopbackServer::Reply("Quorvel*Generator*3.0.1", {.delay = 300ms}));
  bool fired = false;
  QTimer::singleShot(0, [&] { fired = true; });
  EXPECT_EQ(VerdictFrom(server), kCurrent);
  // Still false because the check blocks without processing events; the handler runs only once
  // events are processed below.
  EXPECT_FALSE(fired);
  QCoreApplication::processEvents();
  EXPECT_TRUE(fired);
}

TEST_F(UpdateCheckTest, UpdateLabelOpensThePageOnlyForTheUpdateText) {
  LoopbackServer server(LoopbackServer::Reply("Quorvel*Generator*3.0.2"));
  ScopedSetting site(kSiteVariable, server.Site());
  const std::string page = server.Site() + "/?page_id=83";
  struct Case {
    std::string text;
    bool opens;
  };
  // Only the full update text opens the page; its fixed prefix alone or any other text does not.
  const Case cases[] = {{kCurrent, false},
                        {kUnable, false},
                        {"XX", false},
                        {"Update is available - ", false},
                        {UpdateAvailableText(), true}};
  auto settings = FreshSettingsWindow();
  auto about = FreshAboutWindow();
  // Both windows found the update.
  EXPECT_EQ(settings->UpdateLabel()->Text(), UpdateAvailableText());
  EXPECT_EQ(about->UpdateLabel()->Text(), UpdateAvailableText());
  for (const auto& label : {settings->UpdateLabel(), about->UpdateLabel()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      // Cleared before each click, so it holds only what that click opened.
      opened.clear();
      label->SetText(c.text);
      EXPECT_FALSE(label->RaiseMouseDown(3, 4));
      EXPECT_EQ(opened, c.opens ? std::vector{page} : std::vector<std::string>{});
    }
  }
}

TEST(UpdateVerdictTest, ComparisonStopsAtTheFirstNumberThatDiffers) {
  struct Case {
    int64_t major, minor, bug;
    bool later;
  };
  // Compared with 3.0.1: the major number decides unless equal, then the minor, then the bug. For
  // 2.9.9 the major 2 is below 3, so the larger minor and bug never count; for 3.-1.9 the minor -1
  // is below 0.
  const Case cases[] = {{3, 0, 1, false},
                        {3, 0, 2, true},
                        {3, 1, 0, true},
                        {4, 0, 0, true},
                        {3, 0, 0, false},
                        {2, 9, 9, false},
                        {2, 5, 0, false},
                        {3, -1, 9, false},
                        {0, 0, 0, false},
                        {INT64_MAX, 0, 0, true},
                        {INT64_MIN, INT64_MAX, INT64_MAX, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << "." << c.bug);
    EXPECT_EQ(IsLaterVersion(c.major, c.minor, c.bug, 3, 0, 1), c.later);
  }
}

TEST(UpdateVerdictTest, FieldsConvertAsTheTextToIntegerConversionDoes) {
  ScopedSetting site(kSiteVariable, "https://www.quorvel.example");
  const std::string update = "Update is available - www.quorvel.example";
  const std::string current(kCurrentVersionText);
  // An over-long number converts to the largest Int64 and so beats 3; "-4" and a non-number give
  // values not above 3, hence current.
  const std::pair<std::string, std::string> cases[] = {
      {"Quorvel*x*3.0.2", update},
      {"Quorvel*x*99999999999999999999999.0.0", update},  // beyond Int64: the largest
      {"Quorvel*x*-4.0.0", current},
      {"Quorvel*x*3.0", current},                            // missing bug number: 0
      {"Quorvel*x", current},                                // missing field: 0.0.0
      {"Quorvel*x*v4.0.0", current},                         // not a number: 0
      {"Quorvel*x* 4.0.0", update},                          // leading blank of a number is skipped
      {"quorvel*x*4.0.0", std::string(kUnableToCheckText)},  // the tag's case counts
      {"Quorve", std::string(kUnableToCheckText)},
  };
  for (const auto& [reply, verdict] : cases) {
    SCOPED_TRACE(reply);
    EXPECT_EQ(UpdateVerdict(reply, 3, 0, 1), verdict);
  }
}

TEST(MakerSiteTest, SettingIsReadStrictly) {
  struct Case {
    const char* setting;
    const char* scheme;  // "" when unusable
    const char* host;
  };
  // The scheme is lower-cased while the host keeps its case; one trailing slash is accepted, but a
  // path, user, query, empty port, or port outside 1 to 65535 rejects the whole setting.
  const Case cases[] = {
      {"https://www.quorvel.example", "https", "www.quorvel.example"},
      {"HTTP://127.0.0.1:8080/", "http", "127.0.0.1:8080"},
      {"https://Quorvel.Example", "https", "Quorvel.Example"},
      {"ftp://www.quorvel.example", "", ""},
      {"www.quorvel.example", "", ""},
      {"https://", "", ""},
      {"https://host/path", "", ""},
      {"https://user@host", "", ""},
      {"https://host?x=1", "", ""},
      {"https://host:", "", ""},
      {"https://host:123456", "", ""},
      {"http://127.0.0.1:1", "http", "127.0.0.1:1"},
      {"http://127.0.0.1:65535", "http", "127.0.0.1:65535"},
      {"http://127.0.0.1:0", "", ""},
      {"http://127.0.0.1:00000", "", ""},
      {"http://127.0.0.1:65536", "", ""},
      {"http://127.0.0.1:99999", "", ""},
      {"https://host:80x", "", ""},
      {"https://-host", "", ""},
      {"https://ho st", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const MakerSite site = ParseMakerSite(c.setting);
    EXPECT_EQ(site.scheme, c.scheme);
    EXPECT_EQ(site.host, c.host);
  }
}

TEST(MakerSiteTest, OneHostForTheRequestThePageAndTheTexts) {
  {
    ScopedSetting noSite(kSiteVariable, std::nullopt);
    ScopedSetting noKey(kAccessKeyVariable, std::nullopt);
    // The request URL puts the query directly after the host, while the page URL has a slash
    // before it.
    EXPECT_EQ(VersionRequestUrl(),
              "https://www.quorvel.example?sdc_download=840&key=mq83hx6kze1ynp47wabj0fgc9tsd2e");
    EXPECT_EQ(MakerPageUrl(), "https://www.quorvel.example/?page_id=83");
    EXPECT_EQ(UpdateAvailableText(), "Update is available - www.quorvel.example");
    EXPECT_EQ(MakerHostName(), kDefaultMakerHost);
  }
  ScopedSetting site(kSiteVariable, "http://127.0.0.1:4321");
  EXPECT_EQ(VersionRequestUrl(),
            "http://127.0.0.1:4321?sdc_download=840&key=mq83hx6kze1ynp47wabj0fgc9tsd2e");
  EXPECT_EQ(MakerPageUrl(), "http://127.0.0.1:4321/?page_id=83");
  EXPECT_EQ(UpdateAvailableText(), "Update is available - 127.0.0.1:4321");
  {
    ScopedSetting unusable(kSiteVariable, "file:///etc/passwd");
    // An unusable site yields empty URLs, and the fetch returns the same reply that the sentinel
    // case above treats as unable.
    EXPECT_EQ(VersionRequestUrl(), "");
    EXPECT_EQ(MakerPageUrl(), "");
    EXPECT_EQ(FetchVersionRecord(), "XXXX");
  }
}

}  // namespace
