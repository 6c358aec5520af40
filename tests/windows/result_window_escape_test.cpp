#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/Startup.h"
#include "framework/Application.h"
#include "main_window/MainWindow.h"
#include "windows/ResultWindow.h"

namespace {

// A report shown modally within a main window that was never built, so that no open handler
// of the main window runs; the main window leaves the runtime's open windows again afterwards.
class ResultWindowEscapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RuntimePerformInitializers();
    CreateApplicationObject();
    main = std::make_shared<MainWindow>();
    RuntimeEnterOpenWindow(main);
    main->ResultSpeed = 0.5;
    main->ResultPhase = 5;
    main->ResultVolt = 0.1;
  }
  void TearDown() override { RuntimeLeaveOpenWindow(main.get()); }

  std::shared_ptr<MainWindow> main;
};

enum class EscapeTarget { FocusedControl, Window };

// Dialogs commonly go on Escape; the report must not, or the trainee would lose it unread.
TEST_F(ResultWindowEscapeTest, EscapeLeavesTheReportOpenAndOnlyOkEndsTheModalWait) {
  for (const EscapeTarget to : {EscapeTarget::FocusedControl, EscapeTarget::Window}) {
    SCOPED_TRACE(to == EscapeTarget::Window ? "Escape at the window" : "Escape at the focus");
    auto w = ResultWindowInstance();
    bool returned = false, openAfterEscape = false, waitingAfterEscape = false;
    bool dismissedByOk = false, stuck = false;
    QObject scope;  // calls still pending when the case ends go with it
    QTimer::singleShot(0, &scope, [&] {
      QWidget* top = w->TopWidget();
      QWidget* focus = QApplication::focusWidget();
      QWidget* target =
          to == EscapeTarget::FocusedControl && focus && top->isAncestorOf(focus) ? focus : top;
      QTest::keyClick(target, Qt::Key_Escape);
      QCoreApplication::processEvents();
      openAfterEscape = !w->IsClosed() && w->IsOpenOnScreen();
      waitingAfterEscape = !returned;
      QTest::mouseClick(w->OKButton()->Widget(), Qt::LeftButton);
      dismissedByOk = w->IsClosed();
      // Never leave the test waiting on a window that would not go.
      QTimer::singleShot(0, &scope, [&] {
        if (!w->IsClosed()) stuck = true, w->Close();
      });
    });
    w->ShowModalWithin(main);
    returned = true;

    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(waitingAfterEscape);
    EXPECT_TRUE(dismissedByOk);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(RuntimeGetImplicitWindow("ResultWindow.ResultWindow"), nullptr);
  }
}

}  // namespace
