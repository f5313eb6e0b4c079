// C++ entry points of the base, math, table and string utilities, for native code that needs
// them without a call through the script state. The script-level functions are thin wrappers.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "vm/State.h"

namespace engine {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// ---- argument checks, raising "bad argument #n to 'f' (...)" ----
// `i` counts from 0; the message counts from 1.
Table* checkTable(State& S, Args a, size_t i, const char* fname);
// Numbers are taken in their text form, as the string library does.
std::string_view checkString(State& S, Args a, size_t i, const char* fname);
// Texts that read as numbers are taken as numbers.
double checkNumber(State& S, Args a, size_t i, const char* fname);
double optNumber(State& S, Args a, size_t i, const char* fname, double dflt);
// Truncated towards zero and kept within the 64-bit range.
int64_t checkInteger(State& S, Args a, size_t i, const char* fname);
int64_t optInteger(State& S, Args a, size_t i, const char* fname, int64_t dflt);

// ---- base ----
// Reads a whole text as a number the way `tonumber` does: decimal or 0x hexadecimal, with
// surrounding blanks; false when it is not one.
bool parseNumber(std::string_view text, double& out);
// A function, or a table whose class link holds a function `__call` of its own.
bool isCallable(Value v);

// ---- math ----
// `Random`: a real in [0, 1); with a bound 1..bound (or 0..bound below 1); with two bounds the
// range between them. Whole-number ends give a whole number, both ends included; otherwise a
// real from the low end up to below the high end.
double random(State& S);
double random(State& S, double bound);
double random(State& S, double lo, double hi);
// A choice of a weighted table (short form: its key; long form: the entry).
Value randomFromWeightedTable(State& S, Value weighted);
// The floored remainder, with the sign of the divisor.
double floorMod(double a, double b);
// Nested interpolation of an embedded value table, by fractions and by key values.
double getInterpolatedEmbedValue(State& S, Value table, Args fractions);
double getInterpolatedEmbedValueByValue(State& S, Value table, Args keys);

// ---- table ----
inline constexpr double kAllLevels = std::numeric_limits<double>::infinity();
// The copy depth of a script argument: a number other than 0 gives that many levels (negative:
// all), true all levels, anything else 1.
double copyDepth(Value depth);
// Merges `src` into `dest` with raw access, sharing the copies of tables met twice; gives the
// destination (a new table when `dest` is not one).
Table* copyInto(State& S, Value dest, Value src, double depth = 1, bool overwrite = true);
Table* copy(State& S, Value src, double depth = 1);
// Whether `t` holds `v` as a value (searching nested tables, class links and keys on request).
bool contains(Value t, Value v, bool recursive = false, bool classLinks = false, bool keys = false);
// Shuffles a list in place with `Random`.
void randomize(State& S, Table* list);
// `table.insert` and `table.remove` at a position of a list (1-based).
void insertAt(Table* list, int64_t pos, Value v);
Value removeAt(Table* list, int64_t pos);
// A text between double quotes with '"', '\' and line breaks escaped by a backslash (the line
// break stays), a carriage return as \r and a zero byte as \000: the reader gives it back.
std::string quoteText(std::string_view s);
// A one-line text of a value for messages; tables met again show as "<table>".
std::string oneLineText(State& S, Value v);

// ---- string ----
// Natural order: digit runs compare by their value. Gives -1, 0 or 1.
int naturalCompare(std::string_view a, std::string_view b);
// The parts of `text` between matches of the delimiter pattern; none when it matches "".
std::vector<std::string> split(std::string_view text, std::string_view delimiter,
                               vm::State* S = nullptr);

}  // namespace engine
