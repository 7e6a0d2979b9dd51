#pragma once

// What a reward popup pays when it is dismissed. PurchaseSuccessPopup names it
// as its own PurchaseType.
enum class PurchaseType {
  FreeCoin = 0,
  FreeLife = 1,
};
