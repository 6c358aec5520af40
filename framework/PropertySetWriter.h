/*
 * Builds the bytes of property sets at compile time from description structs. Each description's
 * Visit calls a visitor with each key and its value, in a fixed order. Sink runs over that order
 * twice: first with a null buffer to count the bytes, then to write them into a std::array of
 * exactly that size, so the array's length is a constant taken from the same Visit that fills it.
 * For the sorted form, KeyCollector gathers and sorts the distinct keys, and OnlyKey lets one
 * key's first entry through per pass over Visit. SetOf and SortedSetOf return views of variables
 * that hold the finished bytes.
 */
#pragma once

// Writes design-time property sets at compile time. A set is described by a struct of the
// target class's keys with their values (defaults hold the values most controls share);
// EncodeSet turns it into the set's bytes in the class's declaration order, and
// EncodeSortedSet in ascending key order with each key once.
//
//   inline constexpr LabelSet kCaption{.Name = "StepLabel", .Left = 10, ...};
//   inline constexpr auto kCaptionSet = EncodeSet<kCaption>();
//   RuntimeMassPropertySetter(label, AsSet(kCaptionSet));

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "framework/Color.h"
#include "framework/PropertySet.h"

namespace propset {

// The default Index of every control set, so each control set carries an Index entry even when a
// description does not name one.
inline constexpr int64_t kNoIndex = -2147483648LL;

// Counts or writes the bytes of entries; with `out` null it only counts.
struct Sink {
  // While null, Byte only counts. When set, it must point at a buffer at least as long as a
  // counting pass over the same entries gave, since Byte writes without any bound.
  char* out = nullptr;
  size_t size = 0;

  constexpr void Byte(uint8_t b) {
    if (out) out[size] = char(b);
    // Counts in both modes, so after a writing pass size equals the number of bytes written.
    ++size;
  }
  // Low byte first, the order Reader::Number reads back: Little(513, 4) gives 01 02 00 00.
  constexpr void Little(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) Byte(uint8_t(v >> (8 * i)));
  }
  // The key's bytes and then the space that Reader::Key searches for. A key holding a space would
  // therefore be cut short when read.
  constexpr void Key(std::string_view key) {
    for (char c : key) Byte(uint8_t(c));
    Byte(0x20);
  }
  // The String layout: a 4-byte length, then the bytes themselves.
  constexpr void Value(std::string_view s) {
    Little(s.size(), 4);
    for (char c : s) Byte(uint8_t(c));
  }
  // A string literal converts to bool by a standard conversion but to string_view only by a
  // user-defined one, so without this overload literals would be written as booleans.
  constexpr void Value(const char* s) { Value(std::string_view(s)); }
  constexpr void Value(int64_t v) { Little(uint64_t(v), 8); }
  // A plain int converts equally well to int64_t, bool, float and double, so the call would be
  // ambiguous. This overload sends it to the Integer layout.
  constexpr void Value(int v) { Value(int64_t(v)); }
  constexpr void Value(bool v) { Byte(v ? 1 : 0); }
  // Four bytes of the colour's value, as the reader rebuilds it with Color(Number<uint32_t>).
  constexpr void Value(Color c) { Little(c.value, 4); }
  // The float's bit pattern, which the reader turns back with bit_cast. Single takes 4 bytes and
  // Double takes 8.
  constexpr void Value(float v) { Little(std::bit_cast<uint32_t>(v), 4); }
  constexpr void Value(double v) { Little(std::bit_cast<uint64_t>(v), 8); }
  constexpr void Value(FontUnit v) { Byte(uint8_t(v)); }

  // The visitor form that every description's Visit calls: the key, then the value in the layout
  // its C++ type picks.
  template <class T>
  constexpr void operator()(std::string_view key, const T& value) {
    Key(key);
    Value(value);
  }
};

