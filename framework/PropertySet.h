#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "framework/Color.h"
#include "framework/Object.h"

// Design-time property sets: a run of entries "Key" 0x20 value, where the layout of each
// value follows the declared type of the property that the key names on the target class.

enum class PropertyType { String, Integer, Boolean, Color, Single, Double, FontUnit };

enum class FontUnit : uint8_t { Default = 0, Pixel = 1, Point = 2, Inch = 3, Millimeter = 4 };

using PropertyValue = std::variant<std::string, int64_t, bool, Color, float, double, FontUnit>;

struct PropertyInfo {
  std::string_view name;
  PropertyType type;
  void (*assign)(Object& target, const PropertyValue& value);
};

// A class's own properties: one table in static storage per class, so that an entry found by
// a lookup stays valid for the whole run.
using PropertyTable = std::span<const PropertyInfo>;

// Finds `key` in a class's own table; nullptr when absent.
const PropertyInfo* FindPropertyIn(PropertyTable table, std::string_view key);

// Applies a set to an object. Raises UnsupportedFormatException for a malformed set (a key
// without its space, a value running past the end), for a key the class does not declare and
// for a value its property refuses (out of range, a parent that would hold itself).
void RuntimeMassPropertySetter(Object& target, std::string_view set);

// Declares one property of `Class` whose setter is `Set<Name>`.
#define QUORVEL_PROPERTY(Class, Name, Type, CppType)                                       \
  PropertyInfo {                                                                           \
#Name, PropertyType::Type,                                                             \
        [](Object & target,                                                                \
           const PropertyValue&                                                            \
               value) { static_cast<Class&>(target).Set##Name(std::get<CppType>(value)); } \
  }
