/*
 * A Window owns a top-level WindowWidget (top_) whose vertical layout holds content_, where
 * controls go, plus an optional QMenuBar; a WindowFit sizes and places top_ and calls ApplySize
 * back. WindowWidget forwards close requests, Return and Enter, and geometry changes to its owner
 * through RuntimeDispatch, and Disown cuts that link when the Window closes or is destroyed. The
 * expected order is construction, Constructor (which registers the window as open, builds its
 * controls and runs the Open handlers), then Show or ShowModalWithin, then Close, which
 * unregisters it, retires its timers and hides and deletes its widgets. Setters store values and
 * reapply them to the widgets.
 */
#include "framework/Window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/FrameHints.h"
#include "framework/Limits.h"
#include "framework/Menu.h"
#include "framework/Runtime.h"
#include "framework/Timer.h"
#include "framework/WindowFit.h"

namespace {

class WindowWidget : public QWidget {
 public:
  // owner_ is a plain pointer, so the Window must call Disown before it goes away.
  explicit WindowWidget(Window* owner) : owner_(owner) {}
  void Disown() { owner_ = nullptr; }

 protected:
  // Ignoring the event keeps Qt from closing the window itself; only Close hides it.
  void closeEvent(QCloseEvent* event) override {
    // Closing goes through the window's own Close, which runs its Close event.
    event->ignore();
    if (Window* owner = owner_) RuntimeDispatch([owner] { owner->UserRequestedClose(); });
  }

  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    // Out of the state change first: Qt is still applying it.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && MustStayInView())
      QTimer::singleShot(0, this, [this] { BringBackWithItsPanel(); });
  }

  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    AfterGeometryChange();
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    AfterGeometryChange();
  }

  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && owner_) {
      Window* owner = owner_;
      bool pressed = false;
      // If the handler throws, pressed stays false and the key goes on to QWidget.
      RuntimeDispatch([owner, &pressed] { pressed = owner->PressDefaultButton(); });
      if (pressed) return;
    }
    QWidget::keyPressEvent(event);
  }

 private:
  bool LacksMinimizeBox() const { return owner_ && !owner_->HasMinimizeButton(); }

  // Out of the event: the window manager's other changes of the same moment come first.
  void AfterGeometryChange() {
    // checkPending_ folds several moves and resizes of one loop turn into a single check, made
    // only while the fit still waits for the frame.
    if (checkPending_ || !owner_ || !owner_->AwaitsFrame()) return;
    checkPending_ = true;
    // With this as context, the call is dropped if the widget is deleted first.
    QTimer::singleShot(0, this, [this] {
      checkPending_ = false;
      // owner_ is read again because the window may have been disowned before the queued call
      // runs.
      if (Window* owner = owner_) RuntimeDispatch([owner] { owner->KeepFrameOnScreen(); });
    });
  }

  // A window without a minimise box may still be minimised by a window manager that draws the
  // box anyway, and a modal one takes its panel down with it: nothing on screen would lead
  // back. So it stays in view, and so does a panel such a window stands over.
  bool MustStayInView() const {
    if (LacksMinimizeBox()) return true;
    // Modal dialogs become child windows of their parent in ShowModalWithin.
    for (QObject* child : children()) {
      auto* window = dynamic_cast<WindowWidget*>(child);
      if (window && window->isWindow() && window->isVisible() && window->LacksMinimizeBox())
        return true;
    }
    return false;
  }

  // Walks up from a dialog to the top-level window with no parent.
  void BringBackWithItsPanel() {
    QWidget* panel = this;
    while (panel->parentWidget()) panel = panel->parentWidget()->window();
    // The panel first, so that the windows over it come up on top of it.
    std::vector<QWidget*> group{panel};
    for (QObject* child : panel->children())
      if (auto* window = qobject_cast<QWidget*>(child); window && window->isWindow())
        group.push_back(window);
    for (QWidget* window : group)
      if (window->isVisible() && window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // The active modal window goes in front, since it is the one that takes input.
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    front->raise();
    front->activateWindow();
  }

  Window* owner_;
  bool checkPending_ = false;
};