// Visits the entries whose key equals `wanted` (each distinct key once).
template <class Inner>
struct OnlyKey {
  // The key to let through. done closes the gate after its first entry, so a key listed twice is
  // written once per pass.
  std::string_view wanted = {};
  Inner& inner;
  bool done = false;
  template <class T>
  constexpr void operator()(std::string_view key, const T& value) {
    if (!done && key == wanted) {
      inner(key, value);
      done = true;
    }
  }
};

// A counting pass only. Being constexpr, its result can size the std::array in EncodeSet.
template <const auto& Desc>
constexpr size_t SetSize() {
  Sink sink;
  Desc.Visit(sink);
  return sink.size;
}

// Collects each distinct key once.
struct KeyCollector {
  // Room for up to 64 distinct keys. count tells how many of them are in use.
  std::array<std::string_view, 64> keys{};
  size_t count = 0;
  template <class T>
  constexpr void operator()(std::string_view key, const T&) {
    // A key already seen is dropped, so the sorted set gets one entry per key.
    for (size_t i = 0; i < count; ++i)
      if (keys[i] == key) return;
    keys[count++] = key;
  }
};

template <class Desc>
constexpr KeyCollector SortedKeys(const Desc& desc) {
  KeyCollector collect;
  desc.Visit(collect);
  // string_view compares byte by byte, so "Left" sorts before "LockBottom" ('e' < 'o') and
  // "Tooltip" before "Top" ('o' < 'p'). Keys are sorted alone, and their values are found again by
  // OnlyKey.
  std::sort(collect.keys.begin(), collect.keys.begin() + collect.count);
  return collect;
}

// One full Visit per distinct key. This loop must stay the same as the one in EncodeSortedSet, or
// the array it sizes would not match the bytes written into it.
template <const auto& Desc>
constexpr size_t SortedSetSize() {
  Sink sink;
  const auto sorted = SortedKeys(Desc);
  for (size_t i = 0; i < sorted.count; ++i) {
    OnlyKey<Sink> only{sorted.keys[i], sink};
    Desc.Visit(only);
  }
  return sink.size;
}

}  // namespace propset

// The set's bytes, entries in the order the description's Visit lists them.
template <const auto& Desc>
constexpr auto EncodeSet() {
  // The size comes from a counting pass over the same Visit, so the writing pass below fills the
  // array exactly.
  std::array<char, propset::SetSize<Desc>()> bytes{};
  propset::Sink sink{bytes.data()};
  Desc.Visit(sink);
  return bytes;
}

// The set's bytes, each key once, keys in ascending byte order.
template <const auto& Desc>
constexpr auto EncodeSortedSet() {
  std::array<char, propset::SortedSetSize<Desc>()> bytes{};
  propset::Sink sink{bytes.data()};
  // The keys are sorted again here, with the same result as in SortedSetSize, since both start
  // from the same description.
  const auto sorted = propset::SortedKeys(Desc);
  for (size_t i = 0; i < sorted.count; ++i) {
    propset::OnlyKey<propset::Sink> only{sorted.keys[i], sink};
    Desc.Visit(only);
  }
  return bytes;
}

// A view of all N bytes, including any zero bytes inside values, since the reader goes by length.
// The view points into bytes, so the array must outlive it.
template <size_t N>
constexpr std::string_view AsSet(const std::array<char, N>& bytes) {
  return std::string_view(bytes.data(), N);
}

// ---- Descriptions of the framework classes' sets, keys in declaration order ----

namespace propset {
inline constexpr Color kBlack = Color(0x00000000);
inline constexpr Color kWhite = Color(0x00FFFFFF);
}  // namespace propset

