#include "engine/reflect/TypeInfo.h"
