/*
 * Implements the concrete controls, each a RectControl around its own Qt widget, most with a
 * TextStyle on the same widget. Widget signals such as clicked, toggled, idClicked and mouse
 * presses go through RuntimeDispatch to the control's methods, which check Enabled and raise the
 * bound event. Setters store the value and then update the widget. Each class's OwnProperties
 * table is searched before RectControl's. Rectangle, Oval and Canvas share ShapeWidget, which
 * reads the control's fields when painting. PagePanel and SegmentedButton manage child widgets of
 * their own: pages for placed children, and checkable buttons for segments.
 */
#include "framework/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "framework/Graphics.h"
#include "framework/Limits.h"
#include "framework/Runtime.h"

namespace {

// A label that reports presses of the mouse as the MouseDown event.
class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(Control* owner) : owner_(owner) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Presses on a disabled label raise nothing, and the point is in the label's own coordinates.
    if (owner_ && isEnabled()) {
      const QPoint at = event->position().toPoint();
      Control* owner = owner_;
      // Only the owner pointer and the point are captured, not the event, which Qt frees after
      // this handler.
      RuntimeDispatch([owner, at] { owner->RaiseMouseDown(at.x(), at.y()); });
    }
    // The base handling still runs afterwards, so a selectable label keeps its own mouse
    // behaviour.
    QLabel::mousePressEvent(event);
  }

 private:
  Control* owner_;
};

}  // namespace

// Paints a Rectangle, an Oval or a Canvas through its control.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(Rectangle* rectangle, Oval* oval, Canvas* canvas)
      : rectangle_(rectangle), oval_(oval), canvas_(canvas) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    // Each constructor below passes exactly one non-null pointer, so only one of these branches
    // runs for a widget.
    if (rectangle_) PaintRectangle(painter);
    if (oval_) PaintOval(painter);
    // The canvas receives the region Qt asked to repaint, not the whole widget.
    if (canvas_) canvas_->PaintInto(painter, event->rect());
  }

 private:
  void PaintRectangle(QPainter& painter) {
    const QRect r = rect();
    painter.fillRect(r, rectangle_->fill_.ToQColor());
    // The border is rounded to whole pixels: 1.4 gives 1 and 2.5 gives 3; a border that rounds to
    // 0 leaves only the fill.
    const int t = int(rectangle_->border_ + 0.5);
    if (t <= 0) return;
    const QColor topLeft = rectangle_->topLeft_.ToQColor();
    const QColor bottomRight = rectangle_->bottomRight_.ToQColor();
    painter.fillRect(QRect(0, 0, r.width(), t), topLeft);
    painter.fillRect(QRect(0, 0, t, r.height()), topLeft);
    // The bottom and right strips are painted after the top and left ones, so they take the
    // top-right and bottom-left corners. For 100 by 50 with t 2, bottom is (0,48,100,2) and right
    // is (98,0,2,50).
    painter.fillRect(QRect(0, r.height() - t, r.width(), t), bottomRight);
    painter.fillRect(QRect(r.width() - t, 0, t, r.height()), bottomRight);
  }

  void PaintOval(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const double t = oval_->border_;
    painter.setBrush(oval_->fill_.ToQColor());
    if (t > 0)
      painter.setPen(QPen(oval_->borderColor_.ToQColor(), t));
    else
      painter.setPen(Qt::NoPen);
    // The pen is centred on the ellipse's outline, so shrinking by half its width keeps the whole
    // stroke inside: t 4 on a 40 by 20 widget draws the ellipse in (2,2,36,16).
    const double inset = t / 2;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
  }

  Rectangle* rectangle_;
  Oval* oval_;
  Canvas* canvas_;
};

namespace {

class PagePanelWidget : public QWidget {
 public:
  std::vector<QWidget*>* pages = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override {
    // Keeps every page exactly covering the panel, so controls placed on a page share the panel's
    // origin.
    if (pages)
      for (QWidget* page : *pages) page->setGeometry(rect());
  }
};

}  // namespace

// ---- Label ----

Label::Label() : RectControl(new LabelWidget(this)), TextStyle(Widget()) {
  // The widget was created as a LabelWidget just above, so the cast to QLabel holds.
  label_ = static_cast<QLabel*>(Widget());
  // Plain text, so a caption containing markup characters is shown as written.
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The TextStyle fields hold their defaults, but the widget gets their font only through Apply.
  Apply();
}

