#pragma once

#include <QTimer>
#include <memory>

#include "framework/Control.h"

// Raises Action every Period milliseconds while enabled (RunMode 2), once (RunMode 1) or
// never (RunMode 0). One Action runs at a time: a tick that falls due while the handler is
// still running (inside a modal window, say) is skipped.
class Timer : public Control {
 public:
  enum RunModes : int64_t { Off = 0, Single = 1, Multiple = 2 };

  Timer();
  ~Timer() override;
  std::string ClassName() const override { return "Timer"; }
  const PropertyInfo* FindProperty(std::string_view key) const override;
  static PropertyTable OwnProperties();

  int64_t Period() const { return period_; }
  void SetPeriod(int64_t milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  int64_t RunMode() const { return runMode_; }
  void SetRunMode(int64_t v);
  // Starts the period anew.
  void Reset();

  // Runs the Action as a tick of the timer would.
  void Fire();

  // The window holding the timer has closed: no more ticks, its properties stay as they are.
  void Retire();

 private:
  void Schedule();
  std::unique_ptr<QTimer> timer_;
  int64_t period_ = 1000, runMode_ = Multiple;
  bool enabled_ = false, running_ = false, retired_ = false;
};
