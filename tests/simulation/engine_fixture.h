#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/Kembit.h"
#include "app/Startup.h"
#include "framework/Color.h"
#include "main_window/MainWindow.h"

// The main window after its open handler, with the handlers driven directly.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RuntimePerformInitializers();
    CreateApplicationObject();
    w = MainWindowInstance();
    app = AppInstance();
  }

  void Tick() { w->UpdateTimer_Action(w->UpdateTimer()); }

  // A reset at the given system frequency.
  void ResetAt(int64_t busHz) {
    app->BusHZ = busHz;
    w->Initialise();
  }

  // The controller at rest at `speed`: a tick leaves PV where it is (exactly, for the whole
  // and half numbers used here).
  void SteadyAt(double speed) {
    w->SP = speed;
    w->PV = speed;
    w->error = 0;
    w->preerror = 0;
    w->integral = 25 * speed;
    w->derivative = 0;
    w->output = speed / 2;
  }

  // The bus held at its nominal speed and a fixed voltage.
  void QuietBus() {
    w->FregInstab = 0;
    w->VoltInstab = 0;
  }

  std::shared_ptr<MainWindow> w;
  std::shared_ptr<Kembit> app;
};
