// Applies property sets to every framework class inside a window, the way a window's
// construction does: controls added under their names, then their sets applied, parents
// named by InitialParent found among the controls added before.
//
// Input: up to eight records, each a class byte, a 16-bit little-endian length and that many
// bytes of a set. Class 0 is the window itself.

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Controls.h"
#include "framework/PropertySet.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "fuzz/fuzz_support.h"

namespace {

struct Record {
  uint8_t classByte;
  std::string_view set;
};

std::vector<Record> Records(std::string_view input) {
  std::vector<Record> records;
  while (input.size() >= 3 && records.size() < 8) {
    const uint8_t classByte = uint8_t(input[0]);
    const size_t length = size_t(uint8_t(input[1])) | size_t(uint8_t(input[2])) << 8;
    input.remove_prefix(3);
    const size_t take = std::min(length, input.size());
    records.push_back({classByte, input.substr(0, take)});
    input.remove_prefix(take);
  }
  return records;
}

std::shared_ptr<Control> MakeControl(uint8_t classByte) {
  switch (classByte % 12) {
    case 1:
      return std::make_shared<Timer>();
    case 2:
      return std::make_shared<Rectangle>();
    case 3:
      return std::make_shared<Oval>();
    case 4:
      return std::make_shared<Label>();
    case 5:
      return std::make_shared<GroupBox>();
    case 6:
      return std::make_shared<PushButton>();
    case 7:
      return std::make_shared<CheckBox>();
    case 8:
      return std::make_shared<RadioButton>();
    case 9:
      return std::make_shared<Canvas>();
    case 10:
      return std::make_shared<PagePanel>();
    case 11:
      return std::make_shared<SegmentedButton>();
    default:
      return nullptr;  // the window itself
  }
}

// The control's name as its set gives it, so that other sets can name it as their parent.
std::string NameIn(std::string_view set, size_t index) {
  const size_t at = set.find("Name ");
  if (at != std::string_view::npos && (at == 0 || set[at - 1] != 'e') && set.size() >= at + 9) {
    const uint8_t* count = reinterpret_cast<const uint8_t*>(set.data() + at + 5);
    const size_t length = size_t(count[0]) | size_t(count[1]) << 8;
    if (count[2] == 0 && count[3] == 0 && set.size() >= at + 9 + length)
      return std::string(set.substr(at + 9, length));
  }
  return "Control" + std::to_string(index);
}

class FuzzWindow : public Window {
 public:
  std::string ClassName() const override { return "Fuzz.FuzzWindow"; }
  std::vector<Record> records;

  void CreateControls() override {
    for (size_t i = 0; i < records.size(); ++i) {
      const Record& record = records[i];
      std::shared_ptr<Control> control = MakeControl(record.classByte);
      if (!control) {
        RuntimeMassPropertySetter(*this, record.set);
        continue;
      }
      AddControl(NameIn(record.set, i), control);
      RuntimeMassPropertySetter(*control, record.set);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartQt();
  auto window = std::make_shared<FuzzWindow>();
  window->records = Records(fuzz::Bytes(data, size));
  try {
    window->Constructor();
  } catch (const RuntimeException&) {
    // A malformed set is refused with the framework's exception: the expected answer.
  }
  window->Close();
  window.reset();
  // What showing and closing leave to the event loop is done here, so each input starts from
  // nothing: the platform's expose and geometry events queue up until a loop takes them, and
  // the queue would grow by every input's window.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
