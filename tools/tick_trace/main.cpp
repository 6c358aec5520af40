// Plays a few scripted attempts on the panel tick by tick, calling the handlers directly, and
// after every step prints all that the model holds and the panel shows; then takes single steps
// across each speed threshold of the tick, and scores a grid of closings around every threshold
// of the scoring. Doubles are printed as hex floats and pictures as hashes of their pixels, so
// two builds that behave alike print the same bytes:
//
//   quorvel_tick_trace > trace.txt      (no arguments; offscreen, a few seconds)
//
// The run is repeatable: the shared generator has a fixed seed, and the values that a reset
// draws from fresh entropy (tap, excitation, both voltage offsets) are pinned after each reset.
// No timer fires by itself: the only event loops are those of the result windows, and the model
// holds still while one is open.
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Kembit.h"
#include "app/Startup.h"
#include "framework/Application.h"
#include "framework/Random.h"
#include "main_window/MainWindow.h"
#include "simulation/Scoring.h"
#include "tools/offline_update_check.h"
#include "windows/ResultWindow.h"
#include "windows/SettingsWindow.h"

namespace {

// FNV-1a, a word at a time, over the size, the format and the visible bytes of every row.
uint64_t HashImage(const QImage& image) {
  uint64_t hash = 0xcbf29ce484222325ull;
  auto add = [&hash](uint64_t word) { hash = (hash ^ word) * 0x100000001b3ull; };
  add(uint64_t(image.width()) << 32 | uint64_t(image.height()));
  add(uint64_t(image.format()));
  const size_t rowBytes = size_t(image.width()) * size_t(image.depth()) / 8;
  for (int y = 0; y < image.height(); ++y) {
    const unsigned char* row = image.constScanLine(y);
    size_t i = 0;
    for (; i + 8 <= rowBytes; i += 8) {
      uint64_t word;
      std::memcpy(&word, row + i, 8);
      add(word);
    }
    for (; i < rowBytes; ++i) add(row[i]);
  }
  return hash;
}

void PrintHash(const char* name, uint64_t hash) {
  std::printf(" %s=%016llx", name, static_cast<unsigned long long>(hash));
}

void PrintBackdrop(const char* name, Canvas& canvas) {
  const PicturePtr picture = canvas.Backdrop();
  if (!picture)
    std::printf(" %s=none", name);
  else
    PrintHash(name, HashImage(picture->Image()));
}

// What a canvas shows, its backdrop and its paint handler together.
void PrintPainted(const char* name, Canvas& canvas) {
  QImage image(int(canvas.Width()), int(canvas.Height()), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    canvas.PaintInto(painter, image.rect());
  }
  PrintHash(name, HashImage(image));
}

void PrintDouble(const char* name, double value) {
  std::printf(" %s=%a", name, value);
}

void PrintInteger(const char* name, int64_t value) {
  std::printf(" %s=%lld", name, static_cast<long long>(value));
}

void PrintText(const char* name, const std::string& text) {
  std::printf(" %s=\"%s\"", name, text.c_str());
}

void PrintTable(const char* name, const std::vector<double>& table) {
  std::printf("table %s:", name);
  for (double value : table) std::printf(" %a", value);
  std::printf("\n");
}

class Trace {
 public:
  Trace() : w(MainWindowInstance()), app(AppInstance()), canvases(Canvases(*w)) {
    // Hidden, the panel paints nothing by itself: the trace paints what it hashes.
    w->TopWidget()->hide();
    // A result window opens modally and runs its own event loop: read it and press OK.
    dismisser.setInterval(0);
    QObject::connect(&dismisser, &QTimer::timeout, [this] {
      if (!w->modalOverPanel) return;
      PrintResultWindow(*ResultWindowInstance());
      ResultWindowInstance()->PressDefaultButton();
      ++results;
    });
    dismisser.start();
  }

  // ---- Steps ----

  void Tick() {
    const int64_t before = results;
    w->UpdateTimer_Action(w->UpdateTimer());
    AfterReset(before);
    Print("tick");
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }

  // Ticks until `done` holds, at most `limit` times.
  template <typename Done>
  void TickUntil(Done done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Tick();
  }

