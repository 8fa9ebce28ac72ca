#pragma once
// Heap allocations made by the benchmark program so far (operator new is replaced to count them).
long allocationCount() noexcept;
