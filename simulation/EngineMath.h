#pragma once

#include <cmath>
#include <cstdint>

// Small formulas of the engine, over plain values so that they can be checked on their own.
// Every expression keeps the order of its operations: the results are exact IEEE doubles.
namespace engine {

// The system frequencies the settings offer, in Hz.
inline constexpr int64_t kBusHz50 = 50;
inline constexpr int64_t kBusHz60 = 60;

inline bool Is50Hz(int64_t busHz) {
  return busHz == kBusHz50;
}

// The turbine speed in step with a 50 Hz and with a 60 Hz bus, in rpm.
inline constexpr double kSynchronousSpeed50Hz = 3000.0;
inline constexpr double kSynchronousSpeed60Hz = 3600.0;

// The frequency in Hz of a speed in rpm: turns a second, one cycle a turn (two poles).
inline double HzOf(double rpm) {
  return rpm / 60;
}

// The generator voltage in kV from the tap position, the excitation step and the offset.
inline double GeneratorVoltage(int64_t tapPos, int64_t excitPos, double voltOffSet) {
  return ((242.0 - 2.46 * double(tapPos)) + 0.23 * double(excitPos)) + voltOffSet;
}

// A speed-table entry (a 50 Hz bus speed) as the bus speed at the system frequency.
inline double BusSpeedFromEntry(double entry, int64_t busHz) {
  return Is50Hz(busHz) ? entry : (entry / kSynchronousSpeed50Hz) * kSynchronousSpeed60Hz;
}

// A voltage-table entry (around 21 kV) moved onto the 230 kV bus.
inline double BusVoltFromEntry(double entry, double busVoltOffSet) {
  return ((entry - 21.0) + 230.0) + busVoltOffSet;
}

// The meters by the kind number Render draws them from; any other number draws nothing.
inline constexpr int64_t kSynchroscopeMeter = 1;
inline constexpr int64_t kVoltageMeter = 2;
inline constexpr int64_t kFrequencyMeter50Hz = 3;
inline constexpr int64_t kTapBarMeter = 4;  // 4 and 5 are drawn, but the panel asks for neither
inline constexpr int64_t kAmpMeter = 5;
inline constexpr int64_t kTapDialMeter = 6;
inline constexpr int64_t kFrequencyMeter60Hz = 7;

// Until the first tick the bus stands at the 50 Hz speed, also on a 60 Hz bus.
inline constexpr double kBusSpeedBeforeFirstTick = kSynchronousSpeed50Hz;

// Speed DEC does nothing at or below this generator speed (rpm). It is the same at both
// frequencies: it is not the full-speed threshold, although at 50 Hz the two are equal.
inline constexpr double kSpeedDownGuard = 2900;

// 3600 x 1.1 in double arithmetic: one unit in the last place above 3960.
inline constexpr double kOverspeedLimit60Hz = kSynchronousSpeed60Hz * 1.1;

// What changes with the bus frequency: the turbine speeds (rpm) at which the run-up and the
// trip act, and the scale of the frequency meters.
struct FrequencyLimits {
  double busSpeed;            // the bus at rest
  int64_t runUpTargetLowest;  // the drawn run-up target, both ends included
  int64_t runUpTargetHighest;
  double rampFastBelow;  // the run-up ramp climbs 50 a tick below this,
  double rampSlowBelow;  // then 10 a tick below this, then 5 up to the target
  double fsnlAbove;      // full speed, no load
  double runUpCompleteAbove;
  double overspeedAbove;  // the turbine trips
  int64_t frequencyMeter;
};

inline constexpr FrequencyLimits kLimits50Hz{.busSpeed = kSynchronousSpeed50Hz,
                                             .runUpTargetLowest = 2950,
                                             .runUpTargetHighest = 2990,
                                             .rampFastBelow = 2920,
                                             .rampSlowBelow = 2950,
                                             .fsnlAbove = 2900,
                                             .runUpCompleteAbove = 2995,
                                             .overspeedAbove = 3300,
                                             .frequencyMeter = kFrequencyMeter50Hz};
inline constexpr FrequencyLimits kLimits60Hz{.busSpeed = kSynchronousSpeed60Hz,
                                             .runUpTargetLowest = 3575,
                                             .runUpTargetHighest = 3590,
                                             .rampFastBelow = 3510,
                                             .rampSlowBelow = 3550,
                                             .fsnlAbove = 3500,
                                             .runUpCompleteAbove = 3595,
                                             .overspeedAbove = kOverspeedLimit60Hz,
                                             .frequencyMeter = kFrequencyMeter60Hz};

// Any frequency other than 50 is taken as 60.
inline const FrequencyLimits& LimitsAt(int64_t busHz) {
  return Is50Hz(busHz) ? kLimits50Hz : kLimits60Hz;
}

inline double OverspeedLimit(int64_t busHz) {
  return LimitsAt(busHz).overspeedAbove;
}

// The synchroscope angle after a tick's turn: up to six additions of 360 below 0, then up to
// six subtractions above 360; 0 and 360 themselves stay. An angle still outside after that
// (the generator more than about 216 rpm faster than the bus turns it by more than the twelve
// corrections can take back) is brought in as further subtractions or additions would, so the
// angle never leaves 0 to 360.
inline double CorrectedAngle(double angle) {
  for (int i = 0; i < 6; ++i)
    if (angle < 0) angle += 360.0;
  for (int i = 0; i < 6; ++i)
    if (angle > 360.0) angle -= 360.0;
  if (angle > 360.0) {
    angle = std::fmod(angle, 360.0);
    if (angle == 0) angle = 360.0;
  } else if (angle < 0) {
    angle = std::fmod(angle, 360.0);
    angle = angle < 0 ? angle + 360.0 : 0.0;
  }
  return angle;
}

// The synchroscope's turn in one tick while it is on: backwards by at most 100 degrees,
// forwards without limit.
inline double TurnedAngle(double angle, double speedDiff) {
  return speedDiff < 100 ? angle - speedDiff : angle - 100.0;
}

}  // namespace engine
