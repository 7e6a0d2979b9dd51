#pragma once

// Registers the core component types (the contact-dispatch bases ObjectTrigger and
// ObjectCollision) by their data-file names. Safe to call more than once.
void RegisterCoreComponents();
