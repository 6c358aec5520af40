#include <gtest/gtest.h>

#include <cstring>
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

}  // namespace
