#pragma once

#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "framework/Object.h"

class Control;
class Graphics;

// Framework event numbers used when binding handlers.
namespace EventNumber {
inline constexpr int TimerAction = 0;
inline constexpr int Open = 2;
inline constexpr int MouseDown = 9;
inline constexpr int Action = 15;  // push buttons, check boxes, radio buttons
inline constexpr int Paint = 24;
inline constexpr int Pressed = 30;  // segmented buttons
}  // namespace EventNumber

// An area to repaint, in the control's own coordinates.
struct Rect {
  int64_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// A bound handler: every form receives the control that raised the event first.
using ActionDelegate = std::function<void(const std::shared_ptr<Control>&)>;
using PaintDelegate =
    std::function<void(const std::shared_ptr<Control>&, Graphics&, const std::vector<Rect>&)>;
using MouseDownDelegate =
    std::function<bool(const std::shared_ptr<Control>&, int64_t x, int64_t y)>;
using PressedDelegate = std::function<void(const std::shared_ptr<Control>&, int64_t index)>;
using EventDelegate =
    std::variant<ActionDelegate, PaintDelegate, MouseDownDelegate, PressedDelegate>;

// Binds a method of a window to a control's event. The window is held weakly; the sender
// is converted, with a test of class, to the type the method declares.
template <class W, class S>
EventDelegate RuntimeCreateDelegate(const std::shared_ptr<W>& window,
                                    void (W::*method)(std::shared_ptr<S>)) {
  std::weak_ptr<W> weak = window;
  return ActionDelegate([weak, method](const std::shared_ptr<Control>& sender) {
    if (auto w = weak.lock()) ((*w).*method)(RuntimeCast<S>(sender));
  });
}

template <class W, class S>
EventDelegate RuntimeCreateDelegate(const std::shared_ptr<W>& window,
                                    void (W::*method)(std::shared_ptr<S>, Graphics&,
                                                      const std::vector<Rect>&)) {
  std::weak_ptr<W> weak = window;
  return PaintDelegate([weak, method](const std::shared_ptr<Control>& sender, Graphics& g,
                                      const std::vector<Rect>& areas) {
    if (auto w = weak.lock()) ((*w).*method)(RuntimeCast<S>(sender), g, areas);
  });
}

template <class W, class S>
EventDelegate RuntimeCreateDelegate(const std::shared_ptr<W>& window,
                                    bool (W::*method)(std::shared_ptr<S>, int64_t, int64_t)) {
  std::weak_ptr<W> weak = window;
  return MouseDownDelegate(
      [weak, method](const std::shared_ptr<Control>& sender, int64_t x, int64_t y) {
        if (auto w = weak.lock()) return ((*w).*method)(RuntimeCast<S>(sender), x, y);
        return false;
      });
}

template <class W, class S>
EventDelegate RuntimeCreateDelegate(const std::shared_ptr<W>& window,
                                    void (W::*method)(std::shared_ptr<S>, int64_t)) {
  std::weak_ptr<W> weak = window;
  return PressedDelegate([weak, method](const std::shared_ptr<Control>& sender, int64_t index) {
    if (auto w = weak.lock()) ((*w).*method)(RuntimeCast<S>(sender), index);
  });
}

// Binds a handler to the control's event of that number; a second binding replaces the first.
void RuntimeAddEventHandler(Control& control, int eventNumber, EventDelegate handler);
