#include "engine/core/SceneManager.h"