  template <typename Handler>
  void Press(const char* what, Handler handler) {
    const int64_t before = results;
    handler();
    AfterReset(before);
    Print(what);
  }

  // A press of a panel button, which does nothing while the button is disabled.
  void Press(const char* what, const std::shared_ptr<PushButton>& button,
             void (MainWindow::*handler)(std::shared_ptr<PushButton>), int clicks = 1) {
    for (int i = 0; i < clicks; ++i) {
      if (!button->Enabled()) {
        std::printf("step %lld %s disabled\n", static_cast<long long>(++steps), what);
        continue;
      }
      Press(what, [&] { ((*w).*handler)(button); });
    }
  }

  void Start() { Press("START", w->TurbineRunUpButton(), &MainWindow::TurbineRunUpButton_Action); }
  void SpeedUp(int clicks) {
    Press("INC", w->SpeedButtonUP(), &MainWindow::SpeedButtonUP_Action, clicks);
  }
  void SpeedDown(int clicks) {
    Press("DEC", w->SpeedButtonDOWN(), &MainWindow::SpeedButtonDOWN_Action, clicks);
  }
  void ExcitationUp(int clicks) {
    Press("EXC INC", w->ExcitButtonUP(), &MainWindow::ExcitButtonUP_Action, clicks);
  }
  void ExcitationDown(int clicks) {
    Press("EXC DEC", w->ExcitButtonDOWN(), &MainWindow::ExcitButtonDOWN_Action, clicks);
  }
  void TapUp(int clicks) {
    Press("TAP INC", w->TapButtonUP(), &MainWindow::TapButtonUP_Action, clicks);
  }
  void TapDown(int clicks) {
    Press("TAP DEC", w->TapButtonDOWN(), &MainWindow::TapButtonDOWN_Action, clicks);
  }
  void SyncOn() { Press("SYNC ON", w->SyncOnButton(), &MainWindow::SyncOnButton_Action); }
  void SyncOff() { Press("SYNC OFF", w->SyncOffButton(), &MainWindow::SyncOffButton_Action); }
  void Close() { Press("CLOSE", w->CBCloseButtonNew(), &MainWindow::CBCloseButtonNew_Action); }
  // The two-second timer after a closing, fired at once.
  void DelayedResult() {
    if (!w->DelayTimer()->Enabled()) {
      std::printf("step %lld DELAY idle\n", static_cast<long long>(++steps));
      return;
    }
    Press("DELAY", [&] { w->DelayTimer_Action(w->DelayTimer()); });
  }

  // The settings window's own controls; OK closes it, and the next use opens a new one.
  void Settings(const char* what, void (*change)(SettingsWindow&)) {
    Press(what, [&] { change(*SettingsWindowInstance()); });
  }

  // ---- Printing ----

