#include "engine/reflect/Value.h"
