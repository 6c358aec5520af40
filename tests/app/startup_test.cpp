#include <gtest/gtest.h>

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

TEST(MainMenuBar, FileWithExitThenHelpWithAboutBuiltOnce) {
  auto bar = MainMenuBarInstance();
  EXPECT_EQ(MainMenuBarInstance(), bar);
  ASSERT_EQ(bar->Count(), 2);
  const auto& file = bar->Children()[0];
  const auto& help = bar->Children()[1];
  EXPECT_EQ(file->Name(), "FileMenu");
  EXPECT_EQ(file->Text(), "&File");
  EXPECT_EQ(help->Name(), "Help");
  EXPECT_EQ(help->Text(), "Help");
  ASSERT_EQ(file->Count(), 1);
  ASSERT_EQ(help->Count(), 1);
  auto exit = file->Children()[0];
  auto about = help->Children()[0];
  EXPECT_NE(std::dynamic_pointer_cast<QuitMenuItem>(exit), nullptr);
  EXPECT_EQ(exit->Name(), "FileQuit");
  EXPECT_EQ(exit->Text(), "E&xit");
  EXPECT_EQ(std::dynamic_pointer_cast<QuitMenuItem>(about), nullptr);
  EXPECT_EQ(about->Name(), "HelpAboutQuorvel");
  EXPECT_EQ(about->Text(), "About Quorvel");
  for (const auto& item : {file, help, exit, about}) {
    EXPECT_TRUE(item->AutoEnabled());
    EXPECT_TRUE(item->Visible());
    EXPECT_EQ(item->Shortcut(), "");
  }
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