PropertyTable Label::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(Label, Text, String, std::string),
      QUORVEL_PROPERTY(Label, TextAlignment, Integer, int64_t),
      QUORVEL_PROPERTY(Label, TextColor, Color, Color),
      QUORVEL_PROPERTY(Label, Multiline, Boolean, bool),
      QUORVEL_PROPERTY(Label, Selectable, Boolean, bool),
      QUORVEL_PROPERTY(Label, DataSource, String, std::string),
      QUORVEL_PROPERTY(Label, DataField, String, std::string),
      QUORVEL_TEXT_STYLE_PROPERTIES(Label),
  };
  return kTable;
}

const PropertyInfo* Label::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void Label::SetText(const std::string& v) {
  text_ = v;
  label_->setText(QString::fromStdString(v));
}

void Label::SetTextAlignment(int64_t v) {
  alignment_ = v;
  // 2 centres and 3 right-aligns; any other value left-aligns. Multiline text starts at the top,
  // and a single line is centred vertically.
  Qt::Alignment horizontal = v == 2 ? Qt::AlignHCenter : v == 3 ? Qt::AlignRight : Qt::AlignLeft;
  label_->setAlignment(horizontal | (multiline_ ? Qt::AlignTop : Qt::AlignVCenter));
}

void Label::SetTextColor(Color v) {
  textColor_ = v;
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, v.ToQColor());
  label_->setPalette(palette);
}

void Label::SetMultiline(bool v) {
  multiline_ = v;
  label_->setWordWrap(v);
  // The vertical part of the alignment depends on multiline_, so the stored alignment is
  // reapplied.
  SetTextAlignment(alignment_);
}

// ---- PushButton ----

PushButton::PushButton() : RectControl(new QPushButton), TextStyle(Widget()) {
  button_ = static_cast<QPushButton*>(Widget());
  // With auto-default off, a button does not become the Return-key default just by taking focus;
  // only Default decides that.
  button_->setAutoDefault(false);
  // Push checks Enabled itself, so a click that arrives while the button is disabled raises
  // nothing.
  QObject::connect(button_, &QPushButton::clicked, [this] { RuntimeDispatch([this] { Push(); }); });
  Apply();
}

PropertyTable PushButton::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(PushButton, Caption, String, std::string),
      QUORVEL_PROPERTY(PushButton, Default, Boolean, bool),
      QUORVEL_PROPERTY(PushButton, Cancel, Boolean, bool),
      QUORVEL_PROPERTY(PushButton, MacButtonStyle, Integer, int64_t),
      QUORVEL_TEXT_STYLE_PROPERTIES(PushButton),
  };
  return kTable;
}

const PropertyInfo* PushButton::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void PushButton::SetCaption(const std::string& v) {
  caption_ = v;
  button_->setText(QString::fromStdString(v));
}

void PushButton::SetDefault(bool v) {
  default_ = v;
  button_->setDefault(v);
}

void PushButton::Push() {
  if (!Enabled()) return;
  RaiseAction(EventNumber::Action);
}

// ---- RadioButton ----

RadioButton::RadioButton() : RectControl(new QRadioButton), TextStyle(Widget()) {
  button_ = static_cast<QRadioButton*>(Widget());
  // toggled also fires on unchecking and when code checks the button; only a user check on an
  // enabled button raises Action here.
  QObject::connect(button_, &QRadioButton::toggled, [this](bool checked) {
    if (checked && !settingFromCode_ && Enabled())
      RuntimeDispatch([this] { RaiseAction(EventNumber::Action); });
  });
  Apply();
}

PropertyTable RadioButton::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(RadioButton, Caption, String, std::string),
      QUORVEL_PROPERTY(RadioButton, Value, Boolean, bool),
      QUORVEL_TEXT_STYLE_PROPERTIES(RadioButton),
  };
  return kTable;
}

const PropertyInfo* RadioButton::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void RadioButton::SetCaption(const std::string& v) {
  caption_ = v;
  button_->setText(QString::fromStdString(v));
}

bool RadioButton::Value() const {
  return button_->isChecked();
}

