#pragma once

// Tells the online model how each of its socket channels is made.
void installChannels();
