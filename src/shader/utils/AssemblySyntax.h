#pragma once
// The lexical rules of shader assembly source, as small scanners over one line of text.
// Written by hand rather than with <regex>: the standard library's backtracking engine recurses per
// character and overflows the stack on long lines, and source text comes from outside. Every scanner
// runs in time linear in its input. Characters are bytes; only ASCII letters, digits and white space
// have a meaning, everything else is ordinary text.
#include <cstdint>
#include <string_view>
#include <vector>

namespace shader::utils::syntax {

// Each run of line-break characters (\f \n \r \v) ends a line, so blank lines vanish; a source always
// has at least one line, and a trailing break leaves an empty last line.
std::vector<std::string_view> splitLines(std::string_view source);

// Without ASCII white space at both ends.
std::string_view trim(std::string_view text);

// The three word characters (letters, digits, '_') a line begins with, whatever follows them
// ("movx" reads as "mov"); empty when the line begins otherwise.
std::string_view mnemonic(std::string_view line);

// Appends every register operand of `text`, left to right; text between them plays no part.
// An operand is a prefix letter v, o or f, optionally one of a c t p s, a register number and a
// component suffix (".xyzw"), or a relative vertex constant "vc[<index>]" with an optional suffix, where
// <index> is a prefix and number, optionally with one component and a "+offset" of up to three digits.
// Letters match in either case here; the register lookup decides.
void findOperands(std::string_view text, std::vector<std::string_view>& operands);

// Appends every run of letters, digits, '_', '.', '-' and '+' (the words of a sampler option list).
void findWords(std::string_view text, std::vector<std::string_view>& words);

// Length of the one or two ASCII letters at the start of `text` (0 when it starts otherwise).
std::size_t leadingLetters(std::string_view text);

// The first run of one or two ASCII letters anywhere in `text`; empty when there is none.
std::string_view firstLetters(std::string_view text);

// The first run of decimal digits as a number (saturating at the largest 32-bit value); 0 when none.
std::uint32_t firstNumber(std::string_view text);

// The component letters of the first '.' followed by lower-case x, y, z or w: up to `maxCount` of them.
// Empty when there is no such '.'.
std::string_view components(std::string_view text, std::size_t maxCount);

// The digits of the first '+' followed by a digit, at most three of them; empty when there is none.
std::string_view offsetDigits(std::string_view text);

// A word read as a decimal number literal (optional sign, digits with an optional fraction and exponent,
// or "Infinity"); NaN for anything else.
double parseNumber(std::string_view word);

}  // namespace shader::utils::syntax
