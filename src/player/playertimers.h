#pragma once

// The time hook lives with the overlay cards, which lie below the player and
// run timers of their own.
#include "player/overlays/playertimers.h"
