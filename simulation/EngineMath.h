#pragma once

#include <cmath>
#include <cstdint>

// Small formulas of the engine, over plain values so that they can be checked on their own.
// Every expression keeps the order of its operations: the results are exact IEEE doubles.
namespace engine {

inline bool Is50Hz(int64_t busHz) {
  return busHz == 50;
}

// The generator voltage in kV from the tap position, the excitation step and the offset.
inline double GeneratorVoltage(int64_t tapPos, int64_t excitPos, double voltOffSet) {
  return ((242.0 - 2.46 * double(tapPos)) + 0.23 * double(excitPos)) + voltOffSet;
}

// A speed-table entry (a 50 Hz bus speed) as the bus speed at the system frequency.
inline double BusSpeedFromEntry(double entry, int64_t busHz) {
  return Is50Hz(busHz) ? entry : (entry / 3000.0) * 3600.0;
}

// A voltage-table entry (around 21 kV) moved onto the 230 kV bus.
inline double BusVoltFromEntry(double entry, double busVoltOffSet) {
  return ((entry - 21.0) + 230.0) + busVoltOffSet;
}

// 3600 x 1.1 in double arithmetic: one unit in the last place above 3960.
inline constexpr double kOverspeedLimit60Hz = 3600.0 * 1.1;

inline double OverspeedLimit(int64_t busHz) {
  return Is50Hz(busHz) ? 3300.0 : kOverspeedLimit60Hz;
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
