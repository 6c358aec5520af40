/*
 * Checks how a Window fits itself to the primary screen's available area. SizedWindow builds
 * content of a chosen size with a one-item menu bar, a near button and a far button; Open
 * constructs and shows it, and Opened closes it when it leaves scope. A window that fits keeps its
 * size, with the content straight under the top widget. A larger one gets a scroll area while the
 * content keeps its size and its controls their places. Later tests check that keyboard focus
 * brings a control into view, that the wheel scrolls across, and that clicks and other focus
 * changes leave the view where it is.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

#include "framework/Controls.h"
#include "framework/Menu.h"
#include "framework/Runtime.h"
#include "framework/Window.h"
#include "tests/support/keyboard_focus.h"

namespace {

// A window of a chosen size with a menu bar and two buttons: one at the content's top-left,
// one by its far corner.
class SizedWindow : public Window {
 public:
  // The size is kept so that both Layout and CreateControls can place things against it.
  explicit SizedWindow(QSize size) : size_(size) {}
  std::string ClassName() const override { return "Probe.SizedWindow"; }
  std::shared_ptr<PushButton> nearButton, farButton;
  int farPresses = 0;
  bool farDisablesItself = false;

  // The single File menu gives the menu bar a height, which the tests add above the content's
  // height.
  void Layout() override {
    SetWidth(size_.width());
    SetHeight(size_.height());
    auto bar = std::make_shared<::MenuBar>();
    auto file = std::make_shared<MenuItem>();
    file->SetName("FileMenu");
    file->SetText("&File");
    bar->AddMenu(file);
    SetMenuBar(bar);
  }
  void CreateControls() override {
    nearButton = Button("NearButton", 10, 10);
    // The far button sits 90 from the right and 30 from the bottom, so at 80x20 it ends 10 pixels
    // inside both edges; for 400x300 it sits at (310,270).
    farButton = Button("FarButton", size_.width() - 90, size_.height() - 30);
    // The handler counts presses and, when farDisablesItself is set, disables the very button
    // whose action is running.
    RuntimeAddEventHandler(*farButton, EventNumber::Action,
                           ActionDelegate([this](const std::shared_ptr<Control>&) {
                             ++farPresses;
                             if (farDisablesItself) farButton->SetEnabled(false);
                           }));
  }

 private:
  // The name given to AddControl is what FocusedControl reports, and the fixed 80x20 size is what
  // the visible-part checks compare against.
  std::shared_ptr<PushButton> Button(const std::string& name, int left, int top) {
    auto button = std::make_shared<PushButton>();
    AddControl(name, button);
    button->SetLeft(left);
    button->SetTop(top);
    button->SetWidth(80);
    button->SetHeight(20);
    button->SetCaption(name);
    return button;
  }
  QSize size_;
};

// The destructor closes the window, so each loop case closes its window even when an ASSERT leaves
// the case early.
struct Opened {
  std::shared_ptr<SizedWindow> window;
  ~Opened() {
    if (window) window->Close();
  }
};

Opened Open(QSize size) {
  Opened opened{std::make_shared<SizedWindow>(size)};
  opened.window->Constructor();
  ShowActive(*opened.window);
  return opened;
}

// Reserved screen areas such as panels are left out, so "larger than the screen" means larger than
// the usable area.
QRect Available() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// The part of `control` that shows in the scroll area's viewport.
QRect ShownPart(QScrollArea& scroller, PushButton& control) {
  QWidget* widget = control.Widget();
  // The button's origin is mapped into viewport coordinates; clipping to the viewport rectangle
  // gives an empty rectangle once the button is scrolled wholly out of sight.
  const QRect inViewport(widget->mapTo(scroller.viewport(), QPoint(0, 0)), widget->size());
  return inViewport.intersected(scroller.viewport()->rect());
}

TEST(WindowFit, AWindowThatFitsKeepsItsSizeAndHasNoScrollBars) {
  Opened opened = Open({400, 300});
  Window& window = *opened.window;
  EXPECT_EQ(window.Scroller(), nullptr);
  EXPECT_EQ(window.ContentWidget()->parentWidget(), window.TopWidget());
  // The top widget is the content height plus the menu bar height, with the menu bar stacked above
  // the content.
  EXPECT_EQ(window.TopWidget()->size(), QSize(400, 300 + window.QtMenuBar()->height()));
}

TEST(WindowFit, AWindowLargerThanItsScreenOpensAtASizeThatFitsAndScrolls) {
  struct Case {
    const char* what;
    QSize size;
    bool across, down;
  };
  const QSize screen = Available().size();
  // Each case exceeds the available size by 400 across or 300 down, or both; across and down say
  // which scroll bar must show.
  const Case cases[] = {
      {"too wide", {screen.width() + 400, 300}, true, false},
      {"too tall", {400, screen.height() + 300}, false, true},
      {"too wide and too tall", screen + QSize(400, 300), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opened opened = Open(c.size);
    Window& window = *opened.window;
    QScrollArea* scroller = window.Scroller();
    ASSERT_NE(scroller, nullptr);
    // frameGeometry includes the window decorations, and on failure the message reports where the
    // frame landed.
    EXPECT_TRUE(Available().contains(window.TopWidget()->frameGeometry()))
        << "frame " << window.TopWidget()->frameGeometry().x() << ","
        << window.TopWidget()->frameGeometry().y();
    // The content keeps its size and its controls their places; the menu bar stays on top.
    EXPECT_EQ(window.ContentWidget()->size(), c.size);
    EXPECT_EQ(opened.window->farButton->Widget()->pos(),
              QPoint(c.size.width() - 90, c.size.height() - 30));
    EXPECT_EQ(window.QtMenuBar()->y(), 0);
    EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), c.across);
    EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), c.down);
    // Not a Tab stop of its own.
    EXPECT_EQ(scroller->focusPolicy(), Qt::NoFocus);
  }
}

TEST(WindowFit, AWindowEnlargedPastItsContentKeepsTheContentAtTheTopLeftUnderTheMenuBar) {
  struct Case {
    const char* what;
    QSize size;
  };
  const Case cases[] = {
      {"fits", {400, 300}},
      {"scrolls: the room is the scroll area's", Available().size() + QSize(400, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opened opened = Open(c.size);
    Window& window = *opened.window;
    QWidget& top = *window.TopWidget();
    // As a window manager does that enlarges a window whatever its size hints say.
    const QSize enlarged = top.size() + QSize(200, 128);
    top.windowHandle()->resize(enlarged);
    QCoreApplication::processEvents();
    ASSERT_EQ(top.size(), enlarged);
    const int menu = window.QtMenuBar()->height();
    // When scrolling, the scroll area takes all the room under the menu bar and the content stays
    // at its origin. Otherwise the content keeps its own size at (0, menu height) and the extra
    // room stays empty.
    if (QScrollArea* scroller = window.Scroller()) {
      EXPECT_EQ(scroller->geometry(), QRect(0, menu, enlarged.width(), enlarged.height() - menu));
      EXPECT_EQ(window.ContentWidget()->pos(), QPoint(0, 0));
    } else {
      EXPECT_EQ(window.ContentWidget()->geometry(), QRect(QPoint(0, menu), c.size));
    }
  }
}

TEST(WindowFit, TheKeyboardFocusBringsAControlIntoViewAndTheWheelScrollsAWideWindowAcross) {
  // Being 600 wider than the screen puts the far button (at width minus 90) outside the first
  // view, as the assert below checks.
  Opened opened = Open({Available().width() + 600, 300});
  SizedWindow& window = *opened.window;
  QScrollArea& scroller = *window.Scroller();
  QScrollBar& across = *scroller.horizontalScrollBar();
  ASSERT_EQ(across.value(), 0);
  ASSERT_TRUE(ShownPart(scroller, *window.farButton).isEmpty());

  // Focus starts on the near button, so one Tab moves it to the far button, its next stop.
  window.nearButton->Widget()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(FocusedControl(window), "FarButton");
  // The visible part must be the button's whole 80x20 rectangle, so it was scrolled fully into
  // view.
  EXPECT_EQ(
      ShownPart(scroller, *window.farButton),
      QRect(window.farButton->Widget()->mapTo(scroller.viewport(), QPoint(0, 0)), QSize(80, 20)));
  // Space presses the focused button, showing that the control scrolled into view still works.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(window.farPresses, 1);

  // Focus that comes by other keys than Tab (arrows in a group, a shortcut) as well.
  across.setValue(0);
  window.nearButton->Widget()->setFocus(Qt::OtherFocusReason);
  // A shortcut focus reason must also scroll the far button into view, not only Tab.
  window.farButton->Widget()->setFocus(Qt::ShortcutFocusReason);
  EXPECT_FALSE(ShownPart(scroller, *window.farButton).isEmpty());

  // Back to the start, then the ordinary wheel, rolled towards the user, scrolls across.
  across.setValue(0);
  const QPoint centre = scroller.viewport()->rect().center();
  // An angle delta of (0,-120) is one wheel notch rolled towards the user. At 300 high the window
  // has no vertical scroll bar, so the notch must move the horizontal bar instead.
  QWheelEvent wheel(centre, scroller.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(scroller.viewport(), &wheel);
  EXPECT_GT(across.value(), 0);
}

TEST(WindowFit, AClickOnAControlAtTheEdgeOfTheViewPressesItWithoutScrolling) {
  Opened opened = Open({Available().width() + 600, 300});
  SizedWindow& window = *opened.window;
  QScrollArea& scroller = *window.Scroller();
  QScrollBar& across = *scroller.horizontalScrollBar();
  // The far button half in view at the right edge.
  across.setValue(across.maximum() - 40);
  const QRect shown = ShownPart(scroller, *window.farButton);
  ASSERT_FALSE(shown.isEmpty());
  ASSERT_LT(shown.width(), 80);
  const int before = across.value();
  QWidget* button = window.farButton->Widget();
  // The click point is the centre of the shown part, mapped back into button coordinates, so the
  // click lands on pixels that are actually visible.
  const QPoint inside = button->mapFrom(scroller.viewport(), shown.center());
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, inside);
  EXPECT_EQ(window.farPresses, 1);
  // A partly shown control that is clicked must not be scrolled into full view.
  EXPECT_EQ(across.value(), before);
}

TEST(WindowFit, TheViewStaysWhereItIsWhenTheFocusMovesOnOtherwiseThanFromTheKeyboard) {
  struct Case {
    const char* what;
    // Where the focus is before the view is scrolled to the far corner, out of the near
    // button's sight; the near button is the far one's next in the Tab order.
    bool focusNear;
    std::function<void(SizedWindow&)> act;
  };
  const Case cases[] = {
      {"a clicked button that disables itself in its action", true,
       [](SizedWindow& window) {
         window.farDisablesItself = true;
         QWidget* button = window.farButton->Widget();
         QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
         ASSERT_EQ(window.farPresses, 1);
         ASSERT_FALSE(button->isEnabled());
       }},
      {"the focused control disabled by the program", false,
       [](SizedWindow& window) { window.farButton->SetEnabled(false); }},
      {"the focused control hidden by the program", false,
       [](SizedWindow& window) { window.farButton->SetVisible(false); }},
      {"the window taking the focus back from another", true,
       [](SizedWindow& window) {
         // Opening and closing a second window takes activation away, and ShowActive hands it back
         // so the focus returns to this window.
         Opened other = Open({200, 100});
         other.window->Close();
         ShowActive(window);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opened opened = Open(Available().size() + QSize(400, 300));
    SizedWindow& window = *opened.window;
    QScrollArea& scroller = *window.Scroller();
    QScrollBar& across = *scroller.horizontalScrollBar();
    QScrollBar& down = *scroller.verticalScrollBar();
    (c.focusNear ? window.nearButton : window.farButton)->Widget()->setFocus(Qt::OtherFocusReason);
    across.setValue(across.maximum());
    down.setValue(down.maximum());
    ASSERT_TRUE(ShownPart(scroller, *window.nearButton).isEmpty());
    ASSERT_FALSE(ShownPart(scroller, *window.farButton).isEmpty());

    c.act(window);
    // Disabling or hiding the far button passes the focus to its next Tab stop, the near button;
    // in the other cases the focus was already on the near button. Either way it lands out of
    // sight, and the view must stay at its maximum.
    EXPECT_EQ(FocusedControl(window), "NearButton");
    EXPECT_EQ(across.value(), across.maximum());
    EXPECT_EQ(down.value(), down.maximum());
  }
}

}  // namespace
