#include "host/core/System.h"

namespace host {

namespace {
std::uint64_t gCollections = 0;
}  // namespace

void System::gc() { ++gCollections; }

std::uint64_t System::gcCount() { return gCollections; }

}  // namespace host
