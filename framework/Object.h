#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/Exceptions.h"

struct PropertyInfo;

// Root of the framework's class tree. Objects are shared; a window or control is found
// again by name, and weak references never keep it alive.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // The framework's name of the object's class, as the program registers it.
  virtual std::string ClassName() const { return "Object"; }

  // The property that a design-time property set may name, or nullptr when the class
  // declares none of that name.
  virtual const PropertyInfo* FindProperty(std::string_view key) const;
};

// Converts with a test of class. Nil stays Nil; a mismatch raises IllegalCastException.
template <class T, class U>
std::shared_ptr<T> RuntimeCast(const std::shared_ptr<U>& object) {
  if (!object) return nullptr;
  if (auto cast = std::dynamic_pointer_cast<T>(object)) return cast;
  throw IllegalCastException("cannot convert " + object->ClassName() + " to the requested class");
}

// A weak reference to any object.
class WeakRef {
 public:
  WeakRef() = default;
  explicit WeakRef(const std::shared_ptr<Object>& target) : target_(target) {}
  std::shared_ptr<Object> Value() const { return target_.lock(); }

 private:
  std::weak_ptr<Object> target_;
};
