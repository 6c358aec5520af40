#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Application.h"

namespace {

using Arguments = std::vector<std::string>;

// Every list of arguments survives the trip through one command-line text unchanged.
TEST(RuntimeCommandLine, ArgumentsComeBackAsTheyWere) {
  const Arguments cases[] = {
      {},
      {"-style", "fusion"},
      {"-qwindowtitle", "Two Words"},
      {"  leading and trailing  "},
      {"tab\there", "new\nline"},
      {""},
      {"a", "", "b"},
      {"say \"hi\""},
      {"C:\\path\\", "back\\\\slashes", "\\"},
      {"\"", "\"\"", "\\\""},
      {"ümlaut und ß", "日本"},
  };
  for (const Arguments& arguments : cases) {
    const std::string line = RuntimeCommandLineFromArguments(arguments);
    EXPECT_EQ(RuntimeArgumentsFromCommandLine(line), arguments) << "command line: " << line;
  }
}

// What a command line typed by hand, or handed over by another launcher, splits into.
TEST(RuntimeCommandLine, SplitsAtBlanksOutsideQuotes) {
  const struct {
    const char* line;
    Arguments arguments;
  } cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"one", {"one"}},
      {"  one   two\tthree  ", {"one", "two", "three"}},
      {"\"two words\"", {"two words"}},
      {"pre\"quoted part\"post next", {"prequoted partpost", "next"}},
      {"\"\" x", {"", "x"}},
      {"a\\ b", {"a b"}},
      {"\"say \\\"hi\\\"\"", {"say \"hi\""}},
      {"\"unterminated quote", {"unterminated quote"}},
      {"trailing\\", {"trailing\\"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RuntimeArgumentsFromCommandLine(c.line), c.arguments) << "command line: " << c.line;
}

TEST(RuntimeCommandLine, PlainArgumentsStayUnquoted) {
  EXPECT_EQ(RuntimeCommandLineFromArguments({"-style", "fusion", "--x=1"}), "-style fusion --x=1");
  EXPECT_EQ(RuntimeCommandLineFromArguments({"Two Words", ""}), "\"Two Words\" \"\"");
}

}  // namespace
