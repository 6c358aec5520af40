/*
 * Registers and builds the result window. ResultWindowInstance registers the class and then asks
 * for the single instance. CreateControls0 adds the OK button, the labels, the grade canvas and
 * the page panel from their property sets. Only OK and the canvas get handlers here, and the
 * scoring and painting they rely on are in ResultWindowEvents.cpp.
 */
#include "windows/ResultWindow.h"

#include "framework/Application.h"
#include "framework/ControlFactory.h"
#include "resources/ResultWindowSets.h"

using namespace result_window_sets;
using namespace control_factory;

void RegisterResultWindowClass() {
  RegisterWindowClass<ResultWindow>();
}

std::shared_ptr<ResultWindow> ResultWindowInstance() {
  // The class is registered before any instance can be made.
  RegisterResultWindowClass();
  return SingleInstance<ResultWindow>();
}

// ---- Building the window ----

void ResultWindow::Layout() {
  ApplyPropertySet(*this, SetOf<kWindow>());
}

void ResultWindow::CreateControls() {
  CreateControls0();
}

void ResultWindow::CreateControls0() {
  // Bind needs the window as a shared pointer, so it must already be owned by one.
  auto self = std::static_pointer_cast<ResultWindow>(shared_from_this());
  AddFromSet<PushButton>(*this, "OKButton", SetOf<kOKButton>());
  Bind<PushButton>(self, "OKButton", EventNumber::Action, &ResultWindow::OKButton_Action);
  AddFromSet<Label>(*this, "ScoreLabel", SetOf<kScoreLabel>());
  AddFromSet<Label>(*this, "Label10", SetOf<kLabel10>());
  AddFromSet<Label>(*this, "BannerLabel", SetOf<kBannerLabel>());
  // The canvas paints from score, which stays 0, and so draws nothing, until the open event has
  // graded the attempt.
  AddFromSet<Canvas>(*this, "Canvas1", SetOf<kCanvas1>());
  Bind<Canvas>(self, "Canvas1", EventNumber::Paint, &ResultWindow::Canvas1_Paint);
  // The page panel has two pages: page 0 shows the penalties and page 1 the failure text.
  AddFromSet<PagePanel>(*this, "PagePanel1", SetOf<kPagePanel1>());
  AddFromSet<Label>(*this, "Label11", SetOf<kLabel11>());
  AddFromSet<Label>(*this, "Label12", SetOf<kLabel12>());
  AddFromSet<Label>(*this, "Label8", SetOf<kLabel8>());
  AddFromSet<Label>(*this, "Label9", SetOf<kLabel9>());
  AddFromSet<Label>(*this, "Label7", SetOf<kLabel7>());
  AddFromSet<Label>(*this, "Label2", SetOf<kLabel2>());
  AddFromSet<Label>(*this, "Label3", SetOf<kLabel3>());
  AddFromSet<Label>(*this, "Label1", SetOf<kLabel1>());
  AddFromSet<Label>(*this, "Label5", SetOf<kLabel5>());
  AddFromSet<Label>(*this, "Label6", SetOf<kLabel6>());
  AddFromSet<Label>(*this, "Label4", SetOf<kLabel4>());
  AddFromSet<Label>(*this, "Label13", SetOf<kLabel13>());
}

// ---- Handlers ----

void ResultWindow::OKButton_Action(std::shared_ptr<PushButton>) {
  // Closing is the window's only handler for leaving.
  Close();
}
