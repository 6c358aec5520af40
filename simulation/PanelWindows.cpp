#include "simulation/PanelWindows.h"

#include "windows/ResultWindow.h"

std::shared_ptr<Window> PanelResultWindow() {
  return ResultWindowInstance();
}

// Until the settings window exists, the panel has nothing to show.
std::shared_ptr<Window> PanelSettingsWindow() {
  return nullptr;
}

void PresetSettingsWindow() {}
