#include <gtest/gtest.h>

#include <QApplication>

#include "framework/Application.h"
#include "tools/offline_update_check.h"

int main(int argc, char** argv) {
  // Tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  PointUpdateCheckAtRefusingPort();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // Open windows go while the Qt application still exists.
  RuntimePerformFinalizers();
  return result;
}
