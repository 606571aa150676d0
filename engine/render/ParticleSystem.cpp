#include "engine/render/ParticleSystem.h"
