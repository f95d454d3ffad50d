#pragma once

// The pressable base lives with the overlay cards, whose rows use it too.
#include "player/overlays/private/pressablewidget.h"
