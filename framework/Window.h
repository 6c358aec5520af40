#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Color.h"
#include "framework/Control.h"
#include "framework/Object.h"
#include "framework/PropertySet.h"

class MenuBar;
class MenuItem;
class QEventLoop;
class PushButton;
class WindowFit;

// A top-level window. Its content area is exactly Width x Height; the menu bar sits above.
// Constructor() builds it: Layout, CreateControls, AddMenuHandlers, the controls' Open
// events and the window's Open event, in this order, before it returns.
class Window : public Object {
 public:
  Window();
  ~Window() override;

  std::string ClassName() const override { return "Window"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  void Constructor();

  // Asks the runtime whether the window's class registered a handler of the named event.
  bool IsEventImplemented(const std::string& eventName) const;

  // The window's events; a subclass overrides those it handles.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers(std::shared_ptr<Object> /*target*/) {}
  virtual void Event_Open() {}
  virtual void Event_Close() {}

  // Shows the window and returns at once.
  void Show();
  // Shows the window modally within `parent`; returns once the window has closed.
  void ShowModalWithin(const std::shared_ptr<Window>& parent);
  // Runs the Close event, removes the window from the open windows and destroys its widgets.
  void Close();
  bool IsClosed() const { return closed_; }
  bool IsOpenOnScreen() const;

  // Control registry. Lookups raise NilObjectException for a name (and index) not held.
  void AddControl(const std::string& name, const std::shared_ptr<Control>& control);
  std::shared_ptr<Control> ControlByName(const std::string& name) const;
  std::shared_ptr<Control> ControlByNameIndex(const std::string& name, int64_t index) const;
  std::vector<std::shared_ptr<Control>> Controls() const;

  // Menu handlers by menu item name; the handler answers whether it handled the choice.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  // Runs the choice of a menu item as the menu would: the quit item quits, others go to
  // their handler. Answers whether something handled it.
  bool ChooseMenuItem(const std::shared_ptr<MenuItem>& item);

  std::shared_ptr<::MenuBar> MenuBar() const { return menuBar_; }
  void SetMenuBar(std::shared_ptr<::MenuBar> bar);

  // Presses the default push button, as the Enter key does.
  bool PressDefaultButton();

  // Properties of the window's set.
  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }
  void SetWidth(int64_t v);
  void SetHeight(int64_t v);
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v);
  int64_t Type() const { return type_; }
  void SetType(int64_t v) { type_ = v; }
  bool Resizeable() const { return resizeable_; }
  void SetResizeable(bool v);
  bool HasCloseButton() const { return hasCloseButton_; }
  void SetHasCloseButton(bool v);
  bool HasMinimizeButton() const { return hasMinimizeButton_; }
  void SetHasMinimizeButton(bool v);
  bool HasMaximizeButton() const { return hasMaximizeButton_; }
  void SetHasMaximizeButton(bool v);
  void SetHasFullScreenButton(bool v) { hasFullScreenButton_ = v; }
  void SetMinimumWidth(int64_t v);
  void SetMinimumHeight(int64_t v);
  void SetMaximumWidth(int64_t v);
  void SetMaximumHeight(int64_t v);
  void SetComposite(bool v) { composite_ = v; }
  void SetMacProcID(int64_t v) { macProcID_ = v; }
  void SetFullScreen(bool v) { fullScreen_ = v; }
  int64_t DefaultLocation() const { return defaultLocation_; }
  void SetDefaultLocation(int64_t v) { defaultLocation_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void SetHasBackgroundColor(bool v);
  Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color v);
  bool MenuBarVisible() const { return menuBarVisible_; }
  void SetMenuBarVisible(bool v);

  // The Qt side, for the controls and for tests.
  QWidget* TopWidget() const { return top_; }
  QWidget* ContentWidget() const { return content_; }
  QMenuBar* QtMenuBar() const { return qtMenuBar_; }

  // Called by the top-level widget when the user asks to close the window.
  void UserRequestedClose();
  // Called by the top-level widget as it is moved or resized while it AwaitsFrame: once the
  // window manager has framed the window, its whole frame is kept on the screen.
  void KeepFrameOnScreen();
  bool AwaitsFrame() const;
  // Where the window does not fit the screen, its content scrolls in this area; else null.
  QScrollArea* Scroller() const;

 private:
  void BuildQtMenuBar();
  void ApplyFlags();
  void ApplySize();
  void ApplyBackground();
  void Place(const std::shared_ptr<Window>& parent);

  struct Entry {
    std::string name;
    std::shared_ptr<Control> control;
  };
  std::vector<Entry> controls_;
  std::map<std::string, std::function<bool()>> menuHandlers_;
  std::shared_ptr<::MenuBar> menuBar_;

  QPointer<QWidget> top_;
  QPointer<QWidget> content_;
  QPointer<QMenuBar> qtMenuBar_;
  std::unique_ptr<WindowFit> fit_;
  QEventLoop* modalLoop_ = nullptr;
  bool constructing_ = false, constructed_ = false, closed_ = false, shown_ = false;

  int64_t width_ = 300, height_ = 300;
  int64_t minimumWidth_ = 64, minimumHeight_ = 64, maximumWidth_ = 32000, maximumHeight_ = 32000;
  int64_t type_ = 0, macProcID_ = 0, defaultLocation_ = 0;
  std::string title_;
  bool hasCloseButton_ = true, hasMaximizeButton_ = false, hasMinimizeButton_ = true,
       hasFullScreenButton_ = false, resizeable_ = false, composite_ = false, fullScreen_ = false,
       visible_ = true, hasBackgroundColor_ = false, menuBarVisible_ = true;
  Color backgroundColor_ = Color(0x00FFFFFF);
};
