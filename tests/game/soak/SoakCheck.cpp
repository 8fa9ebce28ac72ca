/*
 * Reads the run's options from the environment, plays a soak or a series of page turns, reports
 * its figures, then checks the faults and errors it gathered. The row is reported before the
 * expectations, so a failing run leaves its figures too.
 */
#include "SoakCheck.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PageTurnRun.h"
#include "SoakRun.h"
#include "host/core/System.h"

namespace game::test {

namespace {

using ::testing::IsEmpty;

// Unset and empty variables both give the fallback. std::stod throws on text that does not start
// with a number, and the callers' integer casts drop any fraction.
double setting(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stod(value) : fallback;
}

// Prints a run's row under its header, and appends it to the table file `tableVariable` names, if any.
void report(const char* tableVariable, const std::string& header, const std::string& row) {
    std::cout << header << "\n" << row << "\n";
    if (const char* table = std::getenv(tableVariable); table && *table) {
        // Decided before the stream opens, because opening for append creates the file. The
        // existence test comes first, as file_size throws on a missing file.
        const bool fresh = !std::filesystem::exists(table) || std::filesystem::file_size(table) == 0;
        std::ofstream out(table, std::ios::app);
        if (fresh) out << header << "\n";
        out << row << "\n";
    }
}

}  // namespace

void checkSoak(host::HeadlessDriver::Device device) {
    SoakRun soak({.seed = static_cast<std::uint64_t>(setting("NIMBLE_SOAK_SEED", 1)),
                  .minutes = setting("NIMBLE_SOAK_MINUTES", 3),
                  .width = static_cast<int>(setting("NIMBLE_SOAK_WIDTH", 1136)),
                  .device = device});
    soak.run();

    report("NIMBLE_SOAK_TABLE", SoakRun::header(), soak.row());
    EXPECT_GE(soak.returns(), 3) << "the monkey came back to the menu too rarely to compare much";
    EXPECT_THAT(soak.faults(), IsEmpty());
    EXPECT_THAT(soak.game().errors(), IsEmpty());
}

void checkPageTurns(host::HeadlessDriver::Device device) {
    PageTurnRun turns({.turns = static_cast<int>(setting("NIMBLE_SOAK_TURNS", 40)),
                       .width = static_cast<int>(setting("NIMBLE_SOAK_WIDTH", 1136)),
                       .device = device});
    // Compared only after run() has returned, since the setting is given back when run()'s local
    // goes out of scope.
    const host::System::Allocator before = host::System::allocator();
    turns.run();
    EXPECT_EQ(host::System::allocator(), before)
        << "the tests after this one would run under the game's setting";
    report("NIMBLE_SOAK_TURNS_TABLE", PageTurnRun::header(), turns.row());
    EXPECT_THAT(turns.faults(), IsEmpty());
    EXPECT_THAT(turns.game().errors(), IsEmpty());
}

}  // namespace game::test