// Throws when there is no application object or the caller is on another thread.
void RequireUserInterfaceThread() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread())
    throw ThreadAccessingUIException("windows are built on the user-interface thread only");
}

}  // namespace

Window::Window() {
  // Checked before any widget is made.
  RequireUserInterfaceThread();
  top_ = new WindowWidget(this);
  auto* layout = new QVBoxLayout(top_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  content_ = new QWidget(top_);
  layout->addWidget(content_);
  // The fit calls ApplySize back whenever it needs the size applied again.
  fit_ = std::make_unique<WindowFit>(top_, content_, [this] { ApplySize(); });
  ApplySize();
}

Window::~Window() {
  // Widgets first: they call back into the controls, which go with this object.
  if (top_) {
    // Disowned before deletion, so events sent while the widgets go do not reach this
    // half-destroyed Window.
    static_cast<WindowWidget*>(top_.data())->Disown();
    delete top_.data();
  }
  // Also covers a window dropped without Close.
  RuntimeLeaveOpenWindow(this);
}

PropertyTable Window::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(Window, Width, Integer, int64_t),
      QUORVEL_PROPERTY(Window, Height, Integer, int64_t),
      QUORVEL_PROPERTY(Window, MinimumWidth, Integer, int64_t),
      QUORVEL_PROPERTY(Window, MinimumHeight, Integer, int64_t),
      QUORVEL_PROPERTY(Window, MaximumWidth, Integer, int64_t),
      QUORVEL_PROPERTY(Window, MaximumHeight, Integer, int64_t),
      QUORVEL_PROPERTY(Window, Type, Integer, int64_t),
      QUORVEL_PROPERTY(Window, Title, String, std::string),
      QUORVEL_PROPERTY(Window, HasCloseButton, Boolean, bool),
      QUORVEL_PROPERTY(Window, HasMaximizeButton, Boolean, bool),
      QUORVEL_PROPERTY(Window, HasMinimizeButton, Boolean, bool),
      QUORVEL_PROPERTY(Window, HasFullScreenButton, Boolean, bool),
      QUORVEL_PROPERTY(Window, Resizeable, Boolean, bool),
      QUORVEL_PROPERTY(Window, Composite, Boolean, bool),
      QUORVEL_PROPERTY(Window, MacProcID, Integer, int64_t),
      QUORVEL_PROPERTY(Window, FullScreen, Boolean, bool),
      QUORVEL_PROPERTY(Window, DefaultLocation, Integer, int64_t),
      QUORVEL_PROPERTY(Window, Visible, Boolean, bool),
      QUORVEL_PROPERTY(Window, HasBackgroundColor, Boolean, bool),
      QUORVEL_PROPERTY(Window, BackgroundColor, Color, Color),
      QUORVEL_PROPERTY(Window, MenuBarVisible, Boolean, bool),
  };
  return kTable;
}

const PropertyInfo* Window::FindProperty(std::string_view key) const {
  // Only the window's own table; unlike Timer there is no fallback to Control.
  return FindPropertyIn(OwnProperties(), key);
}

bool Window::IsEventImplemented(const std::string& eventName) const {
  return RuntimeUserIsEventHandled(ClassName(), eventName);
}

void Window::Constructor() {
  RequireUserInterfaceThread();
  // shared_from_this throws std::bad_weak_ptr unless the window is owned by a shared_ptr.
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  // Entered first, so that the handlers that run while it is built find it.
  RuntimeEnterOpenWindow(self);
  constructing_ = true;
  try {
    Layout();
    CreateControls();
    AddMenuHandlers(self);
    for (const std::shared_ptr<Control>& control : Controls()) control->RaiseOpen();
    Event_Open();
  } catch (...) {
    constructing_ = false;
    RuntimeLeaveOpenWindow(this);
    closed_ = true;
    if (top_) top_->hide();
    throw;
  }
  constructing_ = false;
  constructed_ = true;
  // Document windows show themselves; dialogs wait for Show or ShowModalWithin.
  if (!closed_ && visible_ && type_ == 0) Show();
}

bool Window::IsOpenOnScreen() const {
  return !closed_ && top_ && top_->isVisible();
}

