/*
 * Supplies the Kembit application object's runtime hooks: whether it handles an event, a typed
 * lookup of the application object, and a fixed build date.
 */
#include "app/Kembit.h"

bool Kembit::IsEventImplemented(const std::string& eventName) const {
  return RuntimeUserIsEventHandled("Kembit", eventName);
}

std::shared_ptr<Kembit> AppInstance() {
  return RuntimeCast<Kembit>(getAppObject());
}

std::shared_ptr<Date> BuildStamp(const std::shared_ptr<Application>&) {
  auto date = std::make_shared<Date>();
  date->SetTotalSeconds(kBuildSeconds);
  return date;
}
