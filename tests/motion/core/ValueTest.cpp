/*
 * Pins down how a loosely typed Value converts to a truth value, to a number and in a comparison
 * with false, and how a Vars record stores such values by key. The conversions follow script rules
 * rather than C++ ones, so the tables list the cases where the two differ. The Vars tests cover
 * key order, sharing between copies, and callbacks that change the record they were called from.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Callback.h"
#include "motion/core/Vars.h"
#include "motion/easing/Circ.h"

using motion::core::Value;
using motion::core::Vars;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// Adds nothing of its own; it only gives a Value something reference-counted to point at.
struct Object : host::RefCounted {};
}  // namespace

TEST(Value, TruthinessAsThePlatformJudgesIt) {
    const auto object = host::make<Object>();
    struct Row {
        const char* name;
        Value value;
        bool truthy;
    };
    // Text is judged by its length, not by the number it spells, so "0" is true while the number 0
    // is false. An empty argument list is still true, but an empty Callback is false.
    const Row rows[] = {{"undefined", Value(), false},
                        {"null", nullptr, false},
                        {"false", false, false},
                        {"true", true, true},
                        {"0", 0, false},
                        {"-0", -0.0, false},
                        {"NaN", kNaN, false},
                        {"0.5", 0.5, true},
                        {"empty text", "", false},
                        {"text 0", "0", true},
                        {"callback", host::Callback([] {}), true},
                        {"null callback", host::Callback(), false},
                        {"ease", &motion::easing::Circ::easeOut, true},
                        {"empty array", host::Arguments{}, true},
                        {"object", object, true},
                        {"weak object", Value::weak(object.get()), true}};
    for (const Row& r : rows) EXPECT_EQ(r.value.isTruthy(), r.truthy) << r.name;

    // The temporary object dies at the end of this statement, so the weak Value outlives what it
    // points at and must then read as null and false.
    Value gone = Value::weak(host::make<Object>().get());
    EXPECT_FALSE(gone.isTruthy());
    EXPECT_EQ(gone.object(), nullptr);
}

TEST(Value, NumbersReadFromTextAndOtherKinds) {
    struct Row {
        Value value;
        double number;  // NaN expects NaN
    };
    // Surrounding white space is ignored and blank text is 0, but one stray character makes the
    // whole text NaN. A sign is accepted before a decimal number or Infinity, not before a
    // hexadecimal one. Exponents out of range go to infinity or to 0 instead of failing.
    const Row rows[] = {{"-50", -50},
                        {"+20", 20},
                        {" \t12.5\n", 12.5},
                        {"", 0},
                        {"   ", 0},
                        {".5", 0.5},
                        {"5.", 5},
                        {"1e3", 1000},
                        {"-2.5E-1", -0.25},
                        {"0x1A", 26},
                        {"0X1a", 26},
                        {"Infinity", kInf},
                        {"-Infinity", -kInf},
                        {"1e999", kInf},
                        {"-1e999", -kInf},
                        {"1e-999", 0},
                        {"abc", kNaN},
                        {"12px", kNaN},
                        {"1.5.2", kNaN},
                        {"0x", kNaN},
                        {"inf", kNaN},
                        {"nan", kNaN},
                        {"-0x10", kNaN},
                        {"e5", kNaN},
                        {Value(), kNaN},
                        {nullptr, 0},
                        {true, 1},
                        {false, 0},
                        {host::Callback([] {}), kNaN}};
    for (const Row& r : rows) {
        const double n = r.value.toNumber();
        // NaN never equals itself, so these rows need a check of their own.
        if (std::isnan(r.number))
            EXPECT_TRUE(std::isnan(n)) << n;
        else
            EXPECT_EQ(n, r.number);
    }
}

TEST(Value, LooseEqualityWithFalse) {
    EXPECT_TRUE(Value(false).looselyEqualsFalse());
    EXPECT_TRUE(Value(0).looselyEqualsFalse());
    EXPECT_TRUE(Value("").looselyEqualsFalse());
    // Text is compared by its number: " 0 " reads as 0 and equals false, while "false" reads as
    // NaN and does not. Null is the exception, unequal to false although toNumber() gives 0 for
    // it.
    EXPECT_TRUE(Value(" 0 ").looselyEqualsFalse());
    EXPECT_FALSE(Value().looselyEqualsFalse());  // absent is not false
    EXPECT_FALSE(Value(nullptr).looselyEqualsFalse());
    EXPECT_FALSE(Value("false").looselyEqualsFalse());
    EXPECT_FALSE(Value(kNaN).looselyEqualsFalse());
}

TEST(Vars, InsertionOrderedAndSharedByCopies) {
    Vars vars;
    vars.set("y", 1).set("x", 2).delay(0.5);
    Vars copy = vars;
    copy.set("y", 3);  // replacing keeps the place
    std::vector<std::string> keys;
    for (const auto& [key, value] : vars) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"y", "x", "delay"}));
    // The write went through copy, yet vars sees it: copying a Vars shares the record rather than
    // duplicating it.
    EXPECT_EQ(vars["y"].toNumber(), 3);
    EXPECT_TRUE(vars == copy);
    EXPECT_FALSE(vars == Vars());
    // Reading an absent key gives undefined and must not insert it, as the has() check afterwards
    // confirms.
    EXPECT_TRUE(vars["missing"].isUndefined());
    EXPECT_FALSE(vars.has("missing"));
}

TEST(Vars, CallsWithTheStoredArgumentsEvenWhenTheCallRewritesTheRecord) {
    Vars vars;
    std::vector<double> got;
    vars.onComplete(
        [&](std::span<const std::any> args) {
            // Both entries are overwritten while the callback is still running, before args is
            // read. The call must therefore keep the callback and its arguments alive by itself,
            // not merely through the record.
            vars.set("onCompleteParams", host::Arguments{}).set("onComplete", nullptr);
            for (const std::any& a : args) got.push_back(std::any_cast<double>(a));
        },
        {1.0, 2.0});
    vars.call("onComplete", "onCompleteParams");
    EXPECT_EQ(got, (std::vector<double>{1, 2}));
    vars.call("onComplete", "onCompleteParams");  // no longer a callback: nothing happens
    EXPECT_EQ(got.size(), 2u);
}
