// The generator a seeded run owns, and the shared one that the About box, the banner
// rotation and runs without a seed of their own draw from.
#pragma once

#include "core/scramble/random.h"
