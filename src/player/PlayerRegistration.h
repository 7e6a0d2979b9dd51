#pragma once

// Registers the coin, life and magnet counters by their data-file names, with
// the methods editor-wired events may call. Safe to call more than once.
void RegisterPlayerComponents();
