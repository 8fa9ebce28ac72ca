#pragma once
// Transitional: the allocation counting of every benchmark lives in bench_support. A benchmark still
// built with this folder's AllocationCount.cpp should link bench_support and include
// "support/measureWithAllocations.h" instead; then this pair goes.
#include "support/measureWithAllocations.h"

using bench_support::measureWithAllocations;