// A set's entries follow Visit, not the order of the fields. The defaults are what a description
// leaves out. Every key must be one that the target class's table declares, or
// RuntimeMassPropertySetter raises.
struct WindowSet {
  int64_t Width = 0, Height = 0;
  int64_t MinimumWidth = 64, MinimumHeight = 64, MaximumWidth = 32000, MaximumHeight = 32000;
  int64_t Type = 0;
  std::string_view Title = {};
  bool HasCloseButton = true, HasMaximizeButton = false, HasMinimizeButton = true,
       HasFullScreenButton = false, Resizeable = false, Composite = false;
  int64_t MacProcID = 0;
  bool FullScreen = false;
  int64_t DefaultLocation = 0;
  bool Visible = true, HasBackgroundColor = false;
  Color BackgroundColor = propset::kWhite;
  bool MenuBarVisible = true;

  template <class F>
  constexpr void Visit(F& f) const {
    // Each f call is a separate entry, so the comma and semicolon groupings here make no
    // difference to the bytes.
    f("Width", Width), f("Height", Height), f("MinimumWidth", MinimumWidth);
    f("MinimumHeight", MinimumHeight), f("MaximumWidth", MaximumWidth);
    f("MaximumHeight", MaximumHeight), f("Type", Type), f("Title", Title);
    f("HasCloseButton", HasCloseButton), f("HasMaximizeButton", HasMaximizeButton);
    f("HasMinimizeButton", HasMinimizeButton), f("HasFullScreenButton", HasFullScreenButton);
    f("Resizeable", Resizeable), f("Composite", Composite), f("MacProcID", MacProcID);
    f("FullScreen", FullScreen), f("DefaultLocation", DefaultLocation), f("Visible", Visible);
    f("HasBackgroundColor", HasBackgroundColor), f("BackgroundColor", BackgroundColor);
    f("MenuBarVisible", MenuBarVisible);
  }
};

struct TimerSet {
  int64_t RunMode = 2, Period = 1000;
  bool Enabled = true;

  template <class F>
  constexpr void Visit(F& f) const {
    f("RunMode", RunMode), f("Period", Period), f("Enabled", Enabled);
  }
};

// The head every control set begins with.
#define QUORVEL_CONTROL_HEAD                        \
  std::string_view Name = {};                       \
  int64_t Index = propset::kNoIndex;                \
  int64_t Left = 0, Top = 0, Width = 0, Height = 0; \
  bool LockLeft = true, LockTop = true, LockRight = false, LockBottom = false;

// Expands to statements that use a visitor named f and the head fields, so it works only inside a
// Visit whose parameter has that name.
#define QUORVEL_VISIT_HEAD                                            \
  f("Name", Name), f("Index", Index), f("Left", Left), f("Top", Top); \
  f("Width", Width), f("Height", Height), f("LockLeft", LockLeft);    \
  f("LockTop", LockTop), f("LockRight", LockRight), f("LockBottom", LockBottom);

struct RectangleSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabIndex = 0, TabPanelIndex = 0;
  bool AllowAutoDeactivate = true;
  double BorderThickness = 0.0;
  Color BottomRightColor = propset::kBlack;
  bool Enabled = true;
  Color FillColor = propset::kWhite;
  std::string_view Tooltip = {};
  Color TopLeftColor = propset::kBlack;
  bool Transparent = true, Visible = true;
  std::string_view InitialParent = {};

  template <class F>
  constexpr void Visit(F& f) const {
    // The control head comes first, so every control set begins with Name, Index and the position
    // and size keys, in that order.
    QUORVEL_VISIT_HEAD
    f("TabIndex", TabIndex), f("TabPanelIndex", TabPanelIndex);
    f("AllowAutoDeactivate", AllowAutoDeactivate), f("BorderThickness", BorderThickness);
    f("BottomRightColor", BottomRightColor), f("Enabled", Enabled), f("FillColor", FillColor);
    f("Tooltip", Tooltip), f("TopLeftColor", TopLeftColor), f("Transparent", Transparent);
    f("Visible", Visible), f("InitialParent", InitialParent);
  }
};