void Window::Show() {
  if (closed_ || !top_) return;
  // Placed on the first Show only, so showing it again keeps its position.
  if (!shown_) Place(nullptr);
  shown_ = true;
  visible_ = true;
  MatchFrameDecorations(top_);
  top_->show();
  top_->raise();
  top_->activateWindow();
}

void Window::ShowModalWithin(const std::shared_ptr<Window>& parent) {
  if (closed_ || !top_) return;
  // A Close inside the modal loop cannot destroy the window while exec is still running.
  auto keepAlive = shared_from_this();
  if (parent && parent->TopWidget() && parent.get() != this) {
    // As a Qt::Dialog child it stays above its parent; setParent replaces the window flags, so
    // they are applied again.
    top_->setParent(parent->TopWidget(), Qt::Dialog);
    ApplyFlags();
  }
  // WindowModal blocks only the parent's windows; with no parent the whole application is blocked.
  top_->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  Place(parent);
  shown_ = true;
  visible_ = true;
  MatchFrameDecorations(top_);
  top_->show();
  top_->raise();
  top_->activateWindow();
  // A handler run while showing may already have closed the window, or the application may be
  // quitting.
  if (closed_ || RuntimeQuitRequested()) return;
  QEventLoop loop;
  modalLoop_ = &loop;
  // Runs a nested event loop until Close quits it through modalLoop_.
  loop.exec();
  modalLoop_ = nullptr;
}

void Window::Close() {
  if (closed_) return;
  // Set first, so a Close from within Event_Close returns at once.
  closed_ = true;
  auto keepAlive = shared_from_this();
  // Finish runs even when Event_Close throws, so the window closes anyway and the exception still
  // propagates.
  struct Finish {
    Window* window;
    ~Finish() {
      RuntimeLeaveOpenWindow(window);
      // A closed window raises nothing more.
      for (const auto& entry : window->controls_)
        if (auto timer = std::dynamic_pointer_cast<Timer>(entry.control)) timer->Retire();
      if (window->top_) {
        window->top_->hide();
        static_cast<WindowWidget*>(window->top_.data())->Disown();
        // deleteLater, because Close may be running inside an event of this very widget.
        window->top_->deleteLater();
      }
      if (window->modalLoop_) window->modalLoop_->quit();
    }
  } finish{this};
  Event_Close();
}

void Window::UserRequestedClose() {
  // A window without a close box has its own way out.
  if (hasCloseButton_) Close();
}

void Window::AddControl(const std::string& name, const std::shared_ptr<Control>& control) {
  if (!control) throw NilObjectException("no control to add as " + name);
  // Controls keep the order they were added in; duplicate names are allowed and ControlByName
  // returns the first.
  controls_.push_back({name, control});
  control->SetName(name);
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  control->AttachToWindow(self);
  if (auto pane = std::dynamic_pointer_cast<PaneChild>(control)) pane->SetWindow(self);
}

std::shared_ptr<Control> Window::ControlByName(const std::string& name) const {
  for (const Entry& entry : controls_)
    if (entry.name == name) return entry.control;
  throw NilObjectException(ClassName() + " holds no control " + name);
}

std::shared_ptr<Control> Window::ControlByNameIndex(const std::string& name, int64_t index) const {
  for (const Entry& entry : controls_)
    if (entry.name == name && entry.control->Index() == index) return entry.control;
  throw NilObjectException(ClassName() + " holds no control " + name + "(" + std::to_string(index) +
                           ")");
}

std::vector<std::shared_ptr<Control>> Window::Controls() const {
  std::vector<std::shared_ptr<Control>> all;
  all.reserve(controls_.size());
  for (const Entry& entry : controls_) all.push_back(entry.control);
  return all;
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  // A second handler for the same item name replaces the first.
  menuHandlers_[itemName] = std::move(handler);
}

bool Window::ChooseMenuItem(const std::shared_ptr<MenuItem>& item) {
  if (!item) return false;
  // Quit items are handled before the table is consulted, whatever handlers it holds.
  if (std::dynamic_pointer_cast<QuitMenuItem>(item)) {
    QuitApplication(0);
    return true;
  }
  auto it = menuHandlers_.find(item->Name());
  if (it == menuHandlers_.end()) return false;
  auto handler = it->second;  // the handler may replace the table
  return handler();
}

