/*
 * Builds the maker-site links from environment settings, fetches the published version record and
 * turns it into one of three label texts. CurrentMakerSite parses the site setting on every call,
 * and the host text, request link and page link are all built from it, so an unusable setting
 * gives empty links and the default host in texts. FetchVersionRecord sends the request stored by
 * SetVersionRequest, or a GET through URLConnection when none is stored, and turns every failure
 * into kNoUsableReply. UpdateVerdict compares the record's version with the running one, and the
 * label click handler rebuilds the update text to match it.
 */
#include "windows/UpdateCheck.h"

#include <cstdlib>

#include "app/Kembit.h"
#include "framework/Browser.h"
#include "framework/Controls.h"
#include "framework/Exceptions.h"
#include "framework/Http.h"
#include "framework/Strings.h"

namespace {

// A function-local static exists from first use, whatever the initialization order; an empty
// function here means the HTTP client is used.
VersionRequest& CurrentRequest() {
  static VersionRequest request;
  return request;
}

// Only an unset variable gives the fallback: a variable set to an empty string yields "", which
// the site parser then refuses.
std::string Setting(const char* variable, std::string_view fallback) {
  const char* value = std::getenv(variable);
  return value ? std::string(value) : std::string(fallback);
}

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The key is a setting: whatever it holds stays inside the query's value.
std::string EncodeQueryValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (char c : value) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else {
      // The cast keeps bytes above 0x7F positive, so each nibble indexes kHex within 0..15; a
      // space (0x20) becomes "%20".
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

std::string SiteSetting() {
  return Setting(kSiteVariable,
                 std::string(kDefaultMakerScheme) + "://" + std::string(kDefaultMakerHost));
}

}  // namespace

MakerSite ParseMakerSite(std::string_view setting) {
  const size_t separator = setting.find("://");
  if (separator == std::string_view::npos) return {};
  std::string scheme;
  for (char c : setting.substr(0, separator)) scheme += Lower(c);
  if (scheme != "http" && scheme != "https") return {};
  std::string_view host = setting.substr(separator + 3);
  if (!host.empty() && host.back() == '/') host.remove_suffix(1);
  // A host name or address, then an optional port from 1 to 65535.
  const size_t colon = host.find(':');
  // With no colon, npos makes this the whole host.
  const std::string_view name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-') return {};
  for (char c : name)
    if (!IsHostCharacter(c)) return {};
  if (colon != std::string_view::npos) {
    const std::string_view port = host.substr(colon + 1);
    // At most five digits keeps the number below 100000, so the int cannot overflow; "0" and
    // "70000" are refused below.
    if (port.empty() || port.size() > 5) return {};
    int number = 0;
    for (char c : port) {
      if (c < '0' || c > '9') return {};
      number = number * 10 + (c - '0');
    }
    if (number < 1 || number > 65535) return {};
  }
  return {scheme, std::string(host)};
}

MakerSite CurrentMakerSite() {
  return ParseMakerSite(SiteSetting());
}

std::string MakerHostName() {
  // A refused setting is never shown: it may hold anything (a script link, control bytes).
  const MakerSite site = CurrentMakerSite();
  return site.Usable() ? site.host : std::string(kDefaultMakerHost);
}

std::string UpdateAvailableText() {
  return std::string(kUpdateAvailablePrefix) + MakerHostName();
}

std::string VersionRequestUrl() {
  const MakerSite site = CurrentMakerSite();
  if (!site.Usable()) return {};
  // The query follows the host directly, with no "/" before "?".
  return site.scheme + "://" + site.host + "?sdc_download=840&key=" +
         EncodeQueryValue(Setting(kAccessKeyVariable, kDefaultAccessKey));
}

std::string MakerPageUrl() {
  const MakerSite site = CurrentMakerSite();
  if (!site.Usable()) return {};
  return site.scheme + "://" + site.host + "/?page_id=83";
}

std::string FetchVersionRecord() {
  // No failure of the request may end the window's opening: every one is "no usable reply".
  try {
    const std::string url = VersionRequestUrl();
    if (url.empty()) return std::string(kNoUsableReply);
    std::string reply;
    // An empty std::function tests false, so the HTTP client is used.
    if (const VersionRequest& request = CurrentRequest()) {
      reply = request(url, kUpdateTimeoutSeconds);
    } else {
      URLConnection connection;
      reply = connection.SendSync("GET", url, kUpdateTimeoutSeconds);
    }
    // A blank reply counts as no reply, but a non-blank one is returned untrimmed.
    if (Trim(reply).empty()) return std::string(kNoUsableReply);
    return reply;
  } catch (...) {
    return std::string(kNoUsableReply);
  }
}

bool IsLaterVersion(int64_t major, int64_t minor, int64_t bug, int64_t runningMajor,
                    int64_t runningMinor, int64_t runningBug) {
  // Example: published 2.0.0 against running 1.9.9 is later at major; 1.2.3 against 1.2.3 reaches
  // bug and is not later.
  if (major != runningMajor) return major > runningMajor;
  if (minor != runningMinor) return minor > runningMinor;
  return bug > runningBug;
}

std::string UpdateVerdict(std::string_view reply, int64_t runningMajor, int64_t runningMinor,
                          int64_t runningBug) {
  if (reply == kNoUsableReply) return std::string(kUnableToCheckText);
  // The record is read as it arrived: white space before the tag makes it unusable.
  if (StringDBCSLeft(reply, int64_t(kProductTag.size())) != kProductTag)
    return std::string(kUnableToCheckText);
  // The version is the third "*"-separated field, split at "." into major, minor and bug.
  const std::string published = NthField(reply, "*", 3);
  const int64_t major = StringToInt64(NthField(published, ".", 1));
  const int64_t minor = StringToInt64(NthField(published, ".", 2));
  const int64_t bug = StringToInt64(NthField(published, ".", 3));
  if (IsLaterVersion(major, minor, bug, runningMajor, runningMinor, runningBug))
    return UpdateAvailableText();
  return std::string(kCurrentVersionText);
}

void ShowUpdateVerdict(Label& label, const std::function<std::string()>& checkVersion) {
  // Set before the check, so the label holds the current-version text while the request runs.
  label.SetText(std::string(kCurrentVersionText));
  std::string verdict;
  try {
    const std::string reply = checkVersion();
    const auto app = AppInstance();
    // Raised so that a missing application object gives the unable-to-check text through the
    // catch.
    if (!app) throw NilObjectException("no application object");
    verdict = UpdateVerdict(reply, app->MajorVersion(), app->MinorVersion(), app->BugVersion());
  } catch (...) {
    verdict = kUnableToCheckText;
  }
  label.SetText(verdict);
}

void OpenMakerPage() {
  const std::string url = MakerPageUrl();
  if (!url.empty()) GlobalShowURL(url);
}

void OpenMakerPageIfUpdateShown(const Label& label) {
  // The text is rebuilt from the setting now, so it matches only while the setting still gives the
  // same host as when the verdict was shown.
  if (label.Text() == UpdateAvailableText()) OpenMakerPage();
}

VersionRequest SetVersionRequest(VersionRequest request) {
  // The stored request is moved out and returned, so a caller can put it back later.
  VersionRequest previous = std::move(CurrentRequest());
  CurrentRequest() = std::move(request);
  return previous;
}
