/*
 * Keeps one process-wide runtime state behind State(): registered classes and the events they
 * handle, the application object, the open windows, a pending exception, and the Qt application
 * the runtime made. RuntimeInit clears the per-run flags and, only when no Qt application exists
 * yet, builds argv from the command line and creates one. RuntimeRun enters the event loop unless
 * a quit was already asked for, QuitApplication records the first exit code, and
 * RuntimePerformFinalizers frees windows, then the application object, then the Qt application.
 * RuntimeExit then reports the code.
 */
#include "framework/Application.h"

#include <QApplication>
#include <map>
#include <set>
#include <utility>

#include "framework/Control.h"
#include "framework/Menu.h"
#include "framework/Window.h"

namespace {

// One registered class: its base name and the names of the events its handlers cover, as
// RuntimeUserIsEventHandled looks them up.
struct RegisteredClass {
  std::string base;
  std::set<std::string> events;
};

struct RuntimeState {
  std::map<std::string, RegisteredClass> classes;
  std::shared_ptr<Application> app;
  std::vector<std::shared_ptr<Window>> openWindows;
  std::exception_ptr pending;
  // Made by RuntimeInit and deleted by the finalizers, inside program entry. Never owned by
  // this static: its destructor runs after main, when Qt's own globals are already gone.
  QApplication* ownedQtApp = nullptr;
  // Owns the strings that argv points into; QApplication takes argc by reference and needs argv
  // valid for its whole life, so all three live in this static.
  std::vector<std::string> arguments;
  std::vector<char*> argv;
  int argc = 0;
  bool quitRequested = false;
  bool startupFailed = false;
  int exitCode = 0;
};

// Built on first use and shared by every function below.
RuntimeState& State() {
  static RuntimeState state;
  return state;
}

}  // namespace

void Application::x_SetVersionData(int64_t major, int64_t minor, int64_t bug, int64_t nonRelease,
                                   int64_t stageCode, const std::string& longVersion,
                                   const std::string& shortVersion,
                                   const std::string& packageInfo) {
  major_ = major;
  minor_ = minor;
  bug_ = bug;
  nonRelease_ = nonRelease;
  stage_ = stageCode;
  longVersion_ = longVersion;
  shortVersion_ = shortVersion;
  packageInfo_ = packageInfo;
}

std::string RuntimeCommandLineFromArguments(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    if (!argument.empty() && argument.find_first_of(" \t\"\\") == std::string::npos) {
      line += argument;
      continue;
    }
    line += '"';
    for (char c : argument) {
      if (c == '"' || c == '\\') line += '\\';
      line += c;
    }
    line += '"';
  }
  return line;
}

// A backslash takes the next character literally, in or out of quotes; a lone backslash at the
// very end stays an ordinary character. Blanks split words only outside quotes.
std::vector<std::string> RuntimeArgumentsFromCommandLine(const std::string& commandLine) {
  std::vector<std::string> arguments;
  std::string word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < commandLine.size(); ++i) {
    const char c = commandLine[i];
    if (c == '\\' && i + 1 < commandLine.size()) {
      word += commandLine[++i];
      inWord = true;
    } else if (c == '"') {
      quoted = !quoted;
      inWord = true;  // "" is an empty argument
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) arguments.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) arguments.push_back(std::move(word));
  return arguments;
}

void RuntimeInit(void*, void*, const std::string& commandLine, int) {
  RuntimeState& s = State();
  // A run begins with nothing asked of it yet, whatever an earlier run in this process left.
  s.quitRequested = false;
  s.startupFailed = false;
  s.exitCode = 0;
  s.pending = nullptr;
  // An existing Qt application is kept as it is, and the arguments are not rebuilt.
  if (QCoreApplication::instance()) return;
  // The first argument stands in argv's program-name slot.
  s.arguments = {"quorvel"};
  for (std::string& argument : RuntimeArgumentsFromCommandLine(commandLine))
    s.arguments.push_back(std::move(argument));
  for (auto& argument : s.arguments) s.argv.push_back(argument.data());
  s.argv.push_back(nullptr);
  s.argc = int(s.arguments.size());
  s.ownedQtApp = new QApplication(s.argc, s.argv.data());
  QApplication::setFont(SystemFont());
}