void Window::SetMenuBar(std::shared_ptr<::MenuBar> bar) {
  menuBar_ = std::move(bar);
  BuildQtMenuBar();
}

void Window::BuildQtMenuBar() {
  // The bar is rebuilt from scratch on every call.
  if (qtMenuBar_) delete qtMenuBar_.data();
  if (!menuBar_ || !menuBarVisible_ || !top_) {
    // Removing the bar changes the height the window needs.
    ApplySize();
    return;
  }
  qtMenuBar_ = new QMenuBar(top_);
  std::weak_ptr<Window> weak = std::static_pointer_cast<Window>(shared_from_this());
  // Recursive: items with children become submenus, all others become actions.
  std::function<void(QMenu*, const std::shared_ptr<MenuItem>&)> addItems =
      [&](QMenu* menu, const std::shared_ptr<MenuItem>& parent) {
        for (const auto& item : parent->Children()) {
          if (!item->Children().empty()) {
            QMenu* sub = menu->addMenu(QString::fromStdString(item->Text()));
            sub->menuAction()->setVisible(item->Visible());
            addItems(sub, item);
            continue;
          }
          QAction* action = menu->addAction(QString::fromStdString(item->Text()));
          action->setObjectName(QString::fromStdString(item->Name()));
          action->setVisible(item->Visible());
          action->setEnabled(item->Enabled());
          if (!item->Shortcut().empty())
            action->setShortcut(QKeySequence(QString::fromStdString(item->Shortcut())));
          std::weak_ptr<MenuItem> weakItem = item;
          // Weak pointers, so the actions keep neither the window nor its items alive.
          QObject::connect(action, &QAction::triggered, [weak, weakItem] {
            RuntimeDispatch([&] {
              if (auto window = weak.lock()) window->ChooseMenuItem(weakItem.lock());
            });
          });
        }
      };
  for (const auto& menuItem : menuBar_->Children()) {
    QMenu* menu = qtMenuBar_->addMenu(QString::fromStdString(menuItem->Text()));
    menu->setObjectName(QString::fromStdString(menuItem->Name()));
    menu->menuAction()->setVisible(menuItem->Visible());
    addItems(menu, menuItem);
  }
  // The layout places the menu bar above content_.
  static_cast<QVBoxLayout*>(top_->layout())->setMenuBar(qtMenuBar_);
  ApplySize();
}

bool Window::PressDefaultButton() {
  // The first default button in the order of adding wins.
  for (const Entry& entry : controls_) {
    auto button = std::dynamic_pointer_cast<PushButton>(entry.control);
    if (button && button->Default() && button->Enabled() && button->Widget() &&
        button->Widget()->isVisible()) {
      button->Push();
      return true;
    }
  }
  return false;
}

void Window::SetWidth(int64_t v) {
  width_ = limits::Size(v, "Width");
  ApplySize();
}

void Window::SetHeight(int64_t v) {
  height_ = limits::Size(v, "Height");
  ApplySize();
}

void Window::SetMinimumWidth(int64_t v) {
  // The minimum and maximum setters do not call ApplySize; their values take effect on the next
  // ApplySize.
  minimumWidth_ = limits::Size(v, "MinimumWidth");
}

void Window::SetMinimumHeight(int64_t v) {
  minimumHeight_ = limits::Size(v, "MinimumHeight");
}

void Window::SetMaximumWidth(int64_t v) {
  maximumWidth_ = limits::Size(v, "MaximumWidth");
}

void Window::SetMaximumHeight(int64_t v) {
  maximumHeight_ = limits::Size(v, "MaximumHeight");
}

void Window::SetResizeable(bool v) {
  resizeable_ = v;
  ApplySize();
}

void Window::SetHasCloseButton(bool v) {
  hasCloseButton_ = v;
  ApplyFlags();
}

void Window::SetHasMinimizeButton(bool v) {
  hasMinimizeButton_ = v;
  ApplyFlags();
}

void Window::SetHasMaximizeButton(bool v) {
  hasMaximizeButton_ = v;
  ApplyFlags();
}

