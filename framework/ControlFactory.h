#pragma once

// The steps by which a window builds each control from its design-time property set: make it,
// run its constructor, add it under its name, look it up again (by name and index for an array
// member), apply its set; then bind its handler to a method of the window.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/Events.h"
#include "framework/Object.h"
#include "framework/Window.h"

// Applies a design-time property set; an exception of the framework goes to the caller.
void ApplyPropertySet(Object& target, std::string_view set);

// Sets a new array member's index, then runs the framework control constructor.
void IndexedMemberConstructor(Control& member, int64_t index);

namespace control_factory {

template <class Class, class As = Class>
void AddFromSet(Window& window, const std::string& name, std::string_view set) {
  auto control = std::make_shared<Class>();
  control->Constructor();
  window.AddControl(name, control);
  ApplyPropertySet(*RuntimeCast<As>(window.ControlByName(name)), set);
}

template <class Member, class As>
void AddMemberFromSet(Window& window, const std::string& name, int64_t index,
                      std::string_view set) {
  auto member = std::make_shared<Member>();
  member->Constructor(index);
  window.AddControl(name, member);
  ApplyPropertySet(*RuntimeCast<As>(window.ControlByNameIndex(name, index)), set);
}

template <class As, class W, class Method>
void Bind(const std::shared_ptr<W>& window, const std::string& name, int eventNumber,
          Method handler) {
  RuntimeAddEventHandler(*RuntimeCast<As>(window->ControlByName(name)), eventNumber,
                         RuntimeCreateDelegate(window, handler));
}

template <class As, class W, class Method>
void BindMember(const std::shared_ptr<W>& window, const std::string& name, int64_t index,
                int eventNumber, Method handler) {
  RuntimeAddEventHandler(*RuntimeCast<As>(window->ControlByNameIndex(name, index)), eventNumber,
                         RuntimeCreateDelegate(window, handler));
}

// Registers a window class of the program under its name, `W::kClassName`, with the window
// events its handlers serve, `W::kHandledEvents` (a second registration does nothing).
template <class W>
void RegisterWindowClass() {
  RuntimeRegisterClass(W::kClassName, "Window",
                       {std::begin(W::kHandledEvents), std::end(W::kHandledEvents)});
}

// The one open window of a class, or a new one, built and opened before it is returned; a window
// that was closed is made anew.
template <class W>
std::shared_ptr<W> SingleInstance() {
  if (auto open = RuntimeGetImplicitWindow(W::kClassName)) return RuntimeCast<W>(open);
  auto window = std::make_shared<W>();
  window->Constructor();
  return window;
}

}  // namespace control_factory
