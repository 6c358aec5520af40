#include "windows/AboutWindow.h"

#include "app/Kembit.h"
#include "framework/Application.h"
#include "framework/ControlFactory.h"
#include "framework/Strings.h"
#include "instruments/EmbeddedPicture.h"
#include "resources/AboutWindowSets.h"
#include "resources/pictures/pictures.h"
#include "windows/UpdateCheck.h"

using namespace about_window_sets;
using namespace control_factory;

void RegisterAboutWindowClasses() {
  // The name matches InfoLabel::ClassName and ties the member class to the runtime's Label.
  RuntimeRegisterClass("AboutWindow.InfoLabel", "Label");
  RegisterWindowClass<AboutWindow>();
}

std::shared_ptr<AboutWindow> AboutWindowInstance() {
  // The classes are registered before SingleInstance is reached, whichever caller comes first.
  RegisterAboutWindowClasses();
  return SingleInstance<AboutWindow>();
}

// ---- Building the window ----

void AboutWindow::Layout() {
  ApplyPropertySet(*this, SetOf<kWindow>());
}

void AboutWindow::CreateControls() {
  CreateControls0();
}

void AboutWindow::CreateControls0() {
  // Bind needs the window as a shared pointer to own its handlers, so the window must already be
  // held by one; otherwise shared_from_this throws.
  auto self = std::static_pointer_cast<AboutWindow>(shared_from_this());
  AddFromSet<PushButton>(*this, "PushButton1", SortedSetOf<kPushButton1>());
  Bind<PushButton>(self, "PushButton1", EventNumber::Action, &AboutWindow::PushButton1_Action);
  AddFromSet<Canvas>(*this, "Canvas1", SortedSetOf<kCanvas1>());
  Bind<Canvas>(self, "Canvas1", EventNumber::Paint, &AboutWindow::Canvas1_Paint);
  const std::pair<int64_t, std::string_view> members[] = {{0, SortedSetOf<kInfoLabel0>()},
                                                          {1, SortedSetOf<kInfoLabel1>()},
                                                          {3, SortedSetOf<kInfoLabel3>()},
                                                          {4, SortedSetOf<kInfoLabel4>()},
                                                          {2, SortedSetOf<kInfoLabel2>()}};
  for (const auto& [index, set] : members) {
    AddMemberFromSet<class InfoLabel, Label>(*this, "InfoLabel", index, set);
    // The link names the host of the site setting, which may differ from the default.
    if (index == 4) InfoLabel(4)->SetText(MakerHostName());
    // Every member gets the same MouseDown handler, and the handler itself filters by index.
    BindMember<Label>(self, "InfoLabel", index, EventNumber::MouseDown,
                      &AboutWindow::InfoLabel_MouseDown);
  }
  AddFromSet<Label>(*this, "UpdateLabel", SortedSetOf<kUpdateLabel>());
  Bind<Label>(self, "UpdateLabel", EventNumber::MouseDown, &AboutWindow::UpdateLabel_MouseDown);
}

// ---- Control accessors ----

std::shared_ptr<PushButton> AboutWindow::PushButton1() {
  // The lookup by name repeats on each call and the result is converted with a class test.
  return RuntimeCast<PushButton>(ControlByName("PushButton1"));
}
std::shared_ptr<Canvas> AboutWindow::Canvas1() {
  return RuntimeCast<Canvas>(ControlByName("Canvas1"));
}
std::shared_ptr<Label> AboutWindow::InfoLabel(int64_t index) {
  return RuntimeCast<Label>(ControlByNameIndex("InfoLabel", index));
}
std::shared_ptr<Label> AboutWindow::UpdateLabel() {
  return RuntimeCast<Label>(ControlByName("UpdateLabel"));
}

// ---- Array members ----

void AboutWindow::InfoLabel::Constructor() {
  // Builds a further member from member 0's set. Its window must be an AboutWindow, or it throws
  // NilObjectException before anything is bound or added.
  ApplyPropertySet(*this, SortedSetOf<kInfoLabel0>());
  auto window = RuntimeCast<AboutWindow>(Label::Window());
  if (!window) throw NilObjectException("a new InfoLabel member has no window");
  RuntimeAddEventHandler(*this, EventNumber::MouseDown,
                         RuntimeCreateDelegate(window, &AboutWindow::InfoLabel_MouseDown));
  // The new member takes index 0, the index of the set it copied.
  SetIndex(0);
  window->AddControl("InfoLabel", std::static_pointer_cast<Control>(shared_from_this()));
  // The base constructor runs last, after the handler is attached and the member is registered by
  // name.
  Control::Constructor();
}

void AboutWindow::InfoLabel::Constructor(int64_t index) {
  // The indexed form leaves all of its work to IndexedMemberConstructor.
  IndexedMemberConstructor(*this, index);
}

// ---- Handlers ----

void AboutWindow::PushButton1_Action(std::shared_ptr<PushButton>) {
  // The button is the way out of the window; it just closes it.
  Close();
}

void AboutWindow::Canvas1_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  // The logo is stretched to the canvas's current width and height at every paint.
  auto canvas = Canvas1();
  DrawEmbeddedPicture(g, kLogoPicture, double(canvas->Width()), double(canvas->Height()));
}

bool AboutWindow::InfoLabel_MouseDown(std::shared_ptr<Label> sender, int64_t, int64_t) {
  // Only member 4, the host link, acts on a click; every label returns false.
  if (RuntimeCast<class InfoLabel>(sender)->Index() == 4) OpenMakerPage();
  return false;
}

bool AboutWindow::UpdateLabel_MouseDown(std::shared_ptr<Label>, int64_t, int64_t) {
  // The label itself is passed so the helper can judge from its current state.
  OpenMakerPageIfUpdateShown(*UpdateLabel());
  return false;
}

std::string AboutWindow::CheckVersion() {
  // Both this window and the settings window query through FetchVersionRecord.
  return FetchVersionRecord();
}

void AboutWindow::Event_Open() {
  // The check is handed over as a callable that captures this, so the query runs through this
  // window's CheckVersion.
  ShowUpdateVerdict(*UpdateLabel(), [this] { return CheckVersion(); });

  auto app = AppInstance();
  // For example, major 2, minor 1 and bug 0 give "Version - 2.1.0".
  const std::string version = "Version - " + Int64ToString(app->MajorVersion()) + "." +
                              Int64ToString(app->MinorVersion()) + "." +
                              Int64ToString(app->BugVersion());
  // Stage codes 0 to 3 add their stage text; any other code leaves label 1 with the text from its
  // set.
  const int64_t stage = app->StageCode();
  if (stage == 0) {
    InfoLabel(1)->SetText(version + " Development release");
  } else if (stage == 1) {
    InfoLabel(1)->SetText(version + " ALPHA release");
  } else if (stage == 2) {
    InfoLabel(1)->SetText(version + " BETA release");
  } else if (stage == 3) {
    InfoLabel(1)->SetText(version + " FINAL release");
  }

  InfoLabel(2)->SetText("Copyright - " + AppInstance()->Copyright());
  InfoLabel(3)->SetText("Build date - " + BuildStamp()->AbbreviatedDate());
}
