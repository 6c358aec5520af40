#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Application.h"
#include "framework/Date.h"

// The application object: the settings and display selectors that all windows share.
class Kembit : public Application {
 public:
  Kembit() { ApplicationDefaults(); }
  std::string ClassName() const override { return "Kembit"; }

  // Does nothing: the start values come from ApplicationDefaults.
  virtual void Constructor() {}
  // Asks the runtime whether "Kembit" handles the named application event.
  bool IsEventImplemented(const std::string& eventName) const;

  int64_t BusHZ = 0;  // 50 or 60; every other value counts as 60
  int64_t BusVOLT = 0;
  int64_t GenSPEED = 0;
  int64_t genVOLT = 0;
  int64_t genPOLES = 0;
  int64_t dial1POS = 0;   // 1..36 lit lamp, 50 top and SYNC lamps, else dark
  int64_t Schematic = 0;  // 0 open, 1 field breaker closed, 2 both closed
  int64_t dial2POS = 0;   // 1..24 lit lamp, 50 top and SYNC lamps, else dark
  double VoltOffSet = 0.0;
  int64_t dialTYPE = 0;  // 1 charted dial, 2 36-lamp ring, 3 24-lamp ring
  double BusVoltOffSet = 0.0;
  bool SyncWindow = false;

 private:
  void ApplicationDefaults() {
    dialTYPE = 1;
    SyncWindow = false;
  }
};

// The application object as a Kembit; raises IllegalCastException when it is another class.
std::shared_ptr<Kembit> AppInstance();

// The program's build time, 1 December 2025 07:53:24, as a new Date on every call.
std::shared_ptr<Date> BuildStamp(const std::shared_ptr<Application>& app = nullptr);

inline constexpr double kBuildSeconds = 3847420404.0;
