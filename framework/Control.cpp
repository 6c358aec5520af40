/*
 * Implements the base control and the placed control. Control finds properties by searching each
 * class's own table and then its base's, and it keeps one handler per event number, calling it
 * only when the stored delegate has the expected kind. RectControl stores each geometry or parent
 * property and then calls Place. Place uses Resolve to find the parent widget and origin and does
 * nothing until the control is attached to a window that has a content widget. TextStyle rebuilds
 * the whole font from its fields on every setter and pushes it to its widget.
 */
#include "framework/Control.h"

#include <QApplication>
#include <QFontDatabase>
#include <algorithm>

#include "framework/Limits.h"
#include "framework/Window.h"

// Built once at compile time; FindProperty in each subclass searches its own table first and then
// calls its base, so a subclass key of the same name wins.
PropertyTable Control::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(Control, Name, String, std::string),
      QUORVEL_PROPERTY(Control, Index, Integer, int64_t),
  };
  return kTable;
}

const PropertyInfo* Control::FindProperty(std::string_view key) const {
  return FindPropertyIn(OwnProperties(), key);
}

// The returned pointer points into handlers_ and stays valid until that event's handler is
// replaced.
const EventDelegate* Control::Handler(int eventNumber) const {
  auto it = handlers_.find(eventNumber);
  return it == handlers_.end() ? nullptr : &it->second;
}

void Control::RaiseAction(int eventNumber) {
  const EventDelegate* handler = Handler(eventNumber);
  if (!handler) return;
  // A delegate of another kind bound to this number is ignored, so a mismatched binding raises
  // nothing instead of failing.
  if (auto* action = std::get_if<ActionDelegate>(handler)) {
    // Hold the control alive for the handler's duration; it may close the window.
    auto self = std::static_pointer_cast<Control>(shared_from_this());
    (*action)(self);
  }
}

// Returns what the handler answers; an unbound event or a delegate of another kind gives false.
bool Control::RaiseMouseDown(int64_t x, int64_t y) {
  const EventDelegate* handler = Handler(EventNumber::MouseDown);
  if (!handler) return false;
  if (auto* mouseDown = std::get_if<MouseDownDelegate>(handler)) {
    auto self = std::static_pointer_cast<Control>(shared_from_this());
    return (*mouseDown)(self, x, y);
  }
  return false;
}

// A second binding for the same event number replaces the first.
void RuntimeAddEventHandler(Control& control, int eventNumber, EventDelegate handler) {
  control.handlers_[eventNumber] = std::move(handler);
}

// ---- RectControl ----

RectControl::RectControl(QWidget* widget)
    : widget_(widget), takesFocus_(widget->focusPolicy() != Qt::NoFocus) {
  // The widget stays hidden until Place puts it into a window and applies Visible.
  widget_->hide();
}

// widget_ is a QPointer, so if Qt already deleted the widget with its parent, data() is null and
// the delete does nothing.
RectControl::~RectControl() {
  // The widget calls back into this control, so it must not outlive it.
  delete widget_.data();
}

PropertyTable RectControl::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(RectControl, Left, Integer, int64_t),
      QUORVEL_PROPERTY(RectControl, Top, Integer, int64_t),
      QUORVEL_PROPERTY(RectControl, Width, Integer, int64_t),
      QUORVEL_PROPERTY(RectControl, Height, Integer, int64_t),
      QUORVEL_PROPERTY(RectControl, LockLeft, Boolean, bool),
      QUORVEL_PROPERTY(RectControl, LockTop, Boolean, bool),
      QUORVEL_PROPERTY(RectControl, LockRight, Boolean, bool),
      QUORVEL_PROPERTY(RectControl, LockBottom, Boolean, bool),
      QUORVEL_PROPERTY(RectControl, TabIndex, Integer, int64_t),
      QUORVEL_PROPERTY(RectControl, TabPanelIndex, Integer, int64_t),
      QUORVEL_PROPERTY(RectControl, TabStop, Boolean, bool),
      QUORVEL_PROPERTY(RectControl, AllowAutoDeactivate, Boolean, bool),
      QUORVEL_PROPERTY(RectControl, Enabled, Boolean, bool),
      QUORVEL_PROPERTY(RectControl, Tooltip, String, std::string),
      QUORVEL_PROPERTY(RectControl, Transparent, Boolean, bool),
      QUORVEL_PROPERTY(RectControl, Visible, Boolean, bool),
      QUORVEL_PROPERTY(RectControl, InitialParent, String, std::string),
  };
  return kTable;
}