void RadioButton::SetValue(bool v) {
  // Setting the current state again raises nothing.
  if (v == button_->isChecked()) return;
  if (!v) {
    // An exclusive button refuses to be cleared directly.
    button_->setAutoExclusive(false);
    button_->setChecked(false);
    button_->setAutoExclusive(true);
    return;
  }
  // The guard stops the toggled handler from dispatching a second Action, since this path raises
  // it directly and synchronously.
  settingFromCode_ = true;
  button_->setChecked(true);
  settingFromCode_ = false;
  if (Enabled()) RaiseAction(EventNumber::Action);
}

// ---- CheckBox ----

CheckBox::CheckBox() : RectControl(new QCheckBox), TextStyle(Widget()) {
  box_ = static_cast<QCheckBox*>(Widget());
  QObject::connect(box_, &QCheckBox::clicked,
                   [this] { RuntimeDispatch([this] { RaiseAction(EventNumber::Action); }); });
  Apply();
}

PropertyTable CheckBox::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(CheckBox, Caption, String, std::string),
      QUORVEL_PROPERTY(CheckBox, Value, Boolean, bool),
      QUORVEL_PROPERTY(CheckBox, VisualState, Integer, int64_t),
      QUORVEL_PROPERTY(CheckBox, DataSource, String, std::string),
      QUORVEL_PROPERTY(CheckBox, DataField, String, std::string),
      QUORVEL_TEXT_STYLE_PROPERTIES(CheckBox),
  };
  return kTable;
}

const PropertyInfo* CheckBox::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void CheckBox::SetCaption(const std::string& v) {
  caption_ = v;
  box_->setText(QString::fromStdString(v));
}

bool CheckBox::Value() const {
  // A partly checked box counts as false.
  return box_->checkState() == Qt::Checked;
}

void CheckBox::SetValue(bool v) {
  // A partly checked box always goes through, even to false: SetValue(false) on it clears the mark
  // and raises Action.
  if (v == Value() && box_->checkState() != Qt::PartiallyChecked) return;
  box_->setCheckState(v ? Qt::Checked : Qt::Unchecked);
  if (Enabled()) RaiseAction(EventNumber::Action);
}

int64_t CheckBox::VisualState() const {
  // 0 unchecked, 1 checked, 2 partly checked.
  switch (box_->checkState()) {
    case Qt::Unchecked:
      return 0;
    case Qt::Checked:
      return 1;
    default:
      return 2;
  }
}

void CheckBox::SetVisualState(int64_t v) {
  // Unlike SetValue, this raises no Action; any value other than 1 or 2 clears the box.
  if (v == 2) box_->setTristate(true);
  box_->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// ---- GroupBox ----

GroupBox::GroupBox() : RectControl(new QGroupBox), TextStyle(Widget()) {
  box_ = static_cast<QGroupBox*>(Widget());
  Apply();
}

PropertyTable GroupBox::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(GroupBox, Caption, String, std::string),
      QUORVEL_TEXT_STYLE_PROPERTIES(GroupBox),
  };
  return kTable;
}

const PropertyInfo* GroupBox::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void GroupBox::SetCaption(const std::string& v) {
  caption_ = v;
  box_->setTitle(QString::fromStdString(v));
}

// ---- Rectangle and Oval ----

Rectangle::Rectangle() : RectControl(new ShapeWidget(this, nullptr, nullptr)) {}

PropertyTable Rectangle::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(Rectangle, FillColor, Color, Color),
      QUORVEL_PROPERTY(Rectangle, BorderThickness, Double, double),
      QUORVEL_PROPERTY(Rectangle, TopLeftColor, Color, Color),
      QUORVEL_PROPERTY(Rectangle, BottomRightColor, Color, Color),
  };
  return kTable;
}

const PropertyInfo* Rectangle::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void Rectangle::SetFillColor(Color v) {
  fill_ = v;
  // update schedules a repaint, so several colour changes in a row paint once.
  Widget()->update();
}

void Rectangle::SetBorderThickness(double v) {
  // Bounded by limits::Magnitude before painting uses it; painting rounds it to whole pixels.
  border_ = limits::Magnitude(v, limits::kBorderThickness, "BorderThickness");
  Widget()->update();
}

void Rectangle::SetTopLeftColor(Color v) {
  topLeft_ = v;
  Widget()->update();
}

void Rectangle::SetBottomRightColor(Color v) {
  bottomRight_ = v;
  Widget()->update();
}

Oval::Oval() : RectControl(new ShapeWidget(nullptr, this, nullptr)) {}

