#pragma once

// The update check that the settings and the about window run while they open: one request
// for the version record of the newest published version, compared with the running
// version, and one of three texts (the verdict) left in the window's UpdateLabel.
//
// Settings, read at every check:
// - QUORVEL_SITE: the maker's site as "scheme://host" ("http" or "https", a host name or
//   address with an optional ":port" from 1 to 65535, an optional trailing "/"); default
//   "https://www.quorvel.example". The request, the page link and the texts all use it.
// - QUORVEL_UPDATE_KEY: the access key sent with the request; default the program's key.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Label;

inline constexpr std::string_view kCurrentVersionText =
    "You are running the current version of this software";
inline constexpr std::string_view kUnableToCheckText = "Unable to check for software update";
inline constexpr std::string_view kUpdateAvailablePrefix = "Update is available - ";
// What CheckVersion returns when there is no usable reply.
inline constexpr std::string_view kNoUsableReply = "XXXX";
inline constexpr std::string_view kProductTag = "Quorvel";

inline constexpr std::string_view kDefaultMakerScheme = "https";
inline constexpr std::string_view kDefaultMakerHost = "www.quorvel.example";
inline constexpr std::string_view kDefaultAccessKey = "mq83hx6kze1ynp47wabj0fgc9tsd2e";
inline constexpr const char* kSiteVariable = "QUORVEL_SITE";
inline constexpr const char* kAccessKeyVariable = "QUORVEL_UPDATE_KEY";
inline constexpr int kUpdateTimeoutSeconds = 5;

// The maker's site. An unusable setting leaves `scheme` empty: no request is made and the
// page link opens nothing.
struct MakerSite {
  std::string scheme;  // "http" or "https"
  std::string host;    // as written in the setting, with its ":port" if any
  bool Usable() const { return !scheme.empty(); }
};

// Reads a site setting; anything but "scheme://host[:port][/]" is unusable.
MakerSite ParseMakerSite(std::string_view setting);
// The site of the QUORVEL_SITE setting, or the default site when it is unset.
MakerSite CurrentMakerSite();

// The host name shown in the texts (the default host when the setting is unusable).
std::string MakerHostName();
// "Update is available - " and the host name: one text, written whole and compared whole.
std::string UpdateAvailableText();
// "scheme://host?sdc_download=840&key=" and the access key, URL-encoded; "" when unusable.
std::string VersionRequestUrl();
// "scheme://host/?page_id=83"; "" when unusable.
std::string MakerPageUrl();

// CheckVersion: the body of the reply, untrimmed, or "XXXX" when there is none or it holds
// only white space. Never raises: any failure of the request is "XXXX".
std::string FetchVersionRecord();

// The verdict for a reply against the running version. Never raises, whatever the reply.
std::string UpdateVerdict(std::string_view reply, int64_t runningMajor, int64_t runningMinor,
                          int64_t runningBug);
// True when the published version is later: at the first number, major then minor then
// bug, where the two differ, the published one is higher.
bool IsLaterVersion(int64_t major, int64_t minor, int64_t bug, int64_t runningMajor,
                    int64_t runningMinor, int64_t runningBug);

// The verdict steps that begin each window's open handler: the current-version text, then
// `checkVersion`, then the verdict against the application's version. Any failure of the
// check gives "Unable to check for software update"; nothing escapes, so the rest of the
// open handler always runs.
void ShowUpdateVerdict(Label& label, const std::function<std::string()>& checkVersion);

// UpdateLabel_MouseDown: opens the maker's page when the label shows the update-available text.
void OpenMakerPageIfUpdateShown(const Label& label);
// Opens the maker's page in the browser (nothing when the site setting is unusable).
void OpenMakerPage();

// The request itself; tests replace it. An empty request restores the HTTP client.
using VersionRequest = std::function<std::string(const std::string& url, int timeoutSeconds)>;
VersionRequest SetVersionRequest(VersionRequest request);
