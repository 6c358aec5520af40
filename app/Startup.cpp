/*
 * Drives start-up and shutdown. ProgramEntry initialises the runtime, registers every class, runs
 * ProgramMain, runs the finalizers and returns the runtime's exit code. ProgramMain goes through
 * RunMain, which creates the Kembit application object with its menu bar, hands the default-window
 * callback to the framework and then runs the runtime. A std::exception thrown by any of these
 * steps becomes the runtime's unhandled-exception report. ProgramEntryThen keeps the same order
 * with an empty command line and adds a callback after the default window opens.
 */
#include "app/Startup.h"

#include "app/Kembit.h"
#include "app/MainMenuBar.h"
#include "framework/Application.h"
#include "framework/Runtime.h"
#include "main_window/MainWindow.h"
#include "windows/AboutWindow.h"
#include "windows/ResultWindow.h"
#include "windows/SettingsWindow.h"

std::shared_ptr<Object> ExceptionHelperTrampoline(const ExceptionHelperTarget& target, void* first,
                                                  void* second) {
  return target(first, second);
}

void RuntimePerformInitializers() {
  RuntimeRegisterClass("Kembit", "Application");
  RuntimeRegisterClass("MainWindow._wrapper_DelayTimer", "Timer");
  RuntimeRegisterClass("MainWindow._wrapper_UpdateTimer", "Timer");
  RuntimeRegisterClass("MainWindow.Digit", "Canvas");
  RuntimeRegisterClass("MainWindow.Gauge", "Canvas");
  RegisterMainWindowClass();
  RuntimeRegisterClass("MainMenuBar.MainMenuBar", "MenuBar");
  RegisterResultWindowClass();
  RegisterAboutWindowClasses();
  RegisterSettingsWindowClasses();
}

void RethrowPending() {
  if (std::exception_ptr pending = RuntimeTakePendingException()) std::rethrow_exception(pending);
}

void CreateApplicationObject() {
  auto app = std::make_shared<Kembit>();
  app->Constructor();
  app->x_SetVersionData(3, 0, 1, 0, 3, kLongVersion, "", "");
  app->SanityCheckWDDM();
  app->SetMenuBar(MainMenuBarInstance());
  RuntimeRegisterAppObject(app);
}

void InitialiseClasses() {
  // Checking before and after creating the application object makes an exception left pending by
  // class registration or by the object's setup surface inside RunMain's try, where it is
  // reported.
  RethrowPending();
  CreateApplicationObject();
  RethrowPending();
}

void OpenDefaultWindow() {
  MainWindowInstance();
}

void DefaultWindowCallback() {
  OpenDefaultWindow();
}

namespace {

void RunMain(const std::function<void()>& windowCallback) {
  try {
    InitialiseClasses();
    RunFrameworkInitialization(windowCallback);
    RuntimeRun();
  } catch (const std::exception& error) {
    // Only std::exception and its subclasses are caught here; any other thrown type leaves RunMain
    // unhandled.
    RuntimeNoteStartupFailure();
    RuntimeUnhandledException(error);
  }
}

}  // namespace

void ProgramMain() {
  RunMain(DefaultWindowCallback);
}

int ProgramEntry(void* instance, void* previousInstance, const std::string& commandLine,
                 int showMode) {
  RuntimeInit(instance, previousInstance, commandLine, showMode);
  RuntimePerformInitializers();
  ProgramMain();
  RuntimePerformFinalizers();
  return RuntimeExit();
}

int ProgramEntryThen(const std::function<void()>& onceOpen) {
  RuntimeInit(nullptr, nullptr, "", 0);
  RuntimePerformInitializers();
  // Capturing onceOpen by reference is sound because RunMain finishes before ProgramEntryThen
  // returns.
  RunMain([&] {
    DefaultWindowCallback();
    onceOpen();
  });
  RuntimePerformFinalizers();
  return RuntimeExit();
}
