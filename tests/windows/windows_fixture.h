#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "app/Kembit.h"
#include "app/Startup.h"
#include "framework/Application.h"
#include "framework/Browser.h"
#include "main_window/MainWindow.h"
#include "windows/AboutWindow.h"
#include "windows/SettingsWindow.h"
#include "windows/UpdateCheck.h"

// The application object and the main window as start-up leaves them, a browser that only
// records the pages it is asked to open, and the update check's own client.
class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RuntimePerformInitializers();
    CreateApplicationObject();
    main = MainWindowInstance();
    previousBrowser_ = SetShowURLHandler([this](const std::string& url) { opened.push_back(url); });
  }

  void TearDown() override {
    SetShowURLHandler(std::move(previousBrowser_));
    SetVersionRequest({});
  }

  // Closes any open settings window and opens a new one from the fields as they stand.
  static std::shared_ptr<SettingsWindow> FreshSettingsWindow() {
    if (auto open = RuntimeGetImplicitWindow("SettingsWindow.SettingsWindow")) open->Close();
    return SettingsWindowInstance();
  }

  static std::shared_ptr<AboutWindow> FreshAboutWindow() {
    if (auto open = RuntimeGetImplicitWindow("AboutWindow.AboutWindow")) open->Close();
    return AboutWindowInstance();
  }

  std::shared_ptr<MainWindow> main;
  std::vector<std::string> opened;

 private:
  ShowURLHandler previousBrowser_;
};

// What a canvas shows: its paint handler drawn into an image of its size.
inline QImage Painted(Canvas& canvas) {
  QImage image(int(canvas.Width()), int(canvas.Height()), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  canvas.PaintInto(painter, image.rect());
  painter.end();
  return image;
}
