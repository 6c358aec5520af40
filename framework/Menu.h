#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Object.h"

// A menu or menu item. "&" in the text marks the access letter.
class MenuItem : public Object {
 public:
  MenuItem() = default;
  std::string ClassName() const override { return "MenuItem"; }

  const std::string& Name() const { return name_; }
  void SetName(const std::string& v) { name_ = v; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v) { text_ = v; }
  bool AutoEnabled() const { return autoEnabled_; }
  void SetAutoEnabled(bool v) { autoEnabled_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  const std::string& Shortcut() const { return shortcut_; }
  void SetShortcut(const std::string& v) { shortcut_ = v; }

  // Appends an item; raises NilObjectException for Nil.
  void AddMenu(const std::shared_ptr<MenuItem>& item);
  // The direct child of that name, or nullptr.
  std::shared_ptr<MenuItem> Child(const std::string& name) const;
  // The first item of that name anywhere below this one (depth first), or nullptr.
  std::shared_ptr<MenuItem> Lookup(const std::string& name) const;

  int64_t Count() const { return int64_t(children_.size()); }
  const std::vector<std::shared_ptr<MenuItem>>& Children() const { return children_; }

 private:
  std::string name_, text_, shortcut_;
  bool autoEnabled_ = true, enabled_ = true, visible_ = true;
  std::vector<std::shared_ptr<MenuItem>> children_;
};

// Choosing it quits the application; no handler of the program runs.
class QuitMenuItem : public MenuItem {
 public:
  std::string ClassName() const override { return "QuitMenuItem"; }
};

class MenuBar : public MenuItem {
 public:
  std::string ClassName() const override { return "MenuBar"; }
};
