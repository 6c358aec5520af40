/*
 * Drives a QTimer from the Timer's properties: each setter stores its value and calls Schedule,
 * which either stops the QTimer or restarts it with the current period, so a change always starts
 * a fresh period. Ticks reach Fire through RuntimeDispatch; Fire checks the same state again and
 * guards the Action with running_.
 */
#include "framework/Timer.h"

#include <algorithm>
#include <limits>

#include "framework/Runtime.h"

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  // The QTimer is owned by timer_ and dies with this object, which removes the connection
  // capturing this.
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { RuntimeDispatch([this] { Fire(); }); });
}

Timer::~Timer() = default;

PropertyTable Timer::OwnProperties() {
  static constexpr PropertyInfo kTable[] = {
      QUORVEL_PROPERTY(Timer, Period, Integer, int64_t),
      QUORVEL_PROPERTY(Timer, Enabled, Boolean, bool),
      QUORVEL_PROPERTY(Timer, RunMode, Integer, int64_t),
  };
  return kTable;
}

const PropertyInfo* Timer::FindProperty(std::string_view key) const {
  if (auto* info = FindPropertyIn(OwnProperties(), key)) return info;
  return Control::FindProperty(key);
}

void Timer::SetPeriod(int64_t milliseconds) {
  period_ = milliseconds;
  Schedule();
}

void Timer::SetEnabled(bool v) {
  enabled_ = v;
  Schedule();
}

void Timer::SetRunMode(int64_t v) {
  runMode_ = v;
  Schedule();
}

void Timer::Reset() {
  Schedule();
}

void Timer::Retire() {
  retired_ = true;
  timer_->stop();
}

void Timer::Schedule() {
  if (!enabled_ || runMode_ == Off || retired_) {
    timer_->stop();
    return;
  }
  timer_->setSingleShot(runMode_ == Single);
  // Qt counts milliseconds in an int: a longer period waits as long as Qt can.
  timer_->start(int(std::clamp<int64_t>(period_, 1, std::numeric_limits<int>::max())));
}

void Timer::Fire() {
  if (!enabled_ || runMode_ == Off || running_ || retired_) return;
  // Turned off before the Action runs, so a handler that sets RunMode to Single again rearms the
  // timer.
  if (runMode_ == Single) runMode_ = Off;
  // Keeps the timer alive if the handler drops the last other reference.
  auto keepAlive = weak_from_this().lock();
  running_ = true;
  // Clears running_ also when the Action throws.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{running_};
  RaiseAction(EventNumber::TimerAction);
}
