/*
 * Applies a property set to an object by reading it entry by entry. A Reader walks the bytes,
 * taking a key up to its space and then a value whose width and layout come from the type that the
 * target's class declares for that key. The key must be looked up before its value is read, so a
 * key the class does not know stops the whole set. Numbers are read little-endian. A setter that
 * refuses a value raises the same format error as bytes that do not fit.
 */
#include "framework/PropertySet.h"

#include <bit>

// The base Object declares no properties, so every key fails the lookup unless a class overrides
// this.
const PropertyInfo* Object::FindProperty(std::string_view) const {
  return nullptr;
}

// A linear search that returns the first entry with a matching name, so a name listed twice in a
// table hides its later entries.
const PropertyInfo* FindPropertyIn(PropertyTable table, std::string_view key) {
  for (const PropertyInfo& info : table)
    if (info.name == key) return &info;
  return nullptr;
}

namespace {

class Reader {
 public:
  explicit Reader(std::string_view set) : set_(set) {}

  bool AtEnd() const { return pos_ == set_.size(); }

  // The key is every byte from the position to the next space. It is empty when the space sits at
  // the position. The position then moves past that space, to the value's first byte.
  std::string_view Key() {
    const size_t space = set_.find(' ', pos_);
    if (space == std::string_view::npos)
      throw UnsupportedFormatException("property set: key without its space at byte " +
                                       std::to_string(pos_));
    std::string_view key = set_.substr(pos_, space - pos_);
    pos_ = space + 1;
    return key;
  }

  std::string_view Take(size_t count, std::string_view key) {
    // Comparing against the bytes left, rather than adding count to pos_, keeps a count near the
    // top of size_t from wrapping round and passing the check.
    if (count > set_.size() - pos_)
      throw UnsupportedFormatException("property set: value of " + std::string(key) +
                                       " runs past the end");
    std::string_view bytes = set_.substr(pos_, count);
    pos_ += count;
    return bytes;
  }

  template <class T>
  T Number(std::string_view key) {
    std::string_view bytes = Take(sizeof(T), key);
    // Little-endian whatever the host.
    uint64_t bits = 0;
    // Byte i lands in bits 8i to 8i+7: the bytes 01 02 00 00 read as a uint32_t give 0x0201, which
    // is 513.
    for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t(uint8_t(bytes[i])) << (8 * i);
    return T(bits);
  }

  PropertyValue Value(PropertyType type, std::string_view key) {
    switch (type) {
      case PropertyType::String: {
        // A string is a 4-byte length followed by that many bytes, with no terminator.
        const uint32_t count = Number<uint32_t>(key);
        return std::string(Take(count, key));
      }
      case PropertyType::Integer:
        return Number<int64_t>(key);
      case PropertyType::Boolean:
        return Take(1, key)[0] != 0;
      case PropertyType::Color:
        return Color(Number<uint32_t>(key));
      case PropertyType::Single:
        return std::bit_cast<float>(Number<uint32_t>(key));
      case PropertyType::Double:
        return std::bit_cast<double>(Number<uint64_t>(key));
      case PropertyType::FontUnit:
        return FontUnit(uint8_t(Take(1, key)[0]));
    }
    // Reached only when the type holds a value outside the enumerators handled above.
    throw UnsupportedFormatException("property set: unknown type of " + std::string(key));
  }

 private:
  std::string_view set_;
  size_t pos_ = 0;
};

}  // namespace

void RuntimeMassPropertySetter(Object& target, std::string_view set) {
  Reader reader(set);
  while (!reader.AtEnd()) {
    const std::string_view key = reader.Key();
    const PropertyInfo* info = target.FindProperty(key);
    // Without the declared type the width of the value is unknown: the rest is unreadable.
    if (!info)
      throw UnsupportedFormatException("property set: " + target.ClassName() +
                                       " declares no property " + std::string(key));
    const PropertyValue value = reader.Value(info->type, key);
    // A value its property refuses makes the set malformed, like a value that does not fit.
    try {
      info->assign(target, value);
    } catch (const InvalidArgumentException& refused) {
      throw UnsupportedFormatException("property set: " + refused.Message());
    }
  }
}
