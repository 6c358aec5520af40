#pragma once

#include <QAbstractButton>
#include <memory>
#include <string>
#include <vector>

#include "framework/Control.h"
#include "framework/Picture.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QGroupBox;
class QButtonGroup;

class Label : public RectControl, public TextStyle {
 public:
  Label();
  std::string ClassName() const override { return "Label"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  const std::string& Text() const { return text_; }
  void SetText(const std::string& v);
  int64_t TextAlignment() const {
    return alignment_;
  }  // 0 default (left), 1 left, 2 centre, 3 right
  void SetTextAlignment(int64_t v);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color v);
  void SetMultiline(bool v);
  void SetSelectable(bool v) { selectable_ = v; }
  void SetDataSource(const std::string& v) { dataSource_ = v; }
  void SetDataField(const std::string& v) { dataField_ = v; }
  bool Multiline() const { return multiline_; }

 private:
  QLabel* label_;
  std::string text_, dataSource_, dataField_;
  int64_t alignment_ = 0;
  Color textColor_;
  bool multiline_ = false, selectable_ = false;
};

class PushButton : public RectControl, public TextStyle {
 public:
  PushButton();
  std::string ClassName() const override { return "PushButton"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  int64_t MacButtonStyle() const { return macButtonStyle_; }
  void SetMacButtonStyle(int64_t v) { macButtonStyle_ = v; }

  // Presses the button as a click would: raises Action unless it is disabled.
  void Push();

 private:
  QPushButton* button_;
  std::string caption_;
  bool default_ = false, cancel_ = false;
  int64_t macButtonStyle_ = 0;
};

// Exclusive among the radio buttons of the same parent. Action is raised for the button
// that becomes selected, by a click or from code, never for the one deselected.
class RadioButton : public RectControl, public TextStyle {
 public:
  RadioButton();
  std::string ClassName() const override { return "RadioButton"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  bool Value() const;
  // Selecting from code clears the group and runs Action before it returns.
  void SetValue(bool v);

 protected:
  // Qt makes the button of an exclusive group that takes the focus the group's Tab stop, a
  // click included: a button that is no Tab stop takes no focus at all (a click still selects).
  Qt::FocusPolicy FocusWithoutTabStop() const override { return Qt::NoFocus; }

 private:
  QRadioButton* button_;
  std::string caption_;
  bool settingFromCode_ = false;
};

class CheckBox : public RectControl, public TextStyle {
 public:
  CheckBox();
  std::string ClassName() const override { return "CheckBox"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  bool Value() const;
  // Raises Action when the value changes, from code or by a click.
  void SetValue(bool v);
  int64_t VisualState() const;  // 0 unchecked, 1 checked, 2 indeterminate
  void SetVisualState(int64_t v);
  void SetDataSource(const std::string& v) { dataSource_ = v; }
  void SetDataField(const std::string& v) { dataField_ = v; }

 private:
  QCheckBox* box_;
  std::string caption_, dataSource_, dataField_;
};

class GroupBox : public RectControl, public TextStyle {
 public:
  GroupBox();
  std::string ClassName() const override { return "GroupBox"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);

 private:
  QGroupBox* box_;
  std::string caption_;
};

// A filled rectangle with a border whose top-left and bottom-right lines may differ.
class Rectangle : public RectControl {
 public:
  Rectangle();
  std::string ClassName() const override { return "Rectangle"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  Color FillColor() const { return fill_; }
  void SetFillColor(Color v);
  double BorderThickness() const { return border_; }
  void SetBorderThickness(double v);
  Color TopLeftColor() const { return topLeft_; }
  void SetTopLeftColor(Color v);
  Color BottomRightColor() const { return bottomRight_; }
  void SetBottomRightColor(Color v);

 private:
  friend class ShapeWidget;
  Color fill_ = Color(0x00FFFFFF), topLeft_, bottomRight_;
  double border_ = 0.0;
};

class Oval : public RectControl {
 public:
  Oval();
  std::string ClassName() const override { return "Oval"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  Color FillColor() const { return fill_; }
  void SetFillColor(Color v);
  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color v);
  double BorderThickness() const { return border_; }
  void SetBorderThickness(double v);

