#pragma once

namespace engine {

// The application's focus. A Component that also derives from this interface
// hears every change: the window gaining or losing focus, being minimised or
// restored, a phone app going to the background or coming back.
//
// Changes are delivered on the main thread at the start of the frame after the
// device reported them, before its fixed steps, once per change (a minimise that
// also loses focus is one change). Only started, enabled components of active
// objects are called, in creation order, those kept across loads first.
class FocusListener {
 public:
  virtual ~FocusListener() = default;

  virtual void OnApplicationFocus(bool hasFocus) = 0;
};

}  // namespace engine
