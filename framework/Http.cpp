#include "framework/Http.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

#include "framework/Exceptions.h"

namespace {

struct Body {
  std::string bytes;
  bool tooLarge = false;
};

size_t AppendCapped(char* data, size_t size, size_t count, void* userData) {
  auto* body = static_cast<Body*>(userData);
  const size_t length = size * count;
  if (length > URLConnection::kMaxBodyBytes - body->bytes.size()) {
    body->tooLarge = true;
    return 0;  // makes libcurl abort the transfer
  }
  body->bytes.append(data, length);
  return length;
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw NetworkException("The HTTP client could not be initialised");
    }
  });
}

bool HasWebScheme(const std::string& url) {
  const size_t colon = url.find("://");
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https";
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

std::string URLConnection::SendSync(const std::string& method, const std::string& url,
                                    int timeoutSeconds) {
  if (method != "GET") throw InvalidArgumentException("Unsupported HTTP method: " + method);
  // libcurl would guess a scheme for "example.com" and look the name up; only an explicit
  // web address may reach the network.
  if (!HasWebScheme(url)) throw NetworkException("Not an http or https URL: " + url);
  InitialiseCurlOnce();
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) throw NetworkException("The HTTP client could not be created");
  CURL* curl = handle.get();

  Body body;
  char error[CURL_ERROR_SIZE] = {};
  const long timeoutMs = long(timeoutSeconds < 1 ? 1 : timeoutSeconds) * 1000L;
  bool configured =
      curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_URL, url.c_str()) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
      // The total time-out covers a server that drips bytes; the connect time-out covers name
      // look-up and handshakes. No signals: the time-outs must not rely on SIGALRM.
      curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
      // A name server that never answers keeps the look-up thread busy up to the system
      // resolver's own limit (10 s and more) after the time-out; without this, cleanup would
      // wait for it. The thread is left to finish and free itself.
      curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK &&
      // A declared length above the cap fails before any of the body is read.
      curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxBodyBytes)) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendCapped) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body) == CURLE_OK;
  if (!configured) throw NetworkException("The HTTP client could not be configured");

  const CURLcode result = curl_easy_perform(curl);
  if (result == CURLE_OK) return std::move(body.bytes);
  if (body.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    throw NetworkException("The reply is larger than " + std::to_string(kMaxBodyBytes) + " bytes");
  }
  std::string reason = error[0] ? error : curl_easy_strerror(result);
  throw NetworkException("HTTP request failed: " + reason);
}