struct LabelSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabIndex = 0, TabPanelIndex = 0;
  bool TabStop = true, AllowAutoDeactivate = true, Enabled = true;
  std::string_view Tooltip = {};
  bool Multiline = false, Selectable = false;
  int64_t TextAlignment = 0;
  Color TextColor = propset::kBlack;
  bool Transparent = false;
  std::string_view Text = {};
  bool Visible = true, Bold = false, Italic = false;
  std::string_view FontName = "System";
  bool Underline = false;
  float FontSize = 0.0f;
  ::FontUnit FontUnit = ::FontUnit::Default;
  std::string_view DataSource = {}, DataField = {}, InitialParent = {};

  template <class F>
  constexpr void Visit(F& f) const {
    QUORVEL_VISIT_HEAD
    f("TabIndex", TabIndex), f("TabPanelIndex", TabPanelIndex), f("TabStop", TabStop);
    f("AllowAutoDeactivate", AllowAutoDeactivate), f("Enabled", Enabled), f("Tooltip", Tooltip);
    f("Multiline", Multiline), f("Selectable", Selectable), f("TextAlignment", TextAlignment);
    f("TextColor", TextColor), f("Transparent", Transparent), f("Text", Text);
    f("Visible", Visible), f("Bold", Bold), f("Italic", Italic), f("FontName", FontName);
    f("Underline", Underline), f("FontSize", FontSize), f("FontUnit", FontUnit);
    f("DataSource", DataSource), f("DataField", DataField), f("InitialParent", InitialParent);
  }
};

struct GroupBoxSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabIndex = 0, TabPanelIndex = 0;
  bool TabStop = true, AllowAutoDeactivate = true;
  std::string_view Caption = {};
  bool Enabled = true;
  std::string_view Tooltip = {};
  bool Transparent = true, Visible = true, Bold = false, Italic = false;
  std::string_view FontName = "System";
  bool Underline = false;
  float FontSize = 0.0f;
  ::FontUnit FontUnit = ::FontUnit::Default;
  std::string_view InitialParent = {};

  template <class F>
  constexpr void Visit(F& f) const {
    QUORVEL_VISIT_HEAD
    f("TabIndex", TabIndex), f("TabPanelIndex", TabPanelIndex), f("TabStop", TabStop);
    f("AllowAutoDeactivate", AllowAutoDeactivate), f("Caption", Caption), f("Enabled", Enabled);
    f("Tooltip", Tooltip), f("Transparent", Transparent), f("Visible", Visible);
    f("Bold", Bold), f("Italic", Italic), f("FontName", FontName), f("Underline", Underline);
    f("FontSize", FontSize), f("FontUnit", FontUnit), f("InitialParent", InitialParent);
  }
};

struct PushButtonSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabIndex = 0, TabPanelIndex = 0;
  bool TabStop = true, AllowAutoDeactivate = true;
  int64_t MacButtonStyle = 0;
  bool Cancel = false;
  std::string_view Caption = {};
  bool Default = false, Enabled = true;
  std::string_view Tooltip = {};
  bool Transparent = true, Visible = true;
  std::string_view FontName = "System";
  float FontSize = 0.0f;
  ::FontUnit FontUnit = ::FontUnit::Default;
  bool Bold = false, Italic = false, Underline = false;
  std::string_view InitialParent = {};

  template <class F>
  constexpr void Visit(F& f) const {
    QUORVEL_VISIT_HEAD
    f("TabIndex", TabIndex), f("TabPanelIndex", TabPanelIndex), f("TabStop", TabStop);
    f("AllowAutoDeactivate", AllowAutoDeactivate), f("MacButtonStyle", MacButtonStyle);
    f("Cancel", Cancel), f("Caption", Caption), f("Default", Default), f("Enabled", Enabled);
    f("Tooltip", Tooltip), f("Transparent", Transparent), f("Visible", Visible);
    f("FontName", FontName), f("FontSize", FontSize), f("FontUnit", FontUnit), f("Bold", Bold);
    f("Italic", Italic), f("Underline", Underline), f("InitialParent", InitialParent);
  }
};