PropertyTable Oval::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(Oval, FillColor, Color, Color),
      QUORVEL_PROPERTY(Oval, BorderColor, Color, Color),
      QUORVEL_PROPERTY(Oval, BorderThickness, Double, double),
  };
  return kTable;
}

const PropertyInfo* Oval::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void Oval::SetFillColor(Color v) {
  fill_ = v;
  Widget()->update();
}

void Oval::SetBorderColor(Color v) {
  borderColor_ = v;
  Widget()->update();
}

void Oval::SetBorderThickness(double v) {
  // Painting uses the full double as the pen width, so fractional borders are drawn antialiased.
  border_ = limits::Magnitude(v, limits::kBorderThickness, "BorderThickness");
  Widget()->update();
}

// ---- Canvas ----

Canvas::Canvas() : RectControl(new ShapeWidget(nullptr, nullptr, this)) {
  // A canvas does not fill its area, so the parent shows wherever the backdrop and the Paint
  // handler draw nothing.
  SetTransparent(true);
}

PropertyTable Canvas::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(Canvas, DoubleBuffer, Boolean, bool),
      QUORVEL_PROPERTY(Canvas, AllowFocus, Boolean, bool),
      QUORVEL_PROPERTY(Canvas, AllowFocusRing, Boolean, bool),
      QUORVEL_PROPERTY(Canvas, AllowTabs, Boolean, bool),
  };
  return kTable;
}

const PropertyInfo* Canvas::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void Canvas::SetBackdrop(PicturePtr picture) {
  backdrop_ = std::move(picture);
  Widget()->update();
}

void Canvas::PaintInto(QPainter& painter, const QRect& area) {
  // The backdrop is drawn unscaled at the top-left corner and clipped by the widget.
  if (backdrop_) painter.drawImage(QPoint(0, 0), backdrop_->Image());
  const EventDelegate* handler = Handler(EventNumber::Paint);
  if (!handler) return;
  auto* paint = std::get_if<PaintDelegate>(handler);
  if (!paint) return;
  auto self = std::static_pointer_cast<Control>(shared_from_this());
  // The handler receives a single area, the rectangle Qt asked to repaint.
  const std::vector<Rect> areas{Rect{area.x(), area.y(), area.width(), area.height()}};
  // The lambda captures by reference (painter, self, areas), so it relies on RuntimeDispatch
  // running it before PaintInto returns.
  RuntimeDispatch([&] {
    // save and restore keep pen, brush and transform changes made by the handler out of later
    // painting.
    painter.save();
    Graphics graphics(painter, Width(), Height());
    (*paint)(self, graphics, areas);
    painter.restore();
  });
}

// ---- PagePanel ----

PagePanel::PagePanel() : RectControl(new PagePanelWidget) {
  // The widget reads pages_ through this pointer on each resize; one page is built before any
  // child can be placed.
  static_cast<PagePanelWidget*>(Widget())->pages = &pages_;
  SetPanelCount(1);
}

PropertyTable PagePanel::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(PagePanel, PanelCount, Integer, int64_t),
      QUORVEL_PROPERTY(PagePanel, SelectedPanelIndex, Integer, int64_t),
  };
  return kTable;
}

const PropertyInfo* PagePanel::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void PagePanel::SetPanelCount(int64_t count) {
  // Each page is a widget of its own: a count no window could show is refused, not built.
  if (count < 0 || count > limits::kPanelCount) limits::Refuse("PanelCount", std::to_string(count));
  // 0 passes the check but still yields one page, so ChildContainer always has a page 1.
  if (count < 1) count = 1;
  while (int64_t(pages_.size()) < count) {
    // New pages are children of the panel, sized to it, and shown or hidden by ShowSelected below.
    auto* page = new QWidget(Widget());
    page->setGeometry(Widget()->rect());
    pages_.push_back(page);
  }
  while (int64_t(pages_.size()) > count) {
    // Pages are removed from the end; Qt deletes a page's child widgets with it, and those
    // controls' QPointer then reads null.
    delete pages_.back();
    pages_.pop_back();
  }
  ShowSelected();
}

void PagePanel::SetSelectedPanelIndex(int64_t index) {
  selected_ = index;
  ShowSelected();
}

QWidget* PagePanel::ChildContainer(int64_t tabPanelIndex) const {
  // Page indices here count from 1: index 2 gives pages_[1]. Any other index puts the child on the
  // panel itself.
  if (tabPanelIndex >= 1 && tabPanelIndex <= int64_t(pages_.size()))
    return pages_[size_t(tabPanelIndex - 1)];
  return Widget();
}

