#include <string>

#include "app/Startup.h"

int main(int argc, char** argv) {
  // The runtime takes the command line without the program's own name.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  return ProgramEntry(nullptr, nullptr, commandLine, 0);
}