struct CanvasSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabIndex = 0, TabPanelIndex = 0;
  bool TabStop = true, AllowAutoDeactivate = true, Enabled = true;
  std::string_view Tooltip = {};
  bool AllowFocusRing = true, Visible = true, AllowFocus = false, AllowTabs = false,
       Transparent = true, DoubleBuffer = false;
  std::string_view InitialParent = {};

  // `Transparent` stands twice in this order, with the same value both times.
  template <class F>
  constexpr void Visit(F& f) const {
    // In EncodeSet both Transparent entries are written, and the setter is called twice. In
    // EncodeSortedSet, OnlyKey keeps just the first.
    QUORVEL_VISIT_HEAD
    f("TabIndex", TabIndex), f("TabPanelIndex", TabPanelIndex), f("TabStop", TabStop);
    f("AllowAutoDeactivate", AllowAutoDeactivate), f("Enabled", Enabled), f("Tooltip", Tooltip);
    f("AllowFocusRing", AllowFocusRing), f("Visible", Visible), f("AllowFocus", AllowFocus);
    f("AllowTabs", AllowTabs), f("Transparent", Transparent), f("DoubleBuffer", DoubleBuffer);
    f("Transparent", Transparent), f("InitialParent", InitialParent);
  }
};

// TabPanelIndex comes before TabIndex here, unlike the other controls, and EncodeSet writes them
// in this order.
struct PagePanelSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabPanelIndex = 0, TabIndex = 0;
  bool TabStop = false, AllowAutoDeactivate = true, Enabled = true;
  std::string_view Tooltip = {};
  int64_t PanelCount = 1;
  bool Transparent = false;
  int64_t SelectedPanelIndex = 0;
  bool Visible = true;
  std::string_view InitialParent = {};

  template <class F>
  constexpr void Visit(F& f) const {
    QUORVEL_VISIT_HEAD
    f("TabPanelIndex", TabPanelIndex), f("TabIndex", TabIndex), f("TabStop", TabStop);
    f("AllowAutoDeactivate", AllowAutoDeactivate), f("Enabled", Enabled), f("Tooltip", Tooltip);
    f("PanelCount", PanelCount), f("Transparent", Transparent);
    f("SelectedPanelIndex", SelectedPanelIndex), f("Visible", Visible);
    f("InitialParent", InitialParent);
  }
};

// The classes below occur only in sets of ascending key order (EncodeSortedSet).

struct CheckBoxSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabIndex = 0, TabPanelIndex = 0;
  bool TabStop = true, AllowAutoDeactivate = true, Bold = false;
  std::string_view Caption = {}, DataField = {}, DataSource = {};
  bool Enabled = true;
  std::string_view FontName = "System";
  float FontSize = 0.0f;
  ::FontUnit FontUnit = ::FontUnit::Default;
  bool Italic = false;
  std::string_view Tooltip = {};
  bool Transparent = true, Underline = false, Visible = true;
  int64_t VisualState = 0;
  std::string_view InitialParent = {};

  template <class F>
  constexpr void Visit(F& f) const {
    // In a sorted set this order only decides which entry OnlyKey keeps for a key. The bytes
    // follow key order whatever is listed here.
    QUORVEL_VISIT_HEAD
    f("TabIndex", TabIndex), f("TabPanelIndex", TabPanelIndex), f("TabStop", TabStop);
    f("AllowAutoDeactivate", AllowAutoDeactivate), f("Bold", Bold), f("Caption", Caption);
    f("DataField", DataField), f("DataSource", DataSource), f("Enabled", Enabled);
    f("FontName", FontName), f("FontSize", FontSize), f("FontUnit", FontUnit);
    f("Italic", Italic), f("Tooltip", Tooltip), f("Transparent", Transparent);
    f("Underline", Underline), f("Visible", Visible), f("VisualState", VisualState);
    f("InitialParent", InitialParent);
  }
};

