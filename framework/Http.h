#pragma once

#include <cstddef>
#include <string>

// A synchronous HTTP client (libcurl's easy interface). A connection keeps nothing between
// requests; each SendSync is a request of its own.
class URLConnection {
 public:
  // Largest reply body accepted. The program's one request fetches a version record of a few
  // dozen bytes; the cap keeps a wrong or hostile server from filling memory.
  static constexpr size_t kMaxBodyBytes = 64 * 1024;

  // Sends one request and returns the reply body as it arrived, bytes unchanged; the status
  // code and headers are not examined (an error page's body is returned like any other). No
  // request header of our own and no body are sent, and redirects are not followed.
  // - Method: only "GET"; any other raises InvalidArgumentException.
  // - URL: "http://" and "https://" only, written out (no scheme is guessed). TLS certificates
  //   and host names are always verified against the system's certificate store.
  // - Time-out: the whole request (name look-up, connection, TLS, reply) ends after
  //   `timeoutSeconds` whatever the server or the name server does, even a server that sends a
  //   byte at a time or a name server that never answers; a time-out below 1 is taken as 1
  //   second.
  // - Any failure (malformed URL, no network, name look-up, refused connection, TLS, time-out,
  //   a body larger than kMaxBodyBytes) raises NetworkException with the reason.
  // - The call blocks the calling thread and runs no event loop while it waits, so no timer,
  //   click or other handler of the program can run inside it: re-entrancy cannot arise. The
  //   windows are not repainted meanwhile, which the time-out bounds.
  std::string SendSync(const std::string& method, const std::string& url, int timeoutSeconds);
};
