/*
 * Registers, builds and looks up the settings window's controls. RegisterSettingsWindowClasses
 * registers both member classes and the window before SettingsWindowInstance asks for the single
 * instance. CreateControls0 adds every control from its property set and binds its handler. It
 * fills the style selector's three segments in code, and those segments map to dial types 1 to 3
 * in SegmentedButtonDial_Pressed. The accessors look controls up by name on every call. The member
 * constructors let a further RadioHZbutton or OvalIndicator be built from member 0's set.
 */
#include "framework/Application.h"
#include "framework/ControlFactory.h"
#include "resources/SettingsWindowSets.h"
#include "windows/SettingsWindow.h"

using namespace settings_window_sets;
using namespace control_factory;

void RegisterSettingsWindowClasses() {
  // These names match the nested classes' ClassName results, with the runtime's base class names.
  RuntimeRegisterClass("SettingsWindow.RadioHZbutton", "RadioButton");
  RuntimeRegisterClass("SettingsWindow.OvalIndicator", "Oval");
  // The window class is registered after its member classes.
  RegisterWindowClass<SettingsWindow>();
}

std::shared_ptr<SettingsWindow> SettingsWindowInstance() {
  RegisterSettingsWindowClasses();
  return SingleInstance<SettingsWindow>();
}

// ---- Building the window ----

void SettingsWindow::Layout() {
  ApplyPropertySet(*this, SetOf<kWindow>());
}

void SettingsWindow::CreateControls() {
  CreateControls0();
}

