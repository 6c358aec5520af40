#pragma once

#include <memory>

#include "framework/Window.h"

// The secondary windows the panel shows modally, through their single-instance accessors.
std::shared_ptr<Window> PanelResultWindow();
std::shared_ptr<Window> PanelSettingsWindow();

// Selects "Heavy (Difficult)" in both instability groups and "50 Hz" in the settings window,
// creating it; the buttons' handlers set the main window's levels and the frequency.
void PresetSettingsWindow();
