#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Color.h"
#include "framework/Events.h"
#include "framework/Object.h"
#include "framework/PropertySet.h"

class Window;

// Every control: a name on its window, an index in a control array, bound handlers.
class Control : public Object {
 public:
  static constexpr int64_t kNoIndex = -2147483648LL;

  std::string ClassName() const override { return "Control"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  // The keys this class adds to its base's, in one table built at compile time (each class
  // has its own; FindProperty searches it, then the base's).
  static PropertyTable OwnProperties();

  // The framework's control constructor; the program's own constructors end with it.
  virtual void Constructor() {}

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int64_t Index() const { return index_; }
  void SetIndex(int64_t index) { index_ = index; }

  // The window that holds the control, or nullptr.
  std::shared_ptr<::Window> Window() const { return window_.lock(); }

  bool HasHandler(int eventNumber) const { return handlers_.count(eventNumber) != 0; }
  const EventDelegate* Handler(int eventNumber) const;

  // Raises the event to its bound handler; unbound events do nothing.
  void RaiseAction(int eventNumber);
  bool RaiseMouseDown(int64_t x, int64_t y);

  // Called by the window once every control exists, before the window's own Open event.
  virtual void RaiseOpen() { RaiseAction(EventNumber::Open); }

 protected:
  friend class ::Window;
  friend void RuntimeAddEventHandler(Control&, int, EventDelegate);
  virtual void AttachToWindow(const std::shared_ptr<::Window>& window) { window_ = window; }

 private:
  std::string name_;
  int64_t index_ = kNoIndex;
  std::weak_ptr<::Window> window_;
  std::map<int, EventDelegate> handlers_;
};

// A control that keeps its own link to its window: the window tells it when the control is
// added. (`Index_` and `SetIndex_` keep clear of the control's own `Index`.)
class PaneChild {
 public:
  virtual ~PaneChild() = default;
  virtual void SetWindow(const std::shared_ptr<Object>& window) = 0;
  virtual std::shared_ptr<::Window> Window() const = 0;
  virtual int64_t Index_() const = 0;
  virtual void SetIndex_(int64_t index) = 0;
};

// A control with a widget placed in its window. Positions are window coordinates; a child
// of another control (InitialParent) sits inside that control's widget.
class RectControl : public Control {
 public:
  explicit RectControl(QWidget* widget);
  ~RectControl() override;

  std::string ClassName() const override { return "RectControl"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  int64_t Left() const { return left_; }
  int64_t Top() const { return top_; }
  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }
  void SetLeft(int64_t v);
  void SetTop(int64_t v);
  void SetWidth(int64_t v);
  void SetHeight(int64_t v);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Transparent() const { return transparent_; }
  // An opaque control fills its area with the window colour; a transparent one lets its
  // parent show through.
  void SetTransparent(bool v);
  const std::string& Tooltip() const { return tooltip_; }
  void SetTooltip(const std::string& v);
  int64_t TabIndex() const { return tabIndex_; }
  void SetTabIndex(int64_t v) { tabIndex_ = v; }
  int64_t TabPanelIndex() const { return tabPanelIndex_; }
  void SetTabPanelIndex(int64_t v);
  bool TabStop() const { return tabStop_; }
  // The Tab key stops at the control, or only a click gives it the keyboard focus.
  void SetTabStop(bool v);
  const std::string& InitialParent() const { return initialParent_; }
  void SetInitialParent(const std::string& v);

  // Flags the framework keeps without effect on this platform.
  void SetLockLeft(bool v) { lockLeft_ = v; }
  void SetLockTop(bool v) { lockTop_ = v; }
  void SetLockRight(bool v) { lockRight_ = v; }
  void SetLockBottom(bool v) { lockBottom_ = v; }
  void SetAllowAutoDeactivate(bool v) { allowAutoDeactivate_ = v; }
  bool LockLeft() const { return lockLeft_; }
  bool LockTop() const { return lockTop_; }
  bool LockRight() const { return lockRight_; }
  bool LockBottom() const { return lockBottom_; }

  // Repaints the control (at once when `immediately`) with the controls inside it.
  void Refresh(bool immediately = false);

  QWidget* Widget() const { return widget_; }
  // Where children of this control go; a page panel has one container per page.
  virtual QWidget* ChildContainer(int64_t tabPanelIndex) const;

 protected:
  void AttachToWindow(const std::shared_ptr<::Window>& window) override;
  // Puts the widget into its parent at its window coordinates.
  void Place();
  // The widgets that take the keyboard focus for the control; a control made of several
  // (a segmented button) names its parts, not the widget that holds them.
  virtual std::vector<QWidget*> FocusWidgets() const;
  // The focus a widget of the control keeps when it is no Tab stop: a click may focus it.
  virtual Qt::FocusPolicy FocusWithoutTabStop() const { return Qt::ClickFocus; }
  // Gives one of them the focus that TabStop asks for.
  void FocusAsTabStop(QWidget* widget) const;

 private:
  struct Placement {
    QWidget* parent;
    int64_t originLeft, originTop;
  };
  // Where the widget goes under `parentName`, on page `tabPanelIndex`; nothing before the
  // control is in an open window. Raises when the parent is missing or lies inside the control.
  std::optional<Placement> Resolve(const std::string& parentName, int64_t tabPanelIndex) const;

  QPointer<QWidget> widget_;
  int64_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool enabled_ = true, visible_ = true, transparent_ = false, tabStop_ = true;
  bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
  bool allowAutoDeactivate_ = true;
  // Whether the widget takes the focus at all (a label or a group box never does).
  bool takesFocus_;
  std::string tooltip_, initialParent_;
  int64_t tabIndex_ = 0, tabPanelIndex_ = 0;
};

// The font that "System" at size 0 stands for.
QFont SystemFont();

// Font and caption properties shared by the text controls.
class TextStyle {
 public:
  void SetBold(bool v);
  void SetItalic(bool v);
  void SetUnderline(bool v);
  void SetFontName(const std::string& v);
  // 0 is the system's default size; sizes are bounded by the largest text a screen shows.
  void SetFontSize(float v);
  void SetFontUnit(::FontUnit v);
  bool Bold() const { return bold_; }
  bool Italic() const { return italic_; }
  bool Underline() const { return underline_; }
  const std::string& FontName() const { return fontName_; }
  float FontSize() const { return fontSize_; }
  ::FontUnit FontUnit() const { return fontUnit_; }

 protected:
  explicit TextStyle(QWidget* widget) : target_(widget) {}
  // "System" and size 0 are the system's user-interface font and size.
  QFont Font() const;
  void Apply();

 private:
  QPointer<QWidget> target_;
  bool bold_ = false, italic_ = false, underline_ = false;
  std::string fontName_ = "System";
  float fontSize_ = 0.0f;
  ::FontUnit fontUnit_ = ::FontUnit::Default;
};

#define QUORVEL_TEXT_STYLE_PROPERTIES(Class)                                                    \
  QUORVEL_PROPERTY(Class, Bold, Boolean, bool), QUORVEL_PROPERTY(Class, Italic, Boolean, bool), \
      QUORVEL_PROPERTY(Class, Underline, Boolean, bool),                                        \
      QUORVEL_PROPERTY(Class, FontName, String, std::string),                                   \
      QUORVEL_PROPERTY(Class, FontSize, Single, float),                                         \
      QUORVEL_PROPERTY(Class, FontUnit, FontUnit, ::FontUnit)
