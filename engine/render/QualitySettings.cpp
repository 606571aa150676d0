#include "engine/render/QualitySettings.h"
