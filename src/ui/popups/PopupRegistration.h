#pragma once

// Registers the popup framework (the popup base, both managers and every
// popup) and their editor-callable methods with the data
// registries, and routes the rewarded-ad gate's notices to the scene's
// manager. Safe to call more than once.
void RegisterPopupComponents();
