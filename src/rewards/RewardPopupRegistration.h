#pragma once

// The reminders and the menu's reward popups: lucky spin, daily gift, level
// gift and level select, with their data assets.
void RegisterRewardPopupComponents();
