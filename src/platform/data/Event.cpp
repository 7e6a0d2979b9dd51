#include "platform/data/Event.h"

#include "platform/data/Where.h"

namespace engine::data {
namespace {

// Checks the static argument against the parameter; an int given for a float is widened.
bool FitArgument(const Method& m, ArgType eventType, Argument& arg, std::string& error) {
  const ArgType given = ArgTypeOf(arg);
  // A static 3 for a float parameter is stored as 3.0f. The event's own argument is not widened:
  // an int event can't feed a float method.
  if (given == ArgType::Int && m.parameter == ArgType::Float) arg = static_cast<float>(*std::get_if<int>(&arg));
  if (ArgTypeOf(arg) == m.parameter) return true;
  if (given == ArgType::None && m.parameter == eventType) return true;  // takes the event's argument
  error = "method \"" + m.name + "\" of " + m.typeName + " takes " + std::string(ArgTypeName(m.parameter)) +
          ", the call gives " + std::string(ArgTypeName(given == ArgType::None ? eventType : given));
  return false;
}

}  // namespace

bool EventBase::AddPersistentCall(Object& target, std::string method, Argument arg, const MethodRegistry& methods,
                                  std::string& error) {
  // The binding may name a different target than the one passed in, so binding.target is what gets
  // stored.
  MethodBinding binding = methods.Find(target, method);
  if (!binding.method) {
    error = "unknown method \"" + method + "\" for " + DescribeObject(target);
    return false;
  }
  if (!FitArgument(*binding.method, argumentType(), arg, error)) return false;
  calls_.push_back(PersistentCall{Ref<Object>(binding.target), std::move(method), std::move(arg),
                                  std::move(binding.method)});
  return true;
}

void EventBase::InvokePersistent(const Argument& eventArgument, const bool& eventGone) const {
  // By index, holding what each call needs: a called method may change this
  // list, or free the event (eventGone). Only a string argument is copied.
  for (size_t i = 0; i < calls_.size(); ++i) {
    const std::shared_ptr<const Method> bound = calls_[i].bound;
    const Ref<Object> targetRef = calls_[i].target;
    Object* target = targetRef.get();
    if (!target || !bound) continue;
    const bool usesOwn = bound->parameter != ArgType::None && ArgTypeOf(calls_[i].arg) == ArgType::None;
    if (usesOwn || !std::holds_alternative<std::string>(calls_[i].arg)) {
      bound->invoke(*target, usesOwn ? eventArgument : calls_[i].arg);
    } else {
      const Argument arg = calls_[i].arg;
      bound->invoke(*target, arg);
    }
    if (eventGone) return;
  }
}

}  // namespace engine::data
