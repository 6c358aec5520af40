#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "app/Kembit.h"
#include "app/Startup.h"
#include "main_window/MainWindow.h"

// A started program with its main window; tests set the fields the engine would write.
class InstrumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RuntimePerformInitializers();
    CreateApplicationObject();
    window = MainWindowInstance();
    // Nothing but the test moves the model.
    window->UpdateTimer()->SetEnabled(false);
  }

  // Until the platform has shown the window once, a refresh paints nothing; from then on a
  // refresh paints at once.
  void ExposeWindow() { ASSERT_TRUE(QTest::qWaitForWindowExposed(window->TopWidget())); }

  std::shared_ptr<MainWindow> window;
};