const PropertyInfo* RectControl::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return Control::FindProperty(key);
}

// Place repositions at once when the control is attached; before that only the field changes.
void RectControl::SetLeft(int64_t v) {
  left_ = limits::Position(v, "Left");
  Place();
}

void RectControl::SetTop(int64_t v) {
  top_ = limits::Position(v, "Top");
  Place();
}

void RectControl::SetWidth(int64_t v) {
  width_ = limits::Size(v, "Width");
  Place();
}

void RectControl::SetHeight(int64_t v) {
  height_ = limits::Size(v, "Height");
  Place();
}

void RectControl::SetTabPanelIndex(int64_t v) {
  // Resolve runs with the new index before the field is written, so a missing parent or a nesting
  // loop raises and leaves the control unchanged.
  Resolve(initialParent_, v);
  tabPanelIndex_ = v;
  Place();
}

void RectControl::SetInitialParent(const std::string& v) {
  // Checked before it is stored, as in SetTabPanelIndex, so a refused parent is never kept.
  Resolve(v, tabPanelIndex_);
  initialParent_ = v;
  Place();
}

void RectControl::SetEnabled(bool v) {
  enabled_ = v;
  if (widget_) widget_->setEnabled(v);
}

void RectControl::SetVisible(bool v) {
  visible_ = v;
  // Before the control is in a window the widget stays hidden; Place applies visible_ when the
  // control arrives.
  if (widget_ && Window()) widget_->setVisible(v);
}

void RectControl::SetTransparent(bool v) {
  transparent_ = v;
  // With background fill off, Qt leaves the widget's area unpainted, so the parent shows through.
  if (widget_) widget_->setAutoFillBackground(!v);
}

void RectControl::SetTooltip(const std::string& v) {
  tooltip_ = v;
  if (widget_) widget_->setToolTip(QString::fromStdString(v));
}

void RectControl::SetTabStop(bool v) {
  tabStop_ = v;
  // FocusWidgets is empty for a widget that never takes focus, so TabStop then only records the
  // flag.
  for (QWidget* widget : FocusWidgets()) FocusAsTabStop(widget);
}

std::vector<QWidget*> RectControl::FocusWidgets() const {
  if (!takesFocus_ || !widget_) return {};
  return {widget_};
}

void RectControl::FocusAsTabStop(QWidget* widget) const {
  // StrongFocus lets both Tab and a click focus the widget; otherwise the subclass chooses,
  // ClickFocus by default.
  widget->setFocusPolicy(tabStop_ ? Qt::StrongFocus : FocusWithoutTabStop());
}

void RectControl::Refresh(bool immediately) {
  if (!widget_) return;
  // Children are painted over their parent's area, so repainting the widget repaints them.
  if (immediately)
    widget_->repaint();
  else
    widget_->update();
}

// Children of a plain control go straight into its widget; the page index is ignored here.
QWidget* RectControl::ChildContainer(int64_t) const {
  return widget_;
}

void RectControl::AttachToWindow(const std::shared_ptr<::Window>& window) {
  // Window() must be set before Place, because Resolve finds nothing without a window.
  Control::AttachToWindow(window);
  Place();
}

