#include "framework/Control.h"

#include <QApplication>
#include <QFontDatabase>

#include "framework/Window.h"

const PropertyInfo* Control::FindProperty(std::string_view key) const {
  return FindPropertyIn({QUORVEL_PROPERTY(Control, Name, String, std::string),
                         QUORVEL_PROPERTY(Control, Index, Integer, int64_t)},
                        key);
}

const EventDelegate* Control::Handler(int eventNumber) const {
  auto it = handlers_.find(eventNumber);
  return it == handlers_.end() ? nullptr : &it->second;
}

void Control::RaiseAction(int eventNumber) {
  const EventDelegate* handler = Handler(eventNumber);
  if (!handler) return;
  if (auto* action = std::get_if<ActionDelegate>(handler)) {
    // Hold the control alive for the handler's duration; it may close the window.
    auto self = std::static_pointer_cast<Control>(shared_from_this());
    (*action)(self);
  }
}

bool Control::RaiseMouseDown(int64_t x, int64_t y) {
  const EventDelegate* handler = Handler(EventNumber::MouseDown);
  if (!handler) return false;
  if (auto* mouseDown = std::get_if<MouseDownDelegate>(handler)) {
    auto self = std::static_pointer_cast<Control>(shared_from_this());
    return (*mouseDown)(self, x, y);
  }
  return false;
}

void RuntimeAddEventHandler(Control& control, int eventNumber, EventDelegate handler) {
  control.handlers_[eventNumber] = std::move(handler);
}

// ---- RectControl ----

RectControl::RectControl(QWidget* widget) : widget_(widget) {
  widget_->hide();
}

RectControl::~RectControl() {
  // The widget calls back into this control, so it must not outlive it.
  delete widget_.data();
}

const PropertyInfo* RectControl::FindProperty(std::string_view key) const {
  if (auto* info =
          FindPropertyIn({QUORVEL_PROPERTY(RectControl, Left, Integer, int64_t),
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
                          QUORVEL_PROPERTY(RectControl, InitialParent, String, std::string)},
                         key))
    return info;
  return Control::FindProperty(key);
}

void RectControl::SetLeft(int64_t v) {
  left_ = v, Place();
}
void RectControl::SetTop(int64_t v) {
  top_ = v, Place();
}
void RectControl::SetWidth(int64_t v) {
  width_ = v, Place();
}
void RectControl::SetHeight(int64_t v) {
  height_ = v, Place();
}
void RectControl::SetTabPanelIndex(int64_t v) {
  tabPanelIndex_ = v, Place();
}
void RectControl::SetInitialParent(const std::string& v) {
  initialParent_ = v, Place();
}

void RectControl::SetEnabled(bool v) {
  enabled_ = v;
  if (widget_) widget_->setEnabled(v);
}

void RectControl::SetVisible(bool v) {
  visible_ = v;
  if (widget_ && Window()) widget_->setVisible(v);
}

void RectControl::SetTransparent(bool v) {
  transparent_ = v;
  if (widget_) widget_->setAutoFillBackground(!v);
}

void RectControl::SetTooltip(const std::string& v) {
  tooltip_ = v;
  if (widget_) widget_->setToolTip(QString::fromStdString(v));
}

void RectControl::SetTabStop(bool v) {
  tabStop_ = v;
  if (widget_ && widget_->focusPolicy() != Qt::NoFocus)
    widget_->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
}

void RectControl::Refresh(bool immediately) {
  if (!widget_) return;
  // Children are painted over their parent's area, so repainting the widget repaints them.
  if (immediately)
    widget_->repaint();
  else
    widget_->update();
}

QWidget* RectControl::ChildContainer(int64_t) const {
  return widget_;
}

void RectControl::AttachToWindow(const std::shared_ptr<::Window>& window) {
  Control::AttachToWindow(window);
  Place();
}

void RectControl::Place() {
  auto window = Window();
  if (!widget_ || !window) return;
  QWidget* parent = window->ContentWidget();
  int64_t originLeft = 0, originTop = 0;
  if (!initialParent_.empty()) {
    auto holder = std::dynamic_pointer_cast<RectControl>(window->ControlByName(initialParent_));
    if (!holder) throw NilObjectException("no control " + initialParent_ + " can hold " + Name());
    parent = holder->ChildContainer(tabPanelIndex_);
    originLeft = holder->Left();
    originTop = holder->Top();
  }
  if (widget_->parentWidget() != parent) widget_->setParent(parent);
  widget_->setGeometry(int(left_ - originLeft), int(top_ - originTop), int(width_), int(height_));
  widget_->setVisible(visible_);
}

// ---- TextStyle ----

QFont SystemFont() {
  // The panels are laid out for a compact 12-pixel interface face; Liberation Sans has the
  // metrics of the face they were drawn with, where it is installed.
  static const QFont font = [] {
    QFont f = QApplication::font();
    if (QFontDatabase::hasFamily("Liberation Sans")) f.setFamily("Liberation Sans");
    f.setPixelSize(12);
    return f;
  }();
  return font;
}

QFont TextStyle::Font() const {
  QFont font = SystemFont();
  if (!fontName_.empty() && fontName_ != "System")
    font.setFamily(QString::fromStdString(fontName_));
  if (fontSize_ > 0) {
    if (fontUnit_ == ::FontUnit::Pixel)
      font.setPixelSize(int(fontSize_ + 0.5f));
    else
      font.setPointSizeF(fontSize_);
  }
  font.setBold(bold_);
  font.setItalic(italic_);
  font.setUnderline(underline_);
  return font;
}

void TextStyle::Apply() {
  if (target_) target_->setFont(Font());
}
