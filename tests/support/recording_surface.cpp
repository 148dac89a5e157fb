#include "recording_surface.h"
