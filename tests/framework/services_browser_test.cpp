#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Browser.h"
#include "framework/Exceptions.h"

namespace {

class GlobalShowURLTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetShowURLHandler([this](const std::string& url) { opened_.push_back(url); });
  }
  void TearDown() override { SetShowURLHandler(previous_); }

  std::vector<std::string> opened_;
  ShowURLHandler previous_;
};

TEST_F(GlobalShowURLTest, WebAddressesReachTheBrowserUnchanged) {
  const std::vector<std::string> urls = {
      "https://www.example.com/?page_id=83",
      "http://example.com",
      "HTTPS://EXAMPLE.COM/a%20b",
  };
  for (const auto& url : urls) GlobalShowURL(url);
  EXPECT_EQ(opened_, urls);
}

TEST_F(GlobalShowURLTest, AnythingButAWebAddressIsRefused) {
  for (const char* url :
       {"", "example.com", "file:///etc/passwd", "javascript:alert(1)", "https://",
        "mailto:someone@example.com", "ftp://example.com/", "http://exa mple.com/"}) {
    EXPECT_THROW(GlobalShowURL(url), InvalidArgumentException) << url;
  }
  EXPECT_TRUE(opened_.empty());
}

TEST_F(GlobalShowURLTest, ReplacingTheHandlerHandsBackTheOldOne) {
  std::vector<std::string> second;
  ShowURLHandler mine = SetShowURLHandler([&](const std::string& url) { second.push_back(url); });
  GlobalShowURL("https://example.com/");
  ASSERT_TRUE(mine);
  SetShowURLHandler(mine);
  GlobalShowURL("https://example.org/");
  EXPECT_EQ(second, std::vector<std::string>{"https://example.com/"});
  EXPECT_EQ(opened_, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