void SettingsWindow::CreateControls0() {
  // Bind needs the window as a shared pointer, so it must already be owned by one.
  auto self = std::static_pointer_cast<SettingsWindow>(shared_from_this());
  AddFromSet<PushButton>(*this, "PushButton1", SortedSetOf<kPushButton1>());
  Bind<PushButton>(self, "PushButton1", EventNumber::Action, &SettingsWindow::PushButton1_Action);
  AddFromSet<::GroupBox>(*this, "GroupBox1", SortedSetOf<kGroupBox1>());
  // Each of the four voltage and four frequency buttons has its own handler, which writes one
  // level from 0 to 3.
  AddFromSet<RadioButton>(*this, "VoltButton1", SortedSetOf<kVoltButton1>());
  Bind<RadioButton>(self, "VoltButton1", EventNumber::Action, &SettingsWindow::VoltButton1_Action);
  AddFromSet<RadioButton>(*this, "VoltButton2", SortedSetOf<kVoltButton2>());
  Bind<RadioButton>(self, "VoltButton2", EventNumber::Action, &SettingsWindow::VoltButton2_Action);
  AddFromSet<RadioButton>(*this, "VoltButton3", SortedSetOf<kVoltButton3>());
  Bind<RadioButton>(self, "VoltButton3", EventNumber::Action, &SettingsWindow::VoltButton3_Action);
  AddFromSet<RadioButton>(*this, "VoltButton4", SortedSetOf<kVoltButton4>());
  Bind<RadioButton>(self, "VoltButton4", EventNumber::Action, &SettingsWindow::VoltButton4_Action);
  AddFromSet<::GroupBox>(*this, "GroupBox2", SortedSetOf<kGroupBox2>());
  AddFromSet<RadioButton>(*this, "FreqButton1", SortedSetOf<kFreqButton1>());
  Bind<RadioButton>(self, "FreqButton1", EventNumber::Action, &SettingsWindow::FreqButton1_Action);
  AddFromSet<RadioButton>(*this, "FreqButton2", SortedSetOf<kFreqButton2>());
  Bind<RadioButton>(self, "FreqButton2", EventNumber::Action, &SettingsWindow::FreqButton2_Action);
  AddFromSet<RadioButton>(*this, "FreqButton3", SortedSetOf<kFreqButton3>());
  Bind<RadioButton>(self, "FreqButton3", EventNumber::Action, &SettingsWindow::FreqButton3_Action);
  AddFromSet<RadioButton>(*this, "FreqButton4", SortedSetOf<kFreqButton4>());
  Bind<RadioButton>(self, "FreqButton4", EventNumber::Action, &SettingsWindow::FreqButton4_Action);
  AddFromSet<::GroupBox>(*this, "GroupBox11", SortedSetOf<kGroupBox11>());
  // Both frequency members use the same handler, and it tells them apart by index: 0 selects 50 Hz
  // and 1 selects 60 Hz.
  AddMemberFromSet<class RadioHZbutton, RadioButton>(*this, "RadioHZbutton", 0,
                                                     SortedSetOf<kRadioHZbutton0>());
  BindMember<RadioButton>(self, "RadioHZbutton", 0, EventNumber::Action,
                          &SettingsWindow::RadioHZbutton_Action);
  AddMemberFromSet<class RadioHZbutton, RadioButton>(*this, "RadioHZbutton", 1,
                                                     SortedSetOf<kRadioHZbutton1>());
  BindMember<RadioButton>(self, "RadioHZbutton", 1, EventNumber::Action,
                          &SettingsWindow::RadioHZbutton_Action);
  AddFromSet<::GroupBox>(*this, "GroupBox12", SortedSetOf<kGroupBox12>());
  // The ovals have no handler. MarkDialType colours them by their indexes 0 to 2.
  AddMemberFromSet<class OvalIndicator, Oval>(*this, "OvalIndicator", 0,
                                              SortedSetOf<kOvalIndicator0>());
  AddMemberFromSet<class OvalIndicator, Oval>(*this, "OvalIndicator", 1,
                                              SortedSetOf<kOvalIndicator1>());
  AddMemberFromSet<class OvalIndicator, Oval>(*this, "OvalIndicator", 2,
                                              SortedSetOf<kOvalIndicator2>());
  // Each preview canvas has its own paint handler.
  AddFromSet<Canvas>(*this, "Canvas2", SortedSetOf<kCanvas2>());
  Bind<Canvas>(self, "Canvas2", EventNumber::Paint, &SettingsWindow::Canvas2_Paint);
  AddFromSet<Canvas>(*this, "Canvas1", SortedSetOf<kCanvas1>());
  Bind<Canvas>(self, "Canvas1", EventNumber::Paint, &SettingsWindow::Canvas1_Paint);
  AddFromSet<Canvas>(*this, "Canvas3", SortedSetOf<kCanvas3>());
  Bind<Canvas>(self, "Canvas3", EventNumber::Paint, &SettingsWindow::Canvas3_Paint);

  AddFromSet<SegmentedButton>(*this, "SegmentedButtonDial", SortedSetOf<kSegmentedButtonDial>());
  {
    // The segments are built here rather than taken from a set, so the control is looked up right
    // after it is added.
    auto dial = RuntimeCast<SegmentedButton>(ControlByName("SegmentedButtonDial"));
    // Both styles are set to 0 before any segment exists.
    dial->SetSelectionStyle(0);
    dial->SetMacButtonStyle(0);
    // Segments 0, 1 and 2 become dial types 1, 2 and 3 in SegmentedButtonDial_Pressed. Each starts
    // 74 wide, and ResizeSegmentsToFit runs once all three are in.
    for (const char* caption : {"Option 1", "Option 2", "Option 3"}) {
      auto segment = std::make_shared<Segment>();
      segment->Caption = caption;
      segment->Width = 74;
      dial->AddSegment(segment);
    }
    dial->ResizeSegmentsToFit();
  }
  // The Pressed handler is bound only after the segments exist.
  Bind<SegmentedButton>(self, "SegmentedButtonDial", EventNumber::Pressed,
                        &SettingsWindow::SegmentedButtonDial_Pressed);

  // Event_Open clears this box and then calls its handler directly, so the sync window setting
  // starts off whenever the window opens.
  AddFromSet<CheckBox>(*this, "CheckBoxSyncWin", SortedSetOf<kCheckBoxSyncWin>());
  Bind<CheckBox>(self, "CheckBoxSyncWin", EventNumber::Action,
                 &SettingsWindow::CheckBoxSyncWin_Action);
  AddFromSet<Label>(*this, "UpdateLabel", SortedSetOf<kUpdateLabel>());
  // Clicks on the update label go through OpenMakerPageIfUpdateShown.
  Bind<Label>(self, "UpdateLabel", EventNumber::MouseDown, &SettingsWindow::UpdateLabel_MouseDown);
}

// ---- Control accessors: each looks its control up anew and converts it with a test ----

