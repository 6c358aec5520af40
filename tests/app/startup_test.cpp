/*
 * Tests of the application object and startup: the defaults of a new Kembit and the application
 * events it handles, the version data and menu bar of the created application object,
 * AppInstance's check on the object's class, the build stamp, the main menu bar built from
 * kMainMenus, quitting before the event loop, and the exception helper trampoline.
 */
#include <gtest/gtest.h>

#include <iterator>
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
  // dialTYPE is the only field that starts non-zero; the loop and the two offsets check every
  // other one.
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
  // AppInstance needs the registered object to be a Kembit; a plain Application makes it throw
  // instead of returning null.
  RuntimeRegisterAppObject(std::make_shared<Application>());
  EXPECT_THROW(AppInstance(), IllegalCastException);
}

TEST(BuildStamp, EveryCallGivesANewDateOfTheBuildTime) {
  // Each call gives a new object, so resetting the first one's seconds to 0 leaves the next call's
  // value unchanged.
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

// The bar holds its menus' lists and nothing else, in their order; quit items are of the quit
// class.
TEST(MainMenuBar, HoldsTheMenusOfItsListsBuiltOnce) {
  auto bar = MainMenuBarInstance();
  EXPECT_EQ(MainMenuBarInstance(), bar);
  // The bar must hold exactly the menus listed in kMainMenus, in that order and with nothing
  // added.
  ASSERT_EQ(bar->Count(), int64_t(std::size(kMainMenus)));
  for (size_t m = 0; m < std::size(kMainMenus); ++m) {
    const MainMenu& expected = kMainMenus[m];
    const auto& menu = bar->Children()[m];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(menu->Name(), expected.name);
    EXPECT_EQ(menu->Text(), expected.text);
    EXPECT_EQ(std::dynamic_pointer_cast<QuitMenuItem>(menu), nullptr);
    ASSERT_EQ(menu->Count(), int64_t(expected.items.size()));
    for (size_t i = 0; i < expected.items.size(); ++i) {
      const auto& item = menu->Children()[i];
      EXPECT_EQ(item->Name(), expected.items[i].name);
      EXPECT_EQ(item->Text(), expected.items[i].text);
      // Only the items marked quits in their list are built as quit items; no menu itself is one.
      EXPECT_EQ(std::dynamic_pointer_cast<QuitMenuItem>(item) != nullptr, expected.items[i].quits);
      EXPECT_EQ(item->Count(), 0);
    }
    // Every menu and each of its items must be auto-enabled, visible and without a shortcut.
    std::vector<std::shared_ptr<MenuItem>> shown = menu->Children();
    shown.push_back(menu);
    for (const auto& item : shown) {
      EXPECT_TRUE(item->AutoEnabled()) << item->Name();
      EXPECT_TRUE(item->Visible()) << item->Name();
      EXPECT_EQ(item->Shortcut(), "") << item->Name();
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
  // A quit requested before the loop starts is kept, so RuntimeRun returns at once and the exit
  // code is the one passed to QuitApplication.
  QuitApplication(0);
  RuntimeRun();  // returns at once
  RuntimePerformFinalizers();
  EXPECT_EQ(RuntimeExit(), 0);
}

TEST(Startup, ExceptionHelperTrampolineCallsItsTarget) {
  int a = 1, b = 2;
  void* seenFirst = nullptr;
  void* seenSecond = nullptr;
  // The trampoline must hand both pointers to its target unchanged and return the target's result.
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
