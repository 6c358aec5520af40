#include "simulation/PanelWindows.h"

// Until the result and settings windows exist, the panel has nothing to show.
std::shared_ptr<Window> PanelResultWindow() {
  return nullptr;
}

std::shared_ptr<Window> PanelSettingsWindow() {
  return nullptr;
}

void PresetSettingsWindow() {}
