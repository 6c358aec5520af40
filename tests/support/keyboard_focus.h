#pragma once

// Where the keyboard focus goes as the Tab key is pressed in a window, told by control name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "framework/Control.h"
#include "framework/Window.h"

// Shows the window and makes it the active one, so that keys reach its focus.
inline void ShowActive(Window& window) {
  window.Show();
  QWidget* top = window.TopWidget();
  top->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
}

// The control that holds the keyboard focus: its name, its index for an array member, and the
// caption of the part that has the focus in a control made of several (a segment); "" for none.
inline std::string FocusedControl(const Window& window) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return "";
  std::shared_ptr<RectControl> holder;
  for (const auto& control : window.Controls()) {
    auto placed = std::dynamic_pointer_cast<RectControl>(control);
    QWidget* widget = placed ? placed->Widget() : nullptr;
    if (!widget || (widget != focus && !widget->isAncestorOf(focus))) continue;
    // Controls nest (a group box holds its buttons): the innermost holds the focus.
    if (!holder || holder->Widget()->isAncestorOf(widget)) holder = placed;
  }
  if (!holder) return "";
  // Appended piece by piece: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string.
  std::string name = holder->Name();
  if (holder->Index() != Control::kNoIndex)
    name.append("(").append(std::to_string(holder->Index())).append(")");
  if (auto* part = qobject_cast<QAbstractButton*>(focus); part && focus != holder->Widget())
    name.append(" ").append(part->text().toStdString());
  return name;
}

// The controls the focus visits, one press of the key at a time, from `from` until it comes
// back there (at most `limit` presses): Tab, or Shift+Tab when `backwards`.
inline std::vector<std::string> TabRound(const Window& window, RectControl& from,
                                         bool backwards = false, int limit = 40) {
  from.Widget()->setFocus(Qt::TabFocusReason);
  const std::string start = FocusedControl(window);
  std::vector<std::string> visited;
  for (int press = 0; press < limit; ++press) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window.TopWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    visited.push_back(FocusedControl(window));
    if (visited.back() == start) break;
  }
  return visited;
}
