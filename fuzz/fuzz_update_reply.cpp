// The update check's reading of a reply: whatever the maker's site sends, the verdict is one
// of the three texts. The same bytes also go through the reading of the site setting.

#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "windows/UpdateCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply = fuzz::Bytes(data, size);
  const std::string verdict = UpdateVerdict(reply, 3, 0, 1);
  if (verdict != kCurrentVersionText && verdict != kUnableToCheckText &&
      verdict != UpdateAvailableText())
    std::abort();
  const MakerSite site = ParseMakerSite(reply);
  if (site.Usable() && site.scheme != "http" && site.scheme != "https") std::abort();
  if (const size_t colon = site.host.find(':'); colon != std::string::npos) {
    const long port = std::strtol(site.host.c_str() + colon + 1, nullptr, 10);
    if (port < 1 || port > 65535) std::abort();
  }
  return 0;
}
