#include "engine/input/KeyCode.h"
