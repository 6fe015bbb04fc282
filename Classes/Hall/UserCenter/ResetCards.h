#pragma once

// Asks whether to spend the card that clears the escapes, or the one that clears a negative score. A card that would
// change nothing is refused with a toast.
void offerResetCard(int propId, float toastSeconds);
