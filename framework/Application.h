#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Object.h"

class MenuBar;
class Window;

// The desktop application object: version data and the application's menu bar.
class Application : public Object {
 public:
  std::string ClassName() const override { return "Application"; }

  virtual void x_SetVersionData(int64_t major, int64_t minor, int64_t bug, int64_t nonRelease,
                                int64_t stageCode, const std::string& longVersion,
                                const std::string& shortVersion, const std::string& packageInfo);
  // The display-driver check of another platform; nothing to check here.
  virtual void SanityCheckWDDM() {}

  int64_t MajorVersion() const { return major_; }
  int64_t MinorVersion() const { return minor_; }
  int64_t BugVersion() const { return bug_; }
  int64_t NonReleaseVersion() const { return nonRelease_; }
  int64_t StageCode() const { return stage_; }  // 0 development, 1 alpha, 2 beta, 3 final
  const std::string& LongVersion() const { return longVersion_; }
  const std::string& ShortVersion() const { return shortVersion_; }
  const std::string& PackageInfo() const { return packageInfo_; }
  const std::string& Copyright() const { return longVersion_; }

  std::shared_ptr<::MenuBar> MenuBar() const { return menuBar_; }
  void SetMenuBar(std::shared_ptr<::MenuBar> bar) { menuBar_ = std::move(bar); }

 private:
  int64_t major_ = 0, minor_ = 0, bug_ = 0, nonRelease_ = 0, stage_ = 0;
  std::string longVersion_, shortVersion_, packageInfo_;
  std::shared_ptr<::MenuBar> menuBar_;
};

// ---- The runtime ----

// Brings up the runtime and the GUI; the command line goes to Qt. Creates the
// QApplication unless one exists (tests make their own); RuntimePerformFinalizers deletes it.
// The run starts afresh: no quit requested, no start-up failure, no exception pending.
void RuntimeInit(void* instance, void* previousInstance, const std::string& commandLine,
                 int showMode);

// The command line as one text, as program entry receives it: arguments separated by a blank;
// one that is empty or holds a blank, tab, double quote or backslash goes between double quotes,
// with a backslash before each double quote and backslash inside. Splitting gives back the
// arguments exactly.
std::string RuntimeCommandLineFromArguments(const std::vector<std::string>& arguments);
// Blanks and tabs outside double quotes separate arguments; a backslash takes the next character
// as it is.
std::vector<std::string> RuntimeArgumentsFromCommandLine(const std::string& commandLine);

// Class registration: a name, its base and the window events its handlers serve.
// A second registration of a name does nothing.
void RuntimeRegisterClass(const std::string& className, const std::string& baseName,
                          const std::vector<std::string>& handledEvents = {});
bool RuntimeIsClassRegistered(const std::string& className);
// True when the class registered a handler of that event name.
bool RuntimeUserIsEventHandled(const std::string& className, const std::string& eventName);

void RuntimeRegisterAppObject(std::shared_ptr<Application> app);
std::shared_ptr<Application> getAppObject();

// A raised exception that a start-up step leaves for the next RethrowPending.
void RuntimeSetPendingException(std::exception_ptr error);
std::exception_ptr RuntimeTakePendingException();

// Calls the default-window callback once.
void RunFrameworkInitialization(const std::function<void()>& defaultWindowCallback);
// Runs the event loop until QuitApplication; returns at once if a quit came before.
void RuntimeRun();
// Ends the event loop (and any modal loop inside it); a second call does no harm.
void QuitApplication(int exitCode = 0);
bool RuntimeQuitRequested();
// Releases the open windows and the application object, deletes the widgets of closed
// windows, then the Qt application if the runtime made it: after this no widget, timer or
// picture of the program is left.
void RuntimePerformFinalizers();
// The process's exit code: the quit's, else 1 after an unhandled start-up failure, else 0.
int RuntimeExit();
void RuntimeNoteStartupFailure();

// The open window of that class, also while it is being built; nullptr when none.
std::shared_ptr<Window> RuntimeGetImplicitWindow(const std::string& className);

// The open-window registry, kept by the windows themselves.
void RuntimeEnterOpenWindow(const std::shared_ptr<Window>& window);
void RuntimeLeaveOpenWindow(const Window* window);