 private:
  friend class ShapeWidget;
  Color fill_ = Color(0x00FFFFFF), borderColor_;
  double border_ = 1.0;
};

// A drawing surface: shows its Backdrop, then raises Paint.
class Canvas : public RectControl {
 public:
  Canvas();
  std::string ClassName() const override { return "Canvas"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  PicturePtr Backdrop() const { return backdrop_; }
  void SetBackdrop(PicturePtr picture);
  bool DoubleBuffer() const { return doubleBuffer_; }
  void SetDoubleBuffer(bool v) { doubleBuffer_ = v; }
  bool EraseBackground() const { return eraseBackground_; }
  void SetEraseBackground(bool v) { eraseBackground_ = v; }
  void SetAllowFocus(bool v) { allowFocus_ = v; }
  void SetAllowFocusRing(bool v) { allowFocusRing_ = v; }
  void SetAllowTabs(bool v) { allowTabs_ = v; }

  // Draws backdrop and Paint handler onto `painter` (the widget's paint event uses it).
  void PaintInto(QPainter& painter, const QRect& area);

 private:
  PicturePtr backdrop_;
  bool doubleBuffer_ = false, eraseBackground_ = true;
  bool allowFocus_ = false, allowFocusRing_ = true, allowTabs_ = false;
};

// Pages stacked in one place; the children of a page show only while it is selected.
class PagePanel : public RectControl {
 public:
  PagePanel();
  std::string ClassName() const override { return "PagePanel"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  int64_t PanelCount() const { return int64_t(pages_.size()); }
  void SetPanelCount(int64_t count);
  int64_t SelectedPanelIndex() const { return selected_; }
  void SetSelectedPanelIndex(int64_t index);

  // Page k is TabPanelIndex k + 1; TabPanelIndex 0 puts a child on the panel itself.
  QWidget* ChildContainer(int64_t tabPanelIndex) const override;

 private:
  void ShowSelected();
  std::vector<QWidget*> pages_;
  int64_t selected_ = 0;
};

class Segment {
 public:
  std::string Caption;
  int64_t Width = 0;
  bool Selected = false;
};

// A row of exclusive segments; Pressed carries the pressed segment's index.
class SegmentedButton : public RectControl {
 public:
  SegmentedButton();
  std::string ClassName() const override { return "SegmentedButton"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  void AddSegment(const std::shared_ptr<Segment>& segment);
  int64_t SegmentCount() const { return int64_t(segments_.size()); }
  std::shared_ptr<Segment> SegmentAt(int64_t index) const;
  void ResizeSegmentsToFit();
  int64_t SelectedSegmentIndex() const;
  void SetSelectedSegmentIndex(int64_t index);
  int64_t SelectionStyle() const { return selectionStyle_; }
  void SetSelectionStyle(int64_t v) { selectionStyle_ = v; }
  int64_t MacButtonStyle() const { return macButtonStyle_; }
  void SetMacButtonStyle(int64_t v) { macButtonStyle_ = v; }

  // Presses a segment as a click would.
  void Press(int64_t index);

 protected:
  // Each segment takes the focus; the row that holds them does not.
  std::vector<QWidget*> FocusWidgets() const override;
  // The segments are an exclusive group, as radio buttons are.
  Qt::FocusPolicy FocusWithoutTabStop() const override { return Qt::NoFocus; }

 private:
  void Rebuild();
  std::vector<std::shared_ptr<Segment>> segments_;
  std::vector<QAbstractButton*> buttons_;
  QButtonGroup* group_;
  int64_t selectionStyle_ = 0, macButtonStyle_ = 0;
};
