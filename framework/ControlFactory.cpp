/*
 * Out-of-line helpers of the control factory: applying a property set and constructing an indexed
 * array member.
 */
#include "framework/ControlFactory.h"

#include "framework/PropertySet.h"

void ApplyPropertySet(Object& target, std::string_view set) {
  RuntimeMassPropertySetter(target, set);
}

void IndexedMemberConstructor(Control& member, int64_t index) {
  member.SetIndex(index);
  member.Control::Constructor();
}