std::optional<RectControl::Placement> RectControl::Resolve(const std::string& parentName,
                                                           int64_t tabPanelIndex) const {
  auto window = Window();
  // Returning nothing postpones placement: AttachToWindow calls Place again once the window
  // exists.
  if (!widget_ || !window || !window->ContentWidget()) return std::nullopt;
  // With no parent name the control sits in the window's content widget, whose origin is the
  // window's own.
  if (parentName.empty()) return Placement{window->ContentWidget(), 0, 0};
  auto holder = std::dynamic_pointer_cast<RectControl>(window->ControlByName(parentName));
  // A name that is missing, or that names a control without a widget, raises instead of placing
  // the control at the top level.
  if (!holder) throw NilObjectException("no control " + parentName + " can hold " + Name());
  QWidget* container = holder->ChildContainer(tabPanelIndex);
  // A holder with no container for that page leaves the widget where it is.
  if (!container) return std::nullopt;
  // Qt follows parent links without end: a widget inside itself never returns from a paint.
  if (container == widget_ || widget_->isAncestorOf(container))
    throw InvalidArgumentException(Name() + " cannot lie inside " + parentName +
                                   ", which lies inside it");
  // The holder's window position becomes the origin: a control at Left 120 inside a holder at Left
  // 100 lands at x 20 in the container.
  return Placement{container, holder->Left(), holder->Top()};
}

void RectControl::Place() {
  const std::optional<Placement> placement = Resolve(initialParent_, tabPanelIndex_);
  if (!placement) return;
  // Qt hides a widget whenever its parent changes, which is why visibility is reapplied below;
  // reparenting only on a change avoids needless hiding.
  if (widget_->parentWidget() != placement->parent) widget_->setParent(placement->parent);
  // Both positions lie within the desktop's bounds, so neither difference can overflow.
  widget_->setGeometry(int(left_ - placement->originLeft), int(top_ - placement->originTop),
                       int(width_), int(height_));
  widget_->setVisible(visible_);
}

// ---- TextStyle ----

QFont SystemFont() {
  // The panels are laid out for a compact 12-pixel interface face; Liberation Sans has the
  // metrics of the face they were drawn with, where it is installed.
  // Only the answer is kept: a static QFont would be destroyed after the Qt application.
  static const bool hasLiberation = QFontDatabase::hasFamily("Liberation Sans");
  // Starts from the application's font each call, so other attributes follow the platform; only
  // the family and the 12-pixel size are forced.
  QFont font = QApplication::font();
  if (hasLiberation) font.setFamily("Liberation Sans");
  font.setPixelSize(12);
  return font;
}

QFont TextStyle::Font() const {
  QFont font = SystemFont();
  // An empty name, like "System", keeps the family of SystemFont.
  if (!fontName_.empty() && fontName_ != "System")
    font.setFamily(QString::fromStdString(fontName_));
  // Size 0 keeps SystemFont's 12 pixels. Pixel sizes round to the nearest whole pixel and never
  // drop below 1: 10.4 gives 10, 0.3 gives 1.
  if (fontSize_ > 0) {
    // The default unit is the interface's logical pixel, as for the 12-pixel system face: the
    // panels were laid out for it (an 18-unit line is 20 pixels high). Points are 1/72 inch.
    if (fontUnit_ == ::FontUnit::Default || fontUnit_ == ::FontUnit::Pixel)
      font.setPixelSize(std::max(1, int(fontSize_ + 0.5f)));
    else
      font.setPointSizeF(fontSize_);
  }
  font.setBold(bold_);
  font.setItalic(italic_);
  font.setUnderline(underline_);
  return font;
}

void TextStyle::Apply() {
  // target_ is a QPointer, so once the widget is gone the style only stores its fields.
  if (target_) target_->setFont(Font());
}

// Every setter rebuilds the whole font from all fields, so the order of the setters does not
// matter.
void TextStyle::SetBold(bool v) {
  bold_ = v;
  Apply();
}

void TextStyle::SetItalic(bool v) {
  italic_ = v;
  Apply();
}

void TextStyle::SetUnderline(bool v) {
  underline_ = v;
  Apply();
}

void TextStyle::SetFontName(const std::string& v) {
  fontName_ = v;
  Apply();
}

void TextStyle::SetFontSize(float v) {
  // The size is bounded by limits::Magnitude with the font-size limit before it is stored and
  // applied.
  fontSize_ = float(limits::Magnitude(v, limits::kFontSize, "FontSize"));
  Apply();
}

void TextStyle::SetFontUnit(::FontUnit v) {
  fontUnit_ = v;
  Apply();
}
