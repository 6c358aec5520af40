#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/Kembit.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "framework/Application.h"
#include "framework/Menu.h"

namespace {

TEST(Kembit, NewObjectHasItsDefaultsAndZeroElsewhere) {
  Kembit app;
  EXPECT_EQ(app.dialTYPE, 1);
  EXPECT_FALSE(app.SyncWindow);
  for (int64_t field : {app.BusHZ, app.BusVOLT, app.GenSPEED, app.genVOLT, app.genPOLES,
                        app.dial1POS, app.Schematic, app.dial2POS})
    EXPECT_EQ(field, 0);
  EXPECT_EQ(app.VoltOffSet, 0.0);
  EXPECT_EQ(app.BusVoltOffSet, 0.0);
}

TEST(Kembit, HandlesNoApplicationEvent) {
  RuntimePerformInitializers();
  Kembit app;
  for (const char* event : {"Open", "Close", "CancelClose", "NewDocument", "UnhandledException",
                            "Activate", "no such event", ""})
    EXPECT_FALSE(app.IsEventImplemented(event)) << event;
}

TEST(Startup, ApplicationObjectCarriesVersionDataAndTheMenuBar) {
  CreateApplicationObject();
  auto app = AppInstance();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->MajorVersion(), 3);
  EXPECT_EQ(app->MinorVersion(), 0);
  EXPECT_EQ(app->BugVersion(), 1);
  EXPECT_EQ(app->NonReleaseVersion(), 0);
  EXPECT_EQ(app->StageCode(), 3);
  EXPECT_EQ(app->ShortVersion(), "");
  EXPECT_EQ(app->PackageInfo(), "");
  EXPECT_FALSE(app->LongVersion().empty());
  EXPECT_EQ(app->Copyright(), app->LongVersion());
  // The bar exists before any window does.
  EXPECT_EQ(app->MenuBar(), MainMenuBarInstance());
  EXPECT_EQ(AppInstance(), app);
}

TEST(Startup, AppInstanceRaisesWhenTheApplicationObjectIsAnotherClass) {
  RuntimeRegisterAppObject(std::make_shared<Application>());
  EXPECT_THROW(AppInstance(), IllegalCastException);
}

TEST(BuildStamp, EveryCallGivesANewDateOfTheBuildTime) {
  auto first = BuildStamp();
  auto second = BuildStamp();
  ASSERT_NE(first, second);
  EXPECT_EQ(first->TotalSeconds(), 3847420404.0);
  first->SetTotalSeconds(0);
  EXPECT_EQ(BuildStamp()->TotalSeconds(), 3847420404.0);
  EXPECT_EQ(second->Year(), 2025);
  EXPECT_EQ(second->Month(), 12);
  EXPECT_EQ(second->Day(), 1);
  EXPECT_EQ(second->Hour(), 7);
  EXPECT_EQ(second->Minute(), 53);
  EXPECT_EQ(second->Second(), 24);
}

// The bar holds its list's items and nothing else: each menu in the order a row first names
// it, with the texts of its rows and their items in their order, quit items of the quit class.
TEST(MainMenuBar, HoldsTheItemsOfItsListBuiltOnce) {
  auto bar = MainMenuBarInstance();
  EXPECT_EQ(MainMenuBarInstance(), bar);
  std::vector<std::string> menus;
  std::map<std::string, std::vector<std::string>> items;
  for (const MainMenuEntry& entry : kMainMenuItems) {
    SCOPED_TRACE(entry.itemName);
    if (items.count(entry.menuName) == 0) menus.push_back(entry.menuName);
    items[entry.menuName].push_back(entry.itemName);
    const auto menu = bar->Child(entry.menuName);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Text(), entry.menuText);
    const auto item = menu->Child(entry.itemName);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Text(), entry.itemText);
    EXPECT_EQ(std::dynamic_pointer_cast<QuitMenuItem>(item) != nullptr, entry.quits);
  }
  auto names = [](const MenuItem& holder) {
    std::vector<std::string> names;
    for (const auto& child : holder.Children()) names.push_back(child->Name());
    return names;
  };
  ASSERT_EQ(names(*bar), menus);
  for (const auto& menu : bar->Children()) {
    SCOPED_TRACE(menu->Name());
    EXPECT_EQ(names(*menu), items[menu->Name()]);
    EXPECT_EQ(std::dynamic_pointer_cast<QuitMenuItem>(menu), nullptr);
    for (const auto& item : menu->Children()) EXPECT_EQ(item->Count(), 0) << item->Name();
    std::vector<std::shared_ptr<MenuItem>> shown = menu->Children();
    shown.push_back(menu);
    for (const auto& item : shown) {
      EXPECT_TRUE(item->AutoEnabled());
      EXPECT_TRUE(item->Visible());
      EXPECT_EQ(item->Shortcut(), "");
    }
  }
}

// Whatever else the bar holds: File, first, with its quit item Exit, and Help with About.
TEST(MainMenuBar, FileWithExitComesFirstAndHelpHoldsAbout) {
  auto bar = MainMenuBarInstance();
  ASSERT_GE(bar->Count(), 2);
  const auto& file = bar->Children()[0];
  EXPECT_EQ(file->Name(), "FileMenu");
  EXPECT_EQ(file->Text(), "&File");
  const auto exit = file->Child("FileQuit");
  ASSERT_NE(exit, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<QuitMenuItem>(exit), nullptr);
  EXPECT_EQ(exit->Text(), "E&xit");
  const auto help = bar->Child("Help");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Text(), "Help");
  const auto about = help->Child("HelpAboutQuorvel");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<QuitMenuItem>(about), nullptr);
  EXPECT_EQ(about->Text(), "About Quorvel");
}

TEST(Startup, QuitBeforeTheLoopEndsTheRunWithTheQuitCode) {
  QuitApplication(0);
  RuntimeRun();  // returns at once
  RuntimePerformFinalizers();
  EXPECT_EQ(RuntimeExit(), 0);
}

TEST(Startup, ExceptionHelperTrampolineCallsItsTarget) {
  int a = 1, b = 2;
  void* seenFirst = nullptr;
  void* seenSecond = nullptr;
  auto result = ExceptionHelperTrampoline(
      [&](void* first, void* second) {
        seenFirst = first;
        seenSecond = second;
        return std::make_shared<Object>();
      },
      &a, &b);
  EXPECT_NE(result, nullptr);
  EXPECT_EQ(seenFirst, &a);
  EXPECT_EQ(seenSecond, &b);
}

}  // namespace
