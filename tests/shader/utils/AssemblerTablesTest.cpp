/*
 * Checks the lookup tables for opcodes, registers and samplers through their find functions. A hit
 * returns a pointer to a record that can print itself, and a miss returns null.
 */
#include <gtest/gtest.h>

#include "shader/utils/AssemblerTables.h"

using shader::utils::AssemblerTables;

TEST(AssemblerTables, RecordsDescribeThemselves) {
    // Dereferenced unchecked, so the name must be in the table.
    EXPECT_EQ(AssemblerTables::findOpCode("m44")->toString(),
              "[OpCode name=\"m44\", numRegister=3, emitCode=24, flags=16]");
    EXPECT_EQ(AssemblerTables::findRegister("vc")->toString(),
              "[Register name=\"vc\", longName=\"vertex constant\", emitCode=1, range=127, flags=66]");
    EXPECT_EQ(AssemblerTables::findSampler("2d")->toString(), "[Sampler name=\"2d\", flag=\"12\", mask=0]");
}

TEST(AssemblerTables, LookupsAreExactAndLowerCase) {
    for (const char* word : {"MOV", "Mov", "mo", "movx", ""})
        EXPECT_EQ(AssemblerTables::findOpCode(word), nullptr) << word;
    for (const char* word : {"VA", "vo", "i", "fo", "o"})
        EXPECT_EQ(AssemblerTables::findRegister(word), nullptr) << word;
    for (const char* word : {"LINEAR", "Repeat", "2D"})
        EXPECT_EQ(AssemblerTables::findSampler(word), nullptr) << word;
    // The range is the highest permitted index, so 0 means that these outputs have a single
    // register.
    EXPECT_EQ(AssemblerTables::findRegister("op")->range, 0u);
    EXPECT_EQ(AssemblerTables::findRegister("oc")->range, 0u);
}
