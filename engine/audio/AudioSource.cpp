#include "engine/audio/AudioSource.h"
