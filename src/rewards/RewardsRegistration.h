#pragma once

// The skin catalogue's data asset type, and the player record's owned-skin rule
// pointed at the loaded catalogue. Safe to call again.
void RegisterRewardsContent();

// The components of the skin popup and the trial-expiry popup.
void RegisterRewardsComponents();
