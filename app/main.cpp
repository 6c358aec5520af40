#include <algorithm>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "framework/Application.h"

int main(int argc, char** argv) {
  // The runtime takes the command line without the program's own name, quoted so that an
  // argument holding a blank stays one argument.
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  return ProgramEntry(nullptr, nullptr, RuntimeCommandLineFromArguments(arguments), 0);
}
