/*
 * Defines RegisterGameComponents with an empty body, so this definition registers nothing.
 */
#include "core/GameRegistration.h"

void RegisterGameComponents() {}
