#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "framework/Application.h"
#include "main_window/MainWindow.h"

namespace {

// The panel's unit captions are large type in narrow labels, and the lamp's second caption is
// small type: each must show whole in the label the layout gives it, in the font it is drawn
// with, or the panel shows clipped text.
TEST(MainWindowLabels, CaptionsFitTheirLabels) {
  RuntimePerformInitializers();
  CreateApplicationObject();
  // The layout and the controls alone: no open handler runs, and the window goes with the test.
  auto window = std::make_shared<MainWindow>();
  window->Layout();
  window->CreateControls();
  const struct {
    const char* name;
    std::shared_ptr<Label> label;
    const char* text;
  } cases[] = {
      {"Label20", window->Label20(), "kV"},
      {"Label21", window->Label21(), "Hz"},
      {"StepLabel7", window->StepLabel7(), "41E CLOSED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.label->Text(), c.text);
    const QWidget* widget = c.label->Widget();
    const QFontMetrics metrics(widget->font());
    const QString text = QString::fromStdString(c.text);
    EXPECT_LE(metrics.horizontalAdvance(text), widget->width())
        << widget->font().toString().toStdString();
    // The glyphs themselves, caps and figures, stand within the label's height.
    EXPECT_LE(metrics.tightBoundingRect(text).height(), widget->height());
    EXPECT_EQ(widget->width(), c.label->Width());
  }
}

}  // namespace
