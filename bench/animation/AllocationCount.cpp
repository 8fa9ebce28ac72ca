// Transitional (see AllocationCount.h): the one counting operator new, for a benchmark that does not yet
// link bench_support.
#include "support/AllocationCounter.cpp"
