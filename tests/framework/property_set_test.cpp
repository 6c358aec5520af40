#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "framework/Controls.h"
#include "framework/PropertySetWriter.h"
#include "framework/Timer.h"
#include "framework/Window.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += char(v);
  return s;
}

std::string Little(uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += char(uint8_t(v >> (8 * i)));
  return s;
}

// One entry of a set, in the layout of the value's type.
std::string Entry(std::string_view key, int64_t v) {
  return std::string(key) + ' ' + Little(uint64_t(v), 8);
}
std::string Entry(std::string_view key, const std::string& v) {
  return std::string(key) + ' ' + Little(v.size(), 4) + v;
}
std::string Entry(std::string_view key, float v) {
  return std::string(key) + ' ' + Little(std::bit_cast<uint32_t>(v), 4);
}
std::string Entry(std::string_view key, double v) {
  return std::string(key) + ' ' + Little(std::bit_cast<uint64_t>(v), 8);
}
std::string Entry(std::string_view key, FontUnit v) {
  return std::string(key) + ' ' + char(v);
}

// A bare window that holds the controls a test adds.
class HostWindow : public Window {
 public:
  std::string ClassName() const override { return "Sets.HostWindow"; }
};

std::shared_ptr<HostWindow> OpenHost() {
  auto window = std::make_shared<HostWindow>();
  window->Constructor();
  return window;
}

template <class C>
std::shared_ptr<C> AddTo(Window& window, const std::string& name, int64_t left = 0) {
  auto control = std::make_shared<C>();
  window.AddControl(name, control);
  RuntimeMassPropertySetter(*control, Entry("Left", left) + Entry("Top", int64_t(10)) +
                                          Entry("Width", int64_t(100)) +
                                          Entry("Height", int64_t(80)));
  return control;
}

inline constexpr TimerSet kTickTimer{.RunMode = 2, .Period = 25, .Enabled = true};

TEST(PropertySetWriter, TimerSetIsTheFortyBytesOfTheWorkedExample) {
  const std::string expected = std::string("RunMode ") + Bytes({2, 0, 0, 0, 0, 0, 0, 0}) +
                               "Period " + Bytes({0x19, 0, 0, 0, 0, 0, 0, 0}) + "Enabled " +
                               Bytes({1});
  ASSERT_EQ(expected.size(), 40u);
  EXPECT_EQ(std::string(SetOf<kTickTimer>()), expected);
}

inline constexpr RectangleSet kLamp{.Name = "Rectangle1",
                                    .Left = 0,
                                    .Top = 0,
                                    .Width = 174,
                                    .Height = 83,
                                    .FillColor = Color(0x0010FF69)};