void Window::SetTitle(const std::string& v) {
  title_ = v;
  if (top_) top_->setWindowTitle(QString::fromStdString(v));
}

void Window::SetVisible(bool v) {
  visible_ = v;
  // Before construction the value is only recorded, and Constructor decides about showing.
  if (!constructed_ || closed_) return;
  if (v)
    Show();
  else if (top_)
    top_->hide();
}

void Window::SetHasBackgroundColor(bool v) {
  hasBackgroundColor_ = v;
  ApplyBackground();
}

void Window::SetBackgroundColor(Color v) {
  backgroundColor_ = v;
  ApplyBackground();
}

void Window::SetMenuBarVisible(bool v) {
  // A window's set names its bar as shown, which it already is: building the bar again would
  // repeat the costliest step of opening the window for nothing.
  if (v == menuBarVisible_) return;
  menuBarVisible_ = v;
  BuildQtMenuBar();
}

void Window::ApplySize() {
  if (!content_ || !top_) return;
  // A resizeable window gets its size limits; any other one is fixed at Width by Height.
  if (resizeable_) {
    content_->setMinimumSize(int(minimumWidth_), int(minimumHeight_));
    content_->setMaximumSize(int(maximumWidth_), int(maximumHeight_));
    content_->resize(int(width_), int(height_));
  } else {
    content_->setFixedSize(int(width_), int(height_));
  }
  // A window manager may enlarge a window whatever its size hints say (fluxbox maximises it):
  // content of a fixed size then stays at the top-left, under the menu bar. A scroll area is
  // not aligned, and takes all the room.
  top_->layout()->setAlignment(
      content_, resizeable_ ? Qt::Alignment() : Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
  // A window that scrolls keeps the size that fits its screen; its content scrolls within it.
  if (fit_->Scroller()) return;
  // SetFixedSize makes top_ follow content_ exactly, so a fixed window cannot be resized.
  top_->layout()->setSizeConstraint(resizeable_ ? QLayout::SetDefaultConstraint
                                                : QLayout::SetFixedSize);
  // The layout is activated first so that adjustSize sees the new sizes.
  top_->layout()->activate();
  top_->adjustSize();
}

void Window::ApplyBackground() {
  if (!content_) return;
  // Without auto-fill the palette colour is not painted.
  content_->setAutoFillBackground(hasBackgroundColor_);
  if (hasBackgroundColor_) {
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, backgroundColor_.ToQColor());
    content_->setPalette(palette);
  }
}

void Window::ApplyFlags() {
  if (!top_) return;
  // Keeps only the window type (window or dialog) and drops all hints; a plain widget is turned
  // into a window.
  Qt::WindowFlags flags = top_->windowFlags() & Qt::WindowType_Mask;
  if (flags == Qt::Widget) flags = Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (hasCloseButton_) flags |= Qt::WindowCloseButtonHint;
  if (hasMinimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
  // The maximise box appears only on a resizeable window.
  if (hasMaximizeButton_ && resizeable_) flags |= Qt::WindowMaximizeButtonHint;
  const bool wasVisible = top_->isVisible();
  top_->setWindowFlags(flags);
  // setWindowFlags hides the widget, so a visible window is shown again.
  if (wasVisible) top_->show();
  // Only once the native window exists.
  if (top_->testAttribute(Qt::WA_WState_Created)) MatchFrameDecorations(top_);
}

void Window::Place(const std::shared_ptr<Window>& parent) {
  ApplyFlags();
  // The window is placed over its parent only while that parent is on screen.
  QWidget* over = parent && parent->TopWidget() && parent->TopWidget()->isVisible()
                      ? parent->TopWidget()
                      : nullptr;
  // Without a place of its own the window goes where the window manager puts it, as long as
  // its frame lies on the screen there.
  fit_->FitAndPlace(over, parent || defaultLocation_ != 0);
}

void Window::KeepFrameOnScreen() {
  if (!closed_) fit_->KeepFrameOnScreen();
}

bool Window::AwaitsFrame() const {
  return fit_->AwaitsFrame();
}

QScrollArea* Window::Scroller() const {
  return fit_->Scroller();
}
