// The template catalogue of the 640MT block library.
#pragma once
#include "blocks/block_catalogue.h"

namespace blocks {
Catalogue Mt640Catalogue();
}