  void Print(const char* what) {
    std::printf("step %lld %s\n", static_cast<long long>(++steps), what);
    std::printf(" model");
    PrintDouble("incomingSpeed", w->incomingSpeed);
    PrintDouble("runningSpeed", w->runningSpeed);
    PrintDouble("Kp", w->Kp);
    PrintDouble("Ki", w->Ki);
    PrintDouble("Kd", w->Kd);
    PrintDouble("PV", w->PV);
    PrintDouble("SP", w->SP);
    PrintDouble("error", w->error);
    PrintDouble("integral", w->integral);
    PrintDouble("derivative", w->derivative);
    PrintDouble("output", w->output);
    PrintDouble("preerror", w->preerror);
    PrintDouble("Dt", w->Dt);
    PrintText("TurbMode", w->TurbMode);
    PrintDouble("SpeedDiff", w->SpeedDiff);
    PrintInteger("SyncON", w->SyncON);
    PrintDouble("SyncClockPos", w->SyncClockPos);
    PrintDouble("RunningVolt", w->RunningVolt);
    PrintDouble("incomingVolt", w->incomingVolt);
    PrintInteger("TapPos", w->TapPos);
    PrintDouble("ResultSpeed", w->ResultSpeed);
    PrintDouble("ResultVolt", w->ResultVolt);
    PrintDouble("ResultPhase", w->ResultPhase);
    PrintInteger("ResultVoltInstab", w->ResultVoltInstab);
    PrintInteger("ResultFregInstab", w->ResultFregInstab);
    PrintInteger("ExcitPos", w->ExcitPos);
    PrintInteger("RunningSpeedPos", w->RunningSpeedPos);
    PrintInteger("RunningVoltPos", w->RunningVoltPos);
    PrintInteger("VoltInstab", w->VoltInstab);
    PrintInteger("FregInstab", w->FregInstab);
    PrintDouble("values", w->values);
    PrintDouble("TESTsp", w->TESTsp);
    PrintDouble("TESTdownsp", w->TESTdownsp);
    PrintInteger("RunUpTarget", w->RunUpTarget);
    PrintText("ResultOther", w->ResultOther);
    PrintInteger("modalOverPanel", w->modalOverPanel);
    std::printf("\n app");
    PrintInteger("BusHZ", app->BusHZ);
    PrintInteger("dial1POS", app->dial1POS);
    PrintInteger("dial2POS", app->dial2POS);
    PrintInteger("Schematic", app->Schematic);
    PrintDouble("VoltOffSet", app->VoltOffSet);
    PrintDouble("BusVoltOffSet", app->BusVoltOffSet);
    PrintInteger("dialTYPE", app->dialTYPE);
    PrintInteger("SyncWindow", app->SyncWindow);
    std::printf("\n labels");
    const std::pair<const char*, std::shared_ptr<Label>> labels[] = {
        {"StepLabel", w->StepLabel()},   {"StepLabel1", w->StepLabel1()},
        {"StepLabel2", w->StepLabel2()}, {"StepLabel3", w->StepLabel3()},
        {"StepLabel4", w->StepLabel4()}, {"StepLabel5", w->StepLabel5()},
        {"StepLabel6", w->StepLabel6()}, {"StepLabel7", w->StepLabel7()},
        {"Label9", w->Label9()},         {"Label11", w->Label11()},
        {"Label12", w->Label12()},       {"Label13", w->Label13()},
        {"Label14", w->Label14()},       {"Label15", w->Label15()},
        {"Label16", w->Label16()},       {"Label17", w->Label17()},
        {"Label18", w->Label18()},       {"Label19", w->Label19()},
        {"Label20", w->Label20()},       {"Label21", w->Label21()},
        {"Label22", w->Label22()},       {"Label23", w->Label23()},
        {"Label24", w->Label24()},       {"Label27", w->Label27()}};
    for (const auto& [name, label] : labels) PrintText(name, label->Text());
    std::printf("\n lamps");
    const std::pair<const char*, std::shared_ptr<Rectangle>> lamps[] = {
        {"Rectangle1", w->Rectangle1()}, {"Rectangle2", w->Rectangle2()},
        {"Rectangle3", w->Rectangle3()}, {"Rectangle4", w->Rectangle4()},
        {"Rectangle5", w->Rectangle5()}, {"Rectangle6", w->Rectangle6()},
        {"Rectangle7", w->Rectangle7()}, {"Rectangle8", w->Rectangle8()},
        {"Rectangle9", w->Rectangle9()}};
    for (const auto& [name, lamp] : lamps) std::printf(" %s=%08x", name, lamp->FillColor().value);
    std::printf("\n buttons");
    const std::pair<const char*, std::shared_ptr<PushButton>> buttons[] = {
        {"START", w->TurbineRunUpButton()}, {"TAPDEC", w->TapButtonDOWN()},
        {"TAPINC", w->TapButtonUP()},       {"DEC", w->SpeedButtonDOWN()},
        {"INC", w->SpeedButtonUP()},        {"CLOSE", w->CBCloseButtonNew()},
        {"OPEN", w->CBOpenButton()},        {"EXCDEC", w->ExcitButtonDOWN()},
        {"EXCINC", w->ExcitButtonUP()},     {"ON", w->SyncOnButton()},
        {"OFF", w->SyncOffButton()},        {"SETTINGS", w->SettingButton()}};
    for (const auto& [name, button] : buttons) PrintInteger(name, button->Enabled());
    PrintInteger("page", w->PagePanelScope()->SelectedPanelIndex());
    PrintInteger("update", w->UpdateTimer()->Enabled());
    PrintInteger("updatePeriod", w->UpdateTimer()->Period());
    PrintInteger("delay", w->DelayTimer()->Enabled());
    PrintInteger("delayPeriod", w->DelayTimer()->Period());
    std::printf("\n pictures");
    for (const auto& [name, canvas] : canvases) {
      if (canvas->HasHandler(EventNumber::Paint))
        PaintWhenChanged(name, *canvas, Shows(canvas->Name()));
      else
        PrintBackdrop(name.c_str(), *canvas);
    }
    std::printf("\n");
  }

