// The command line between the program's main and the runtime: any list of arguments, joined
// into one text and split again, comes back as it was. The same bytes, read as a command line
// typed by hand, split into a list that survives the same trip.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Application.h"
#include "fuzz/fuzz_support.h"

namespace {

void RequireRoundTrip(const std::vector<std::string>& arguments) {
  if (RuntimeArgumentsFromCommandLine(RuntimeCommandLineFromArguments(arguments)) != arguments)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Each argument is a run of bytes ended by a backslash and any other byte; a doubled
  // backslash is one backslash. Arguments may be empty and may hold any byte.
  FuzzedDataProvider provider(data, size);
  std::vector<std::string> arguments;
  while (provider.remaining_bytes() > 0) arguments.push_back(provider.ConsumeRandomLengthString());
  RequireRoundTrip(arguments);

  RequireRoundTrip(RuntimeArgumentsFromCommandLine(std::string(fuzz::Bytes(data, size))));
  return 0;
}
