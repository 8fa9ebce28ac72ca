// The soak: a seeded monkey plays the whole game on the virtual clock, and the census of what could leak
// stays within its bound of the first-visit values at every return to the menu, with nothing escaping
// as an uncaught error. The suite runs one seed for a few simulated minutes; scripts/soak runs ten seeds
// for an hour each through the variables below.
//   NIMBLE_SOAK_SEED (1), NIMBLE_SOAK_MINUTES (3), NIMBLE_SOAK_WIDTH (1136): the run;
//   NIMBLE_SOAK_DEVICE: "gles" for the real GPU (resident memory then takes in the driver's), else the
//   recording device;
//   NIMBLE_SOAK_TABLE: a file the run's row of figures is appended to (the header first, if empty).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoakRun.h"

namespace game::test {
namespace {

using ::testing::IsEmpty;

double setting(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stod(value) : fallback;
}

bool onTheGpu() {
    const char* device = std::getenv("NIMBLE_SOAK_DEVICE");
    return device && std::string_view(device) == "gles";
}

TEST(Soak, TheFiguresStayFlatAcrossReturnsToTheMenuAndNothingEscapes) {
    SoakRun soak({.seed = static_cast<std::uint64_t>(setting("NIMBLE_SOAK_SEED", 1)),
                  .minutes = setting("NIMBLE_SOAK_MINUTES", 3),
                  .width = static_cast<int>(setting("NIMBLE_SOAK_WIDTH", 1136)),
                  .device = onTheGpu() ? host::HeadlessDriver::Device::Gles
                                       : host::HeadlessDriver::Device::Recording});
    soak.run();

    std::cout << SoakRun::header() << "\n" << soak.row() << "\n";
    if (const char* table = std::getenv("NIMBLE_SOAK_TABLE"); table && *table) {
        const bool fresh = !std::filesystem::exists(table) || std::filesystem::file_size(table) == 0;
        std::ofstream out(table, std::ios::app);
        if (fresh) out << SoakRun::header() << "\n";
        out << soak.row() << "\n";
    }
    EXPECT_GE(soak.returns(), 3) << "the monkey came back to the menu too rarely to compare much";
    EXPECT_THAT(soak.faults(), IsEmpty());
    EXPECT_THAT(soak.game().errors(), IsEmpty());
}

}  // namespace
}  // namespace game::test