struct OvalSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabIndex = 0, TabPanelIndex = 0;
  bool TabStop = true, AllowAutoDeactivate = true;
  Color BorderColor = propset::kBlack;
  double BorderThickness = 1.0;
  bool Enabled = true;
  Color FillColor = propset::kWhite;
  std::string_view Tooltip = {};
  bool Transparent = true, Visible = true;
  std::string_view InitialParent = {};

  template <class F>
  constexpr void Visit(F& f) const {
    QUORVEL_VISIT_HEAD
    f("TabIndex", TabIndex), f("TabPanelIndex", TabPanelIndex), f("TabStop", TabStop);
    f("AllowAutoDeactivate", AllowAutoDeactivate), f("BorderColor", BorderColor);
    f("BorderThickness", BorderThickness), f("Enabled", Enabled), f("FillColor", FillColor);
    f("Tooltip", Tooltip), f("Transparent", Transparent), f("Visible", Visible);
    f("InitialParent", InitialParent);
  }
};

struct RadioButtonSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabIndex = 0, TabPanelIndex = 0;
  bool TabStop = true, AllowAutoDeactivate = true, Bold = false;
  std::string_view Caption = {};
  bool Enabled = true;
  std::string_view FontName = "System";
  float FontSize = 0.0f;
  ::FontUnit FontUnit = ::FontUnit::Default;
  bool Italic = false;
  std::string_view Tooltip = {};
  bool Transparent = true, Underline = false, Value = false, Visible = true;
  std::string_view InitialParent = {};

  template <class F>
  constexpr void Visit(F& f) const {
    QUORVEL_VISIT_HEAD
    f("TabIndex", TabIndex), f("TabPanelIndex", TabPanelIndex), f("TabStop", TabStop);
    f("AllowAutoDeactivate", AllowAutoDeactivate), f("Bold", Bold), f("Caption", Caption);
    f("Enabled", Enabled), f("FontName", FontName), f("FontSize", FontSize);
    f("FontUnit", FontUnit), f("Italic", Italic), f("Tooltip", Tooltip);
    f("Transparent", Transparent), f("Underline", Underline), f("Value", Value);
    f("Visible", Visible), f("InitialParent", InitialParent);
  }
};

struct SegmentedButtonSet {
  QUORVEL_CONTROL_HEAD
  int64_t TabIndex = 0, TabPanelIndex = 0;
  bool TabStop = false, Enabled = true;
  int64_t MacButtonStyle = 0, SelectionStyle = 0;
  std::string_view Tooltip = {};
  bool Transparent = true, Visible = true;
  std::string_view InitialParent = {};

  template <class F>
  constexpr void Visit(F& f) const {
    QUORVEL_VISIT_HEAD
    f("TabIndex", TabIndex), f("TabPanelIndex", TabPanelIndex), f("TabStop", TabStop);
    f("Enabled", Enabled), f("MacButtonStyle", MacButtonStyle);
    f("SelectionStyle", SelectionStyle), f("Tooltip", Tooltip), f("Transparent", Transparent);
    f("Visible", Visible), f("InitialParent", InitialParent);
  }
};

#undef QUORVEL_CONTROL_HEAD
#undef QUORVEL_VISIT_HEAD

// The bytes of a description's set, kept as constant data for the whole run.
template <const auto& Desc>
inline constexpr auto kEncodedSet = EncodeSet<Desc>();
// The sorted bytes, one array per description, held as constant data for the whole run.
template <const auto& Desc>
inline constexpr auto kEncodedSortedSet = EncodeSortedSet<Desc>();

// Returns a view of the variable template rather than of a local array, so the bytes stay valid
// after the call returns.
template <const auto& Desc>
constexpr std::string_view SetOf() {
  return AsSet(kEncodedSet<Desc>);
}
template <const auto& Desc>
constexpr std::string_view SortedSetOf() {
  return AsSet(kEncodedSortedSet<Desc>);
}