TEST(PropertySetWriter, ControlSetBeginsWithNameIndexSentinelAndStoresColoursBlueFirst) {
  const std::string set(SetOf<kLamp>());
  const std::string head = std::string("Name ") + Bytes({10, 0, 0, 0}) + "Rectangle1" + "Index " +
                           Bytes({0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(set.substr(0, head.size()), head);
  const std::string fill = std::string("FillColor ") + Bytes({0x69, 0xFF, 0x10, 0x00});
  EXPECT_NE(set.find(fill), std::string::npos);
}

TEST(PropertySetReader, TimerSetGivesTheTimerItsValues) {
  Timer timer;
  RuntimeMassPropertySetter(timer, SetOf<kTickTimer>());
  EXPECT_EQ(timer.RunMode(), 2);
  EXPECT_EQ(timer.Period(), 25);
  EXPECT_TRUE(timer.Enabled());
  timer.SetEnabled(false);
}

TEST(PropertySetReader, TheDeclaredTypeDecidesBetweenColourZeroAndEmptyString) {
  const std::string zero = Bytes({0, 0, 0, 0});
  Rectangle rectangle;
  rectangle.SetFillColor(Color(0x00123456));
  RuntimeMassPropertySetter(rectangle, "FillColor " + zero);
  EXPECT_EQ(rectangle.FillColor(), Color(0));

  Label label;
  label.SetText("placeholder");
  RuntimeMassPropertySetter(label, "Text " + zero);
  EXPECT_EQ(label.Text(), "");
}

TEST(PropertySetReader, IndexSentinelAndZeroAreDifferent) {
  Canvas member;
  RuntimeMassPropertySetter(member, "Index " + Bytes({0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(member.Index(), 0);
  RuntimeMassPropertySetter(member, "Index " + Bytes({0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(member.Index(), Control::kNoIndex);
  EXPECT_EQ(Control::kNoIndex, -2147483648LL);
}

inline constexpr CanvasSet kOpaqueCanvas{
    .Name = "Canvas9", .Width = 20, .Height = 10, .Transparent = false};

TEST(PropertySetReader, CanvasSetHoldsTransparentTwiceAndAppliesIt) {
  const std::string set(SetOf<kOpaqueCanvas>());
  const size_t first = set.find("Transparent ");
  ASSERT_NE(first, std::string::npos);
  const size_t second = set.find("Transparent ", first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(set[first + 12], 0);
  EXPECT_EQ(set[second + 12], 0);
  Canvas canvas;
  RuntimeMassPropertySetter(canvas, set);
  EXPECT_FALSE(canvas.Transparent());
}

inline constexpr LabelSet kCaption{.Name = "Caption7",
                                   .Left = 12,
                                   .Top = 34,
                                   .Width = 56,
                                   .Height = 20,
                                   .TabIndex = 3,
                                   .TextAlignment = 3,
                                   .TextColor = Color(0x000433FF),
                                   .Transparent = true,
                                   .Text = "Tap Position:",
                                   .Bold = true,
                                   .FontSize = 18.0f};

TEST(PropertySetReader, DeclarationOrderAndSortedOrderGiveTheSameLabel) {
  const std::string_view declared = SetOf<kCaption>();
  const std::string_view sorted = SortedSetOf<kCaption>();
  ASSERT_EQ(declared.size(), sorted.size());
  EXPECT_TRUE(sorted.starts_with("AllowAutoDeactivate "));
  Label a, b;
  RuntimeMassPropertySetter(a, declared);
  RuntimeMassPropertySetter(b, sorted);
  for (const Label* label : {&a, &b}) {
    EXPECT_EQ(label->Name(), "Caption7");
    EXPECT_EQ(label->Left(), 12);
    EXPECT_EQ(label->Top(), 34);
    EXPECT_EQ(label->TextAlignment(), 3);
    EXPECT_EQ(label->TextColor(), Color(0x000433FF));
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(label->Text(), "Tap Position:");
    EXPECT_TRUE(label->Bold());
    EXPECT_FLOAT_EQ(label->FontSize(), 18.0f);
    EXPECT_EQ(label->Index(), Control::kNoIndex);
  }
}

TEST(PropertySetReader, SortedSetListsEachKeyOnceInByteOrder) {
  const std::string_view set = SortedSetOf<kOpaqueCanvas>();
  EXPECT_EQ(set.find("Transparent "), set.rfind("Transparent "));
  EXPECT_LT(set.find("TabIndex "), set.find("TabPanelIndex "));
  EXPECT_LT(set.find("InitialParent "), set.find("Left "));
}

struct MalformedCase {
  const char* what;
  std::string set;
};

class MalformedSet : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedSet, RaisesAndNamesTheFault) {
  Label label;
  EXPECT_THROW(RuntimeMassPropertySetter(label, GetParam().set), UnsupportedFormatException);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MalformedSet,
    ::testing::Values(
        MalformedCase{"key without its space", "Text"},
        MalformedCase{"string count past the end", "Text " + Bytes({9, 0, 0, 0}) + "abc"},
        MalformedCase{"string count cut short", "Text " + Bytes({1, 0})},
        MalformedCase{"integer cut short", "Left " + Bytes({1, 0, 0})},
        MalformedCase{"boolean missing", "Enabled "},
        MalformedCase{"key the class does not declare", "FillColor " + Bytes({0, 0, 0, 0})},
        MalformedCase{"trailing bytes after the last value", "Enabled " + Bytes({1}) + "Vis"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!isalnum(uint8_t(c))) c = '_';
      return name;
    });

TEST(PropertySetReader, EmptySetChangesNothing) {
  Label label;
  label.SetText("kept");
  RuntimeMassPropertySetter(label, "");
  EXPECT_EQ(label.Text(), "kept");
}

// ---- Lookups ----

struct ClassKeys {
  const char* className;
  std::function<std::shared_ptr<Object>()> make;
  std::vector<std::string_view> keys;
};

const std::vector<ClassKeys>& EveryClassWithItsKeys() {
  static const std::vector<ClassKeys> all = [] {
    const std::vector<std::string_view> head = {
        "Name",     "Index",   "Left",        "Top",        "Width",         "Height",
        "LockLeft", "LockTop", "LockRight",   "LockBottom", "TabIndex",      "TabPanelIndex",
        "Enabled",  "Tooltip", "Transparent", "Visible",    "InitialParent", "AllowAutoDeactivate"};
    const std::vector<std::string_view> text = {"Bold",      "Italic",   "FontName",
                                                "Underline", "FontSize", "FontUnit"};
    auto with = [](std::vector<std::string_view> a, const std::vector<std::string_view>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    auto textControl = with(head, text);
    return std::vector<ClassKeys>{
        {"Window",
         [] { return std::make_shared<Window>(); },
         {"Width",
          "Height",
          "MinimumWidth",
          "MinimumHeight",
          "MaximumWidth",
          "MaximumHeight",
          "Type",
          "Title",
          "HasCloseButton",
          "HasMaximizeButton",
          "HasMinimizeButton",
          "HasFullScreenButton",
          "Resizeable",
          "Composite",
          "MacProcID",
          "FullScreen",
          "DefaultLocation",
          "Visible",
          "HasBackgroundColor",
          "BackgroundColor",
          "MenuBarVisible"}},
        {"Timer", [] { return std::make_shared<Timer>(); }, {"RunMode", "Period", "Enabled"}},
        {"Rectangle", [] { return std::make_shared<Rectangle>(); },
         with(head, {"BorderThickness", "BottomRightColor", "FillColor", "TopLeftColor"})},
        {"Oval", [] { return std::make_shared<Oval>(); },
         with(head, {"BorderColor", "BorderThickness", "FillColor", "TabStop"})},
        {"Label", [] { return std::make_shared<Label>(); },
         with(textControl, {"TabStop", "Multiline", "Selectable", "TextAlignment", "TextColor",
                            "Text", "DataSource", "DataField"})},
        {"GroupBox", [] { return std::make_shared<GroupBox>(); },
         with(textControl, {"TabStop", "Caption"})},
        {"PushButton", [] { return std::make_shared<PushButton>(); },
         with(textControl, {"TabStop", "MacButtonStyle", "Cancel", "Caption", "Default"})},
        {"CheckBox", [] { return std::make_shared<CheckBox>(); },
         with(textControl, {"TabStop", "Caption", "DataField", "DataSource", "VisualState"})},
        {"RadioButton", [] { return std::make_shared<RadioButton>(); },
         with(textControl, {"TabStop", "Caption", "Value"})},
        {"Canvas", [] { return std::make_shared<Canvas>(); },
         with(head, {"TabStop", "AllowFocusRing", "AllowFocus", "AllowTabs", "DoubleBuffer"})},
        {"PagePanel", [] { return std::make_shared<PagePanel>(); },
         with(head, {"TabStop", "PanelCount", "SelectedPanelIndex"})},
        {"SegmentedButton", [] { return std::make_shared<SegmentedButton>(); },
         with(head, {"TabStop", "MacButtonStyle", "SelectionStyle"})},
    };
  }();
  return all;
}

// Looks a key up from deeper down the stack, where a table built on the stack would lie
// somewhere else.
[[gnu::noinline]] const PropertyInfo* FindDeeper(const Object& object, std::string_view key,
                                                 int depth) {
  volatile char pad[256];
  pad[0] = char(depth);
  const PropertyInfo* found =
      depth > 0 ? FindDeeper(object, key, depth - 1) : object.FindProperty(key);
  pad[1] = pad[0];  // keeps this frame alive across the call
  return found;
}

TEST(PropertySetReader, EveryKeyOfEveryClassIsOneEntryThatOutlivesItsLookup) {
  for (const ClassKeys& c : EveryClassWithItsKeys()) {
    const std::shared_ptr<Object> object = c.make();
    for (std::string_view key : c.keys) {
      const PropertyInfo* shallow = object->FindProperty(key);
      ASSERT_NE(shallow, nullptr) << c.className << " " << key;
      const PropertyInfo* deep = FindDeeper(*object, key, 8);
      EXPECT_EQ(shallow, deep) << c.className << " " << key;
      // Read after the lookups have returned: the entry must still be there.
      EXPECT_EQ(shallow->name, key);
      EXPECT_NE(shallow->assign, nullptr);
    }
    EXPECT_EQ(object->FindProperty("NoSuchKey"), nullptr) << c.className;
  }
}

// ---- Parents ----

TEST(PropertySetReader, AControlNamingItselfAsParentIsRefusedAndStaysWhereItWas) {
  auto window = OpenHost();
  auto box = AddTo<GroupBox>(*window, "Box");
  QWidget* before = box->Widget()->parentWidget();
  EXPECT_THROW(RuntimeMassPropertySetter(*box, Entry("InitialParent", std::string("Box"))),
               UnsupportedFormatException);
  EXPECT_EQ(box->Widget()->parentWidget(), before);
  EXPECT_EQ(box->InitialParent(), "");
}

struct CycleCase {
  const char* what;
  // Builds the controls; the last one returned is given a parent inside itself.
  std::function<std::shared_ptr<RectControl>(Window&)> build;
  std::string parent;
  int64_t tabPanelIndex;
};

class ParentCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(ParentCycle, IsRefusedBeforeAnyWidgetMoves) {
  auto window = OpenHost();
  std::shared_ptr<RectControl> moved = GetParam().build(*window);
  QWidget* before = moved->Widget()->parentWidget();
  const std::string set =
      Entry("TabPanelIndex", GetParam().tabPanelIndex) + Entry("InitialParent", GetParam().parent);
  EXPECT_THROW(RuntimeMassPropertySetter(*moved, set), UnsupportedFormatException);
  EXPECT_EQ(moved->Widget()->parentWidget(), before);
  // Qt's own walk up the parents ends: the window still paints.
  EXPECT_FALSE(window->ContentWidget()->grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParentCycle,
    ::testing::Values(CycleCase{"two_controls",
                                [](Window& w) {
                                  auto a = AddTo<GroupBox>(w, "A");
                                  auto b = AddTo<Canvas>(w, "B");
                                  RuntimeMassPropertySetter(
                                      *b, Entry("InitialParent", std::string("A")));
                                  return a;
                                },
                                "B", 0},
                      CycleCase{
                          "three_deep",
                          [](Window& w) {
                            auto a = AddTo<Rectangle>(w, "A");
                            auto b = AddTo<GroupBox>(w, "B");
                            auto c = AddTo<Canvas>(w, "C");
                            RuntimeMassPropertySetter(*b, Entry("InitialParent", std::string("A")));
                            RuntimeMassPropertySetter(*c, Entry("InitialParent", std::string("B")));
                            return a;
                          },
                          "C", 0},
                      CycleCase{"page_of_a_panel_inside_it",
                                [](Window& w) {
                                  auto outer = AddTo<Canvas>(w, "Outer");
                                  auto pages = AddTo<PagePanel>(w, "Pages");
                                  RuntimeMassPropertySetter(
                                      *pages, Entry("PanelCount", int64_t(2)) +
                                                  Entry("InitialParent", std::string("Outer")));
                                  return outer;
                                },
                                "Pages", 2}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Bounds ----

struct BoundCase {
  const char* what;
  std::function<std::shared_ptr<Object>(Window&)> make;
  std::string set;
};

class OutOfBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(OutOfBounds, IsAFormatFault) {
  auto window = OpenHost();
  std::shared_ptr<Object> target = GetParam().make(*window);
  EXPECT_THROW(RuntimeMassPropertySetter(*target, GetParam().set), UnsupportedFormatException);
}

std::shared_ptr<Object> APagePanel(Window& w) {
  return AddTo<PagePanel>(w, "Pages");
}
std::shared_ptr<Object> ALabel(Window& w) {
  return AddTo<Label>(w, "Caption");
}
std::shared_ptr<Object> ARectangle(Window& w) {
  return AddTo<Rectangle>(w, "Lamp");
}
std::shared_ptr<Object> TheWindow(Window& w) {
  return w.shared_from_this();
}

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Values, OutOfBounds,
    ::testing::Values(BoundCase{"ten_million_pages", APagePanel,
                                Entry("PanelCount", int64_t(10'000'000))},
                      BoundCase{"negative_pages", APagePanel, Entry("PanelCount", int64_t(-1))},
                      BoundCase{"least_left", ALabel, Entry("Left", kLeast)},
                      BoundCase{"most_top", ALabel, Entry("Top", kMost)},
                      BoundCase{"left_past_any_screen", ALabel, Entry("Left", int64_t(40000))},
                      BoundCase{"negative_width", ALabel, Entry("Width", int64_t(-1))},
                      BoundCase{"huge_height", ALabel, Entry("Height", int64_t(1) << 40)},
                      BoundCase{"font_size_1e30", ALabel,
                                Entry("FontUnit", FontUnit::Pixel) + Entry("FontSize", 1e30f)},
                      BoundCase{"font_size_nan", ALabel, Entry("FontSize", kNaN)},
                      BoundCase{"negative_font_size", ALabel, Entry("FontSize", -8.0f)},
                      BoundCase{"border_1e300", ARectangle, Entry("BorderThickness", 1e300)},
                      BoundCase{"window_width", TheWindow, Entry("Width", int64_t(1'000'000))},
                      BoundCase{"window_maximum_height", TheWindow, Entry("MaximumHeight", kMost)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PropertySetReader, ValuesAtTheBoundsAreKept) {
  auto window = OpenHost();
  auto label = AddTo<Label>(*window, "Caption");
  RuntimeMassPropertySetter(*label, Entry("Left", int64_t(-32000)) + Entry("Top", int64_t(32000)) +
                                        Entry("Width", int64_t(32000)) +
                                        Entry("FontSize", 1000.0f));
  EXPECT_EQ(label->Left(), -32000);
  EXPECT_EQ(label->Top(), 32000);
  EXPECT_EQ(label->Width(), 32000);
  EXPECT_EQ(label->Widget()->pos(), QPoint(-32000, 32000));
  auto pages = AddTo<PagePanel>(*window, "Pages");
  RuntimeMassPropertySetter(*pages, Entry("PanelCount", int64_t(256)));
  EXPECT_EQ(pages->PanelCount(), 256);
}

TEST(PropertySetReader, ARefusedValueLeavesTheControlAsItWas) {
  auto window = OpenHost();
  auto label = AddTo<Label>(*window, "Caption", 25);
  EXPECT_THROW(RuntimeMassPropertySetter(*label, Entry("Left", kLeast)),
               UnsupportedFormatException);
  EXPECT_EQ(label->Left(), 25);
  EXPECT_EQ(label->Widget()->x(), 25);
}

}  // namespace
