#include "app/Kembit.h"

bool Kembit::IsEventImplemented(const std::string& eventName) const {
  try {
    return RuntimeUserIsEventHandled("Kembit", eventName);
  } catch (...) {
    return false;
  }
}

std::shared_ptr<Kembit> AppInstance() {
  return RuntimeCast<Kembit>(getAppObject());
}

std::shared_ptr<Date> BuildStamp(const std::shared_ptr<Application>&) {
  auto date = std::make_shared<Date>();
  date->SetTotalSeconds(kBuildSeconds);
  return date;
}