#define QUORVEL_ACCESSOR(Class, Name)                \
  std::shared_ptr<Class> SettingsWindow::Name() {    \
    return RuntimeCast<Class>(ControlByName(#Name)); \
  }

// The macro's #Name makes each accessor's name its lookup string.
QUORVEL_ACCESSOR(PushButton, PushButton1)
QUORVEL_ACCESSOR(::GroupBox, GroupBox1)
QUORVEL_ACCESSOR(RadioButton, VoltButton1)
QUORVEL_ACCESSOR(RadioButton, VoltButton2)
QUORVEL_ACCESSOR(RadioButton, VoltButton3)
QUORVEL_ACCESSOR(RadioButton, VoltButton4)
QUORVEL_ACCESSOR(::GroupBox, GroupBox2)
QUORVEL_ACCESSOR(RadioButton, FreqButton1)
QUORVEL_ACCESSOR(RadioButton, FreqButton2)
QUORVEL_ACCESSOR(RadioButton, FreqButton3)
QUORVEL_ACCESSOR(RadioButton, FreqButton4)
QUORVEL_ACCESSOR(::GroupBox, GroupBox11)
std::shared_ptr<RadioButton> SettingsWindow::RadioHZbutton(int64_t index) {
  // The frequency buttons are indexed members, so they are found by name and index; index 0 is the
  // 50 Hz button and 1 the 60 Hz one.
  return RuntimeCast<RadioButton>(ControlByNameIndex("RadioHZbutton", index));
}
QUORVEL_ACCESSOR(::GroupBox, GroupBox12)
std::shared_ptr<Oval> SettingsWindow::OvalIndicator(int64_t index) {
  // Indexes 0 to 2 are the ovals under the three style previews, in that order.
  return RuntimeCast<Oval>(ControlByNameIndex("OvalIndicator", index));
}
QUORVEL_ACCESSOR(Canvas, Canvas2)
QUORVEL_ACCESSOR(Canvas, Canvas1)
QUORVEL_ACCESSOR(Canvas, Canvas3)
QUORVEL_ACCESSOR(SegmentedButton, SegmentedButtonDial)
QUORVEL_ACCESSOR(CheckBox, CheckBoxSyncWin)
QUORVEL_ACCESSOR(Label, UpdateLabel)

#undef QUORVEL_ACCESSOR

// ---- Array members ----

void SettingsWindow::RadioHZbutton::Constructor() {
  // A further member copies member 0's set. Its window must be a SettingsWindow, or it throws
  // NilObjectException before anything is bound or added.
  ApplyPropertySet(*this, SortedSetOf<kRadioHZbutton0>());
  auto window = RuntimeCast<SettingsWindow>(RadioButton::Window());
  if (!window) throw NilObjectException("a new RadioHZbutton member has no window");
  RuntimeAddEventHandler(*this, EventNumber::Action,
                         RuntimeCreateDelegate(window, &SettingsWindow::RadioHZbutton_Action));
  // The new member takes index 0, the index of the set it copied, and is then added under the
  // shared name.
  SetIndex(0);
  window->AddControl("RadioHZbutton", std::static_pointer_cast<Control>(shared_from_this()));
  // The base constructor runs only after the member is bound and registered.
  Control::Constructor();
}

void SettingsWindow::RadioHZbutton::Constructor(int64_t index) {
  // The indexed form leaves all of its work to IndexedMemberConstructor.
  IndexedMemberConstructor(*this, index);
}

void SettingsWindow::OvalIndicator::Constructor() {
  // Unlike a frequency member, a further oval gets no event handler, only its set, index 0 and its
  // registration.
  ApplyPropertySet(*this, SortedSetOf<kOvalIndicator0>());
  auto window = RuntimeCast<SettingsWindow>(Oval::Window());
  if (!window) throw NilObjectException("a new OvalIndicator member has no window");
  SetIndex(0);
  window->AddControl("OvalIndicator", std::static_pointer_cast<Control>(shared_from_this()));
  Control::Constructor();
}

void SettingsWindow::OvalIndicator::Constructor(int64_t index) {
  // The indexed form leaves all of its work to IndexedMemberConstructor.
  IndexedMemberConstructor(*this, index);
}