void PagePanel::ShowSelected() {
  // selected_ is compared with the zero-based position, so only the page at that position is
  // visible; an index outside 0 to count - 1 hides all of them.
  for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(int64_t(i) == selected_);
}

// ---- SegmentedButton ----

SegmentedButton::SegmentedButton() : RectControl(new QWidget) {
  auto* layout = new QHBoxLayout(Widget());
  // No margins and no spacing, so the segments fill the control edge to edge.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  group_ = new QButtonGroup(Widget());
  group_->setExclusive(true);
  // Button ids are their positions, assigned in Rebuild, so the id is also the segment index.
  QObject::connect(group_, &QButtonGroup::idClicked,
                   [this](int id) { RuntimeDispatch([this, id] { Press(id); }); });
}

PropertyTable SegmentedButton::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(SegmentedButton, SelectionStyle, Integer, int64_t),
      QUORVEL_PROPERTY(SegmentedButton, MacButtonStyle, Integer, int64_t),
  };
  return kTable;
}

const PropertyInfo* SegmentedButton::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return RectControl::FindProperty(key);
}

void SegmentedButton::AddSegment(const std::shared_ptr<Segment>& segment) {
  // A null segment raises instead of entering the list that Rebuild reads.
  if (!segment) throw NilObjectException("no segment to add");
  segments_.push_back(segment);
  Rebuild();
}

std::shared_ptr<Segment> SegmentedButton::SegmentAt(int64_t index) const {
  // Indices count from 0; negative or past-the-end raises.
  if (index < 0 || index >= SegmentCount())
    throw OutOfBoundsException("no segment " + std::to_string(index));
  return segments_[size_t(index)];
}

void SegmentedButton::ResizeSegmentsToFit() {
  if (segments_.empty()) return;
  // Integer division leaves the remainder unused: 100 pixels over 3 segments gives 33 each, with 1
  // pixel spare.
  const int64_t each = Width() / SegmentCount();
  for (auto& segment : segments_) segment->Width = each;
  Rebuild();
}

int64_t SegmentedButton::SelectedSegmentIndex() const {
  for (size_t i = 0; i < segments_.size(); ++i)
    if (segments_[i]->Selected) return int64_t(i);
  // -1 when no segment is selected.
  return -1;
}

void SegmentedButton::SetSelectedSegmentIndex(int64_t index) {
  // An index outside the list clears every segment's Selected flag.
  for (size_t i = 0; i < segments_.size(); ++i) segments_[i]->Selected = int64_t(i) == index;
  Rebuild();
}

void SegmentedButton::Press(int64_t index) {
  // Out-of-range ids and presses on a disabled control are dropped before anything changes.
  if (!Enabled() || index < 0 || index >= SegmentCount()) return;
  // The selection is updated before the handler runs, so the handler already sees the pressed
  // segment as selected.
  SetSelectedSegmentIndex(index);
  const EventDelegate* handler = Handler(EventNumber::Pressed);
  if (!handler) return;
  if (auto* pressed = std::get_if<PressedDelegate>(handler))
    (*pressed)(std::static_pointer_cast<Control>(shared_from_this()), index);
}

std::vector<QWidget*> SegmentedButton::FocusWidgets() const {
  // The segment buttons take focus, not the container widget, so TabStop reaches each segment.
  return {buttons_.begin(), buttons_.end()};
}

void SegmentedButton::Rebuild() {
  auto* layout = static_cast<QHBoxLayout*>(Widget()->layout());
  // Buttons are only ever added, one per new segment. Each gets the current TabStop focus policy
  // as it is created.
  while (int64_t(buttons_.size()) < SegmentCount()) {
    auto* button = new QToolButton(Widget());
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    group_->addButton(button, int(buttons_.size()));
    FocusAsTabStop(button);
    layout->addWidget(button);
    buttons_.push_back(button);
  }
  for (size_t i = 0; i < segments_.size(); ++i) {
    QAbstractButton* button = buttons_[i];
    button->setText(QString::fromStdString(segments_[i]->Caption));
    // A width of 0 or less leaves the layout to share the space.
    if (segments_[i]->Width > 0) button->setFixedWidth(int(segments_[i]->Width));
    button->setChecked(segments_[i]->Selected);
  }
}
