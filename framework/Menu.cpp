/*
 * Appends to and searches a tree of shared menu items.
 */
#include "framework/Menu.h"

void MenuItem::AddMenu(const std::shared_ptr<MenuItem>& item) {
  if (!item) throw NilObjectException("no menu item to add to " + name_);
  children_.push_back(item);
}

std::shared_ptr<MenuItem> MenuItem::Child(const std::string& name) const {
  for (const auto& child : children_)
    if (child->Name() == name) return child;
  return nullptr;
}

// Preorder search: a match deep inside an earlier child wins over a direct child listed later.
std::shared_ptr<MenuItem> MenuItem::Lookup(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) return child;
    if (auto found = child->Lookup(name)) return found;
  }
  return nullptr;
}