  // Every canvas of the panel, a meter drawn as its backdrop or a picture painted by its
  // handler, under its name (and its index in a control array), so that a canvas added to the
  // panel is traced too. The names listed come first, in their order; any other follows in
  // the order the window creates it; the members of an array go by index.
  static std::vector<std::pair<std::string, std::shared_ptr<Canvas>>> Canvases(MainWindow& w) {
    std::vector<std::string> order = {"out",     "Gauge",   "CanvasGauge", "Digit",
                                      "Canvas1", "Canvas2", "Canvas3"};
    std::vector<std::shared_ptr<Canvas>> found;
    for (const std::shared_ptr<Control>& control : w.Controls()) {
      if (auto canvas = std::dynamic_pointer_cast<Canvas>(control)) {
        found.push_back(canvas);
        if (std::find(order.begin(), order.end(), canvas->Name()) == order.end())
          order.push_back(canvas->Name());
      }
    }
    auto rank = [&order](const std::shared_ptr<Canvas>& canvas) {
      return std::pair(std::find(order.begin(), order.end(), canvas->Name()), canvas->Index());
    };
    std::sort(found.begin(), found.end(),
              [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    std::vector<std::pair<std::string, std::shared_ptr<Canvas>>> named;
    for (const std::shared_ptr<Canvas>& canvas : found) {
      std::string name = canvas->Name();
      if (canvas->Index() != Control::kNoIndex) name += std::to_string(canvas->Index());
      named.emplace_back(std::move(name), canvas);
    }
    return named;
  }

  // What a painted canvas shows from: painting decodes its pictures, which is slow, so it is
  // painted again only when that has changed. A canvas not named here is painted every time.
  std::optional<double> Shows(const std::string& name) const {
    if (name == "CanvasGauge") return 0;  // the bezel alone
    if (name == "Digit") return w->PV;
    if (name == "Canvas1") return double(app->dial1POS);
    if (name == "Canvas2") return double(app->Schematic);
    if (name == "Canvas3") return double(app->dial2POS);
    return std::nullopt;
  }

  void PaintWhenChanged(const std::string& name, Canvas& canvas, std::optional<double> shows) {
    if (shows) {
      const auto last = lastShown.find(name);
      if (last != lastShown.end() && last->second == *shows) return;
      lastShown[name] = *shows;
    }
    PrintPainted(name.c_str(), canvas);
  }

  void PrintResultWindow(ResultWindow& r) {
    std::printf("result");
    const std::pair<const char*, std::shared_ptr<Label>> labels[] = {
        {"Label1", r.Label1()},   {"Label2", r.Label2()},         {"Label3", r.Label3()},
        {"Label7", r.Label7()},   {"Label8", r.Label8()},         {"Label9", r.Label9()},
        {"Label13", r.Label13()}, {"ScoreLabel", r.ScoreLabel()}, {"BannerLabel", r.BannerLabel()}};
    for (const auto& [name, label] : labels) PrintText(name, label->Text());
    PrintInteger("score", r.score);
    PrintInteger("page", r.PagePanel1()->SelectedPanelIndex());
    PrintPainted("Canvas1", *r.Canvas1());
    std::printf("\n");
  }

  // ---- Resets ----

  // Pins what a reset drew from fresh entropy, as one of a few fixed draws, and brings the
  // tap read-outs up to date through a tap press and back.
  void Pin() {
    struct Draw {
      int64_t tap, excitation, voltStep, busVoltStep;  // the offsets as the reset makes them
    };
    static constexpr Draw kDraws[] = {{7, 10, 14, 14}, {1, 1, 0, 0},   {12, 20, 31, 53},
                                      {3, 17, 22, 5},  {10, 4, 9, 40}, {6, 12, 17, 27}};
    const Draw& d = kDraws[pins++ % std::size(kDraws)];
    w->TapPos = d.tap;
    w->ExcitPos = d.excitation;
    app->VoltOffSet = double(d.voltStep) / 10.0 - 1.4;
    app->BusVoltOffSet = double(d.busVoltStep) / 10.0 - 1.4;
    w->TapButtonUP_Action(w->TapButtonUP());
    w->TapButtonDOWN_Action(w->TapButtonDOWN());
  }

  // A result window shown since `before` was followed by a reset.
  void AfterReset(int64_t before) {
    if (results != before) Pin();
  }

  std::shared_ptr<MainWindow> w;
  std::shared_ptr<Kembit> app;
  const std::vector<std::pair<std::string, std::shared_ptr<Canvas>>> canvases;
  QTimer dismisser;
  std::map<std::string, double> lastShown;
  int64_t results = 0, steps = 0, pins = 0;
};

bool Synchronised(MainWindow& w) {
  return w.SyncClockPos > 350 && w.SyncClockPos < 360;
}

bool RunUpOver(MainWindow& w) {
  return w.TurbMode == "FSNL" && w.SpeedButtonUP()->Enabled();
}

void SyncWindowOff(SettingsWindow& s) {
  s.CheckBoxSyncWin()->SetValue(false);
}

// Speed INC in runs of clicks until the turbine trips (each scenario ends in a reset).
void DriveToTrip(Trace& t) {
  const int64_t before = t.results;
  for (int i = 0; i < 80 && t.results == before; ++i) {
    t.SpeedUp(4);
    t.Tick();
  }
  t.Ticks(2);
}

// A run-up; the voltage brought to the bus's with the tap and the excitation, the generator
// a little faster than the bus; the synchroscope on, the breaker closed (in the sync window,
// if it comes) and the delayed result.
void Attempt(Trace& t) {
  MainWindow& w = *t.w;
  t.Start();
  t.TickUntil([&] { return RunUpOver(w); }, 400);
  for (int i = 0; i < 30; ++i) {
    const double low = w.RunningVolt - w.incomingVolt;  // the generator's shortfall
    if (low > 1.3 && w.TapPos > 1)
      t.TapDown(1);
    else if (low < -1.3 && w.TapPos < 13)
      t.TapUp(1);
    else if (low > 0.115 && w.ExcitPos < 20)
      t.ExcitationUp(1);
    else if (low < -0.115 && w.ExcitPos > 1)
      t.ExcitationDown(1);
    else
      break;
  }
  t.Ticks(2);
  for (int i = 0; i < 40; ++i) {
    const double slow = w.runningSpeed - w.incomingSpeed + 0.6;
    if (slow > 8)
      t.SpeedUp(3);
    else if (slow > 0.4)
      t.SpeedUp(1);
    else if (slow < -8)
      t.SpeedDown(3);
    else if (slow < -0.4)
      t.SpeedDown(1);
    else
      break;
    t.Ticks(4);
  }
  t.SyncOn();
  t.Ticks(2);
  t.SyncOff();
  t.SyncOn();
  if (t.app->SyncWindow) t.Close();  // refused outside the sync window
  t.TickUntil([&] { return Synchronised(w); }, 90);
  if (!Synchronised(w)) t.Settings("sync window off", SyncWindowOff);
  t.Close();
  t.Ticks(4);
  t.DelayedResult();
  t.Ticks(2);
}

void Overspeed(Trace& t) {
  t.Start();
  t.TickUntil([&] { return RunUpOver(*t.w); }, 400);
  DriveToTrip(t);
}

// After the run-up the speed DEC stays with the trainee below full speed, down to its own
// guard, which is the same at either frequency.
void BelowFullSpeed(Trace& t) {
  MainWindow& w = *t.w;
  t.Start();
  t.TickUntil([&] { return RunUpOver(w); }, 400);
  for (int i = 0; i < 200 && w.incomingSpeed > 2900; ++i) {
    t.SpeedDown(5);
    t.Tick();
  }
  t.SpeedDown(3);
  t.Ticks(10);
  DriveToTrip(t);
}

// A speed and the doubles next to it, and a speed a little either side.
std::vector<double> Around(const std::vector<double>& speeds) {
  std::vector<double> near;
  for (double s : speeds)
    for (double n :
         {s - 0.001, std::nextafter(s, -INFINITY), s, std::nextafter(s, INFINITY), s + 0.001})
      near.push_back(n);
  return near;
}

// The controller at rest at `speed`: with no error a tick leaves the turbine speed where it is,
// to the last bit where some double integral holds it there (not every double speed has one).
void AtRest(MainWindow& w, double speed, const char* mode) {
  w.TurbMode = mode;
  w.SP = speed;
  w.PV = speed;
  w.error = 0;
  w.preerror = 0;
  w.derivative = 0;
  double integral = 25 * speed;
  for (int i = 0; i < 1000; ++i) {
    const double next = (speed + 0.2 * (w.Ki * integral)) - 0.1 * speed;
    if (next == speed) break;
    integral = std::nextafter(integral, next < speed ? INFINITY : -INFINITY);
  }
  w.integral = integral;
  w.output = w.Ki * integral;
}

// Single steps at the speeds where a tick or the DEC guard changes its course: ticks of the
// run-up ramp from set-points, ticks from turbine speeds at rest (the trip last), DEC presses.
void Probes(Trace& t, const std::vector<double>& turbineSpeeds,
            const std::vector<double>& setPoints) {
  MainWindow& w = *t.w;
  for (double setPoint : Around(setPoints)) {
    AtRest(w, setPoint, "RUNUP");
    t.Tick();
  }
  for (double speed : Around(turbineSpeeds)) {
    for (const char* mode : {"TURNING", "FSNL"}) {
      AtRest(w, speed, mode);
      t.Tick();
    }
  }
  for (double speed : Around({2900, 3500})) {
    w.incomingSpeed = speed;
    w.TESTdownsp = 0;
    t.Press("probe DEC", [&] { w.SpeedButtonDOWN_Action(w.SpeedButtonDOWN()); });
  }
}

void SelectHz(SettingsWindow& s, int64_t member) {
  s.RadioHZbutton(member)->SetValue(true);
}

void ScoreGrid() {
  // Every threshold with the doubles next to it, and a value inside each band between them.
  auto around = [](std::vector<double> thresholds, std::vector<double> inside) {
    for (double t : thresholds) {
      inside.push_back(std::nextafter(t, -INFINITY));
      inside.push_back(t);
      inside.push_back(std::nextafter(t, INFINITY));
    }
    return inside;
  };
  const std::vector<double> speeds =
      around({1, 0, -2, -4, -6, -8, -10}, {-50, -11, -9, -7, -5, -3, -1, 0.5, 2, 40, NAN});
  const std::vector<double> phases = around({0, 5, 10, 15, 330, 340, 350, 360},
                                            {-1, 2.5, 7.5, 12.5, 100, 335, 345, 355, 361, NAN});
  const std::vector<double> volts =
      around({-0.8, -0.6, -0.4, -0.2, 0.2, 0.4, 0.6, 0.8},
             {-5, -0.7, -0.5, -0.3, -0.1, 0, 0.1, 0.3, 0.5, 0.7, 5, NAN});
  const std::vector<std::string> failures = {"", "ab", "abc", "Turbine Overspeed TRIP - try again"};
  auto print = [](double s, double p, double v, int64_t f, int64_t u, const std::string& text) {
    const engine::ClosingScore score = engine::ScoreClosing(s, p, v, f, u, text);
    std::printf("score %a %a %a %lld %lld \"%s\": %d %a %a %a %a %lld \"%s\"\n", s, p, v,
                static_cast<long long>(f), static_cast<long long>(u), text.c_str(),
                int(score.failed), score.speedPenalty, score.phasePenalty, score.voltPenalty,
                score.total, static_cast<long long>(score.code), score.banner.c_str());
  };
  // Each rule on its own, the others at no penalty.
  for (double s : speeds) print(s, 355, 0, 3, 3, "");
  for (double p : phases) print(-1, p, 0, 3, 3, "");
  for (double v : volts) print(-1, 355, v, 3, 3, "");
  // Every band of the total, at every pair of levels and with the failure texts.
  const double bandSpeeds[] = {-1, -3, -5, -7, -9, -11, 0.5, 2};
  const double bandPhases[] = {355, 0, 2.5, 7.5, 12.5, 100, 335, 345};
  const double bandVolts[] = {0, 0.3, -0.5, 0.7, -0.9};
  for (double s : bandSpeeds)
    for (double p : bandPhases)
      for (double v : bandVolts)
        for (int64_t f = -1; f <= 4; ++f)
          for (int64_t u = -1; u <= 4; ++u) print(s, p, v, f, u, "");
  for (const std::string& text : failures)
    for (double s : bandSpeeds) print(s, 355, 0, 3, 3, text);
}

void Run() {
  SharedRandom() = Random(20261213);
  Trace t;
  t.Pin();
  t.Print("open");
  PrintTable("RunSpeedRefL1", t.w->RunSpeedRefL1);
  PrintTable("RunSpeedRefL2", t.w->RunSpeedRefL2);
  PrintTable("RunSpeedRefL3", t.w->RunSpeedRefL3);
  PrintTable("RunVoltRefL1", t.w->RunVoltRefL1);
  PrintTable("RunVoltRefL2", t.w->RunVoltRefL2);
  PrintTable("RunVoltRefL3", t.w->RunVoltRefL3);

  // 50 Hz, both levels heavy as the program starts.
  Attempt(t);
  Overspeed(t);
  BelowFullSpeed(t);

  // 50 Hz on a steady bus, the 24-lamp ring shown.
  t.Settings("steady", [](SettingsWindow& s) {
    s.FreqButton1()->SetValue(true);
    s.VoltButton1()->SetValue(true);
    s.SegmentedButtonDial_Pressed(s.SegmentedButtonDial(), 2);
  });
  Attempt(t);

  // 60 Hz with the sync window, light and medium levels; OK draws a new run-up target.
  t.Settings("60 Hz", [](SettingsWindow& s) {
    SelectHz(s, 1);
    s.FreqButton2()->SetValue(true);
    s.VoltButton3()->SetValue(true);
    s.SegmentedButtonDial_Pressed(s.SegmentedButtonDial(), 1);
    s.CheckBoxSyncWin()->SetValue(true);
    s.PushButton1_Action(s.PushButton1());
  });
  Attempt(t);
  Overspeed(t);
  BelowFullSpeed(t);

  // A frequency other than 50 or 60 counts as 60; a settings window opened on it makes it 60.
  t.app->BusHZ = 0;
  t.Settings("heavy", [](SettingsWindow& s) {
    s.FreqButton4()->SetValue(true);
    s.VoltButton2()->SetValue(true);
    s.PushButton1_Action(s.PushButton1());
  });
  t.Ticks(3);
  t.Settings("reopened", [](SettingsWindow& s) { s.PushButton1_Action(s.PushButton1()); });
  Attempt(t);

  // Back to 50 Hz at the end of an attempt under way.
  t.Start();
  t.Ticks(20);
  t.Settings("50 Hz", [](SettingsWindow& s) {
    SelectHz(s, 0);
    s.PushButton1_Action(s.PushButton1());
  });
  t.TickUntil([&] { return RunUpOver(*t.w); }, 400);
  DriveToTrip(t);

  // The thresholds themselves, at 50 Hz and then at 60 Hz.
  const double nearTarget = double(t.w->RunUpTarget - 20);
  Probes(t, {40, nearTarget, 2900, 2995, 3300}, {2920, 2950, double(t.w->RunUpTarget)});
  t.Settings("60 Hz", [](SettingsWindow& s) {
    SelectHz(s, 1);
    s.PushButton1_Action(s.PushButton1());
  });
  const double nearTarget60 = double(t.w->RunUpTarget - 20);
  Probes(t, {40, nearTarget60, 3500, 3595, 3960, 3960.0000000000005},
         {3510, 3550, double(t.w->RunUpTarget)});

  ScoreGrid();
}

}  // namespace

int main() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  PointUpdateCheckAtRefusingPort();
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  RuntimeInit(nullptr, nullptr, "", 0);
  RuntimePerformInitializers();
  int status = 0;
  try {
    CreateApplicationObject();
    Run();
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "quorvel_tick_trace: %s\n", error.what());
    status = 1;
  }
  RuntimePerformFinalizers();
  std::fflush(stdout);
  return status;
}
