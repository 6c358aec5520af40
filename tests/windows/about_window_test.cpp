/*
 * Checks the about window: which controls it builds and in what order, the version and host lines
 * it writes from the version data and the site setting, the update label after a check that
 * succeeds or fails, which label opens a page, and how the Help menu reuses one open window. Every
 * test runs on the WindowsTest fixture and its main window. The update check is steered either by
 * SetVersionRequest, which replaces the request, or by a LoopbackServer whose address becomes the
 * site setting; ScopedSetting puts the setting back when the test ends.
 */
#include "instruments/EmbeddedPicture.h"
#include "resources/pictures/pictures.h"
#include "tests/support/loopback_server.h"
#include "tests/windows/windows_fixture.h"

namespace {

using AboutWindowTest = WindowsTest;

// The InfoLabel members are built in the order 0, 1, 3, 4, 2, so the list pairs each name with its
// index instead of assuming ascending order; every other control has no index.
TEST_F(AboutWindowTest, ControlsAreBuiltInOrderWithTheLinkInBlue) {
  ScopedSetting site(kSiteVariable, "https://downloads.quorvel.example");
  auto window = FreshAboutWindow();
  std::vector<std::pair<std::string, int64_t>> names;
  for (const auto& control : window->Controls())
    names.emplace_back(control->Name(), control->Index());
  const int64_t none = Control::kNoIndex;
  EXPECT_EQ(names, (std::vector<std::pair<std::string, int64_t>>{{"PushButton1", none},
                                                                 {"Canvas1", none},
                                                                 {"InfoLabel", 0},
                                                                 {"InfoLabel", 1},
                                                                 {"InfoLabel", 3},
                                                                 {"InfoLabel", 4},
                                                                 {"InfoLabel", 2},
                                                                 {"UpdateLabel", none}}));
  EXPECT_EQ(window->Title(), "About Quorvel");
  EXPECT_EQ(window->Width(), 600);
  EXPECT_EQ(window->Height(), 290);
  EXPECT_FALSE(window->HasCloseButton());
  EXPECT_FALSE(window->Resizeable());
  EXPECT_TRUE(window->PushButton1()->Default());
  EXPECT_EQ(window->InfoLabel(0)->Text(), "Generator Quorvel");
  EXPECT_EQ(window->InfoLabel(3)->ClassName(), "AboutWindow.InfoLabel");
  auto link = window->InfoLabel(4);
  EXPECT_EQ(link->Text(), "downloads.quorvel.example");  // the host of the site setting
  EXPECT_EQ(link->TextColor(), RuntimeRGBA(4, 51, 255, 0));
  EXPECT_TRUE(link->Underline());
  EXPECT_FALSE(window->InfoLabel(2)->Underline());
  EXPECT_EQ(window->InfoLabel(2)->TextColor(), RuntimeRGBA(0, 0, 0, 0));
  EXPECT_EQ(window->UpdateLabel()->TextAlignment(), 2);
}

TEST_F(AboutWindowTest, VersionLineCarriesTheStageWord) {
  // Stages 0 to 3 pick the word that follows the version number. A stage outside that range, here
  // 7 or -1, replaces the whole line with Untitled instead of writing a line with no word.
  const std::pair<int64_t, std::string> cases[] = {{0, "Version - 3.0.1 Development release"},
                                                   {1, "Version - 3.0.1 ALPHA release"},
                                                   {2, "Version - 3.0.1 BETA release"},
                                                   {3, "Version - 3.0.1 FINAL release"},
                                                   {7, "Untitled"},
                                                   {-1, "Untitled"}};
  for (const auto& [stage, line] : cases) {
    SCOPED_TRACE(stage);
    AppInstance()->x_SetVersionData(3, 0, 1, 0, stage, kLongVersion, "", "");
    auto window = FreshAboutWindow();
    EXPECT_EQ(window->InfoLabel(1)->Text(), line);
    // The other lines are written whatever the stage.
    EXPECT_EQ(window->InfoLabel(2)->Text(), std::string("Copyright - ") + kLongVersion);
    EXPECT_EQ(window->InfoLabel(3)->Text(), "Build date - Dec 1, 2025");
  }
  // A second set of numbers shows that major, minor and bug numbers are joined with dots as given,
  // 12.40.0, with no padding.
  AppInstance()->x_SetVersionData(12, 40, 0, 0, 2, kLongVersion, "", "");
  EXPECT_EQ(FreshAboutWindow()->InfoLabel(1)->Text(), "Version - 12.40.0 BETA release");
}

TEST_F(AboutWindowTest, AFailedCheckStillFillsTheLines) {
  // The request throws instead of replying. The window must still open, say that it could not
  // check, and fill the version and build lines.
  SetVersionRequest([](const std::string&, int) -> std::string { throw std::bad_alloc(); });
  auto window = FreshAboutWindow();
  EXPECT_FALSE(window->IsClosed());
  EXPECT_EQ(window->UpdateLabel()->Text(), kUnableToCheckText);
  EXPECT_EQ(window->InfoLabel(1)->Text(), "Version - 3.0.1 FINAL release");
  EXPECT_EQ(window->InfoLabel(3)->Text(), "Build date - Dec 1, 2025");
}

TEST_F(AboutWindowTest, OnlyTheHostLabelOpensThePage) {
  ScopedSetting site(kSiteVariable, "https://www.quorvel.example");
  // The replaced request answers with text that is no version line, so no real request goes out
  // while the labels are clicked.
  SetVersionRequest([](const std::string&, int) { return std::string("XXXX"); });
  auto window = FreshAboutWindow();
  for (int64_t member = 0; member <= 4; ++member) {
    SCOPED_TRACE(member);
    opened.clear();
    // RaiseMouseDown returns false for every label. Only member 4, the host label, asks for a
    // page: the site setting's address with a page query appended, recorded in the fixture's
    // opened list.
    EXPECT_FALSE(window->InfoLabel(member)->RaiseMouseDown(1, 1));
    EXPECT_EQ(opened, member == 4
                          ? std::vector<std::string>{"https://www.quorvel.example/?page_id=83"}
                          : std::vector<std::string>{});
  }
}

TEST_F(AboutWindowTest, RefusedSiteSettingShowsTheDefaultHostAndOpensNothing) {
  const std::string settings[] = {
      "javascript:alert(1)//x",
      "ftp://downloads.quorvel.example",
      "https://host/path",
      "http://127.0.0.1:0",
      "https://www.quorvel.example:65536",
      "https://\x01\xfe\xff\x80"
      "quorvel",
      "",
  };
  // Every setting here is refused, each for its own reason. The host label then falls back to the
  // default host, the check reports that it could not run, a click opens nothing, and the update
  // text keeps its fixed host.
  for (const std::string& setting : settings) {
    SCOPED_TRACE(testing::PrintToString(setting));
    ScopedSetting site(kSiteVariable, setting);
    auto window = FreshAboutWindow();
    EXPECT_EQ(window->InfoLabel(4)->Text(), kDefaultMakerHost);
    EXPECT_EQ(window->UpdateLabel()->Text(), kUnableToCheckText);
    EXPECT_EQ(UpdateAvailableText(), "Update is available - www.quorvel.example");
    opened.clear();
    window->InfoLabel(4)->RaiseMouseDown(1, 1);
    EXPECT_TRUE(opened.empty());
    // Closing lets the next case build a fresh window from its own setting.
    window->Close();
  }
}

TEST_F(AboutWindowTest, LogoIsStretchedOverTheCanvas) {
  auto window = FreshAboutWindow();
  // The logo is drawn straight onto a transparent image of the canvas size, 205 by 194, so
  // equality shows that the window stretches the picture over the whole canvas.
  QImage expected(205, 194, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::transparent);
  {
    QPainter painter(&expected);
    Graphics g(painter, 205, 194);
    DrawEmbeddedPicture(g, kLogoPicture, 205, 194);
  }
  EXPECT_EQ(Painted(*window->Canvas1()), expected);
}

TEST_F(AboutWindowTest, AboutTwiceMakesOneWindowAndOneCheckAndOkStartsAfresh) {
  LoopbackServer server(LoopbackServer::Reply("Quorvel*Generator*3.0.1"));
  ScopedSetting site(kSiteVariable, server.Site());
  ASSERT_FALSE(RuntimeGetImplicitWindow("AboutWindow.AboutWindow"));

  EXPECT_TRUE(main->ChooseMenuItem(main->HelpAboutQuorvel()));
  auto first = AboutWindowInstance();
  EXPECT_TRUE(first->IsOpenOnScreen());
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_EQ(first->UpdateLabel()->Text(), kCurrentVersionText);

  // Asking again while the window is open returns that same window and sends no second version
  // request.
  EXPECT_TRUE(main->HelpAboutQuorvel_Action());
  EXPECT_EQ(AboutWindowInstance(), first);
  EXPECT_EQ(server.Requests(), 1);

  // OK closes the window and removes it from the runtime's implicit windows, so the next request
  // builds another one and checks again.
  first->PushButton1()->Push();
  EXPECT_TRUE(first->IsClosed());
  EXPECT_FALSE(RuntimeGetImplicitWindow("AboutWindow.AboutWindow"));

  EXPECT_TRUE(main->HelpAboutQuorvel_Action());
  auto second = AboutWindowInstance();
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->IsOpenOnScreen());
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(AboutWindowTest, MenuAccessorsFindAboutUnderHelpAndExitAsTheQuitItem) {
  auto about = main->HelpAboutQuorvel();
  ASSERT_TRUE(about);
  EXPECT_EQ(main->Help()->Child("HelpAboutQuorvel"), about);
  // About sits under Help, not directly on the menu bar. Exit is found as FileQuit under the File
  // menu, and of the two items only it is a QuitMenuItem.
  EXPECT_EQ(main->MenuBar()->Child("HelpAboutQuorvel"), nullptr);  // not on the bar itself
  auto quit = main->FileQuit();
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit->ClassName(), "QuitMenuItem");
  EXPECT_EQ(main->FileMenu()->Child("FileQuit"), quit);
  EXPECT_FALSE(std::dynamic_pointer_cast<QuitMenuItem>(about));
}

}  // namespace