void RuntimeRegisterClass(const std::string& className, const std::string& baseName,
                          const std::vector<std::string>& handledEvents) {
  auto& classes = State().classes;
  // The first registration of a name wins; later ones are ignored.
  if (classes.count(className)) return;
  classes[className] = {baseName, {handledEvents.begin(), handledEvents.end()}};
}

bool RuntimeIsClassRegistered(const std::string& className) {
  return State().classes.count(className) != 0;
}

bool RuntimeUserIsEventHandled(const std::string& className, const std::string& eventName) {
  auto it = State().classes.find(className);
  return it != State().classes.end() && it->second.events.count(eventName) != 0;
}

void RuntimeRegisterAppObject(std::shared_ptr<Application> app) {
  State().app = std::move(app);
}

std::shared_ptr<Application> getAppObject() {
  return State().app;
}

void RuntimeSetPendingException(std::exception_ptr error) {
  State().pending = error;
}

std::exception_ptr RuntimeTakePendingException() {
  // Emptied as it is taken, so each error is handed out once.
  return std::exchange(State().pending, nullptr);
}

void RunFrameworkInitialization(const std::function<void()>& defaultWindowCallback) {
  // Closing the last window does not end the loop; only QuitApplication does.
  QApplication::setQuitOnLastWindowClosed(false);
  if (defaultWindowCallback) defaultWindowCallback();
}

void RuntimeRun() {
  // A quit asked for before the loop starts would not stop exec, so the loop is skipped.
  if (State().quitRequested) return;
  QApplication::exec();
}

void QuitApplication(int exitCode) {
  RuntimeState& s = State();
  // Only the first quit's exit code counts.
  if (s.quitRequested) return;
  s.quitRequested = true;
  s.exitCode = exitCode;
  QCoreApplication::exit(exitCode);
}

bool RuntimeQuitRequested() {
  return State().quitRequested;
}

void RuntimePerformFinalizers() {
  RuntimeState& s = State();
  // Windows go before the application object, and everything the program made goes before
  // the Qt application that the runtime made.
  auto windows = std::move(s.openWindows);
  // Moved out before clearing, so whatever a window's destruction does to openWindows acts on the
  // emptied member, not on the vector being cleared.
  windows.clear();
  s.app.reset();
  // Closed windows hand their widgets to Qt for deletion; they go now, not at the next loop.
  if (QCoreApplication::instance())
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (QApplication* qtApp = std::exchange(s.ownedQtApp, nullptr)) delete qtApp;
}

void RuntimeNoteStartupFailure() {
  State().startupFailed = true;
}

int RuntimeExit() {
  RuntimeState& s = State();
  // The quit's code comes first; otherwise 1 after a failed start-up, else 0.
  if (s.quitRequested) return s.exitCode;
  return s.startupFailed ? 1 : 0;
}

void RuntimeEnterOpenWindow(const std::shared_ptr<Window>& window) {
  auto& windows = State().openWindows;
  // Entering the same window twice keeps one entry.
  for (const auto& open : windows)
    if (open == window) return;
  windows.push_back(window);
}

void RuntimeLeaveOpenWindow(const Window* window) {
  auto& windows = State().openWindows;
  std::erase_if(windows,
                [window](const std::shared_ptr<Window>& open) { return open.get() == window; });
}

// The first match in the order windows were entered, or null when none has that class name.
std::shared_ptr<Window> RuntimeGetImplicitWindow(const std::string& className) {
  for (const auto& window : State().openWindows)
    if (window->ClassName() == className) return window;
  return nullptr;
}
