// The evaluator against Debian's lua5.4 on pure expressions. Numbers are compared through
// "%.14g" so that 5.4's integer and float subtypes print alike; expressions where 5.1 and 5.4
// differ (integer division, bitwise operators, integer overflow) are left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "vm/Evaluator.h"

using namespace vm;

namespace {

// This path serves both as the check for whether the test can run and as the start of the shell
// command in theirs(), so it must stay free of spaces and shell characters.
constexpr const char* kLua = "/usr/bin/lua5.4";

// Both sides put "return " before each entry, so an entry must be an expression list, not a
// statement. theirs() also wraps it in a level-five long bracket, so it must not contain that
// closing bracket or begin with a newline, which Lua would drop. Entries that fail when run, such
// as nil .. "x", belong here too: both sides must then print "error".
const std::vector<std::string> kCorpus = {
    // numbers and arithmetic
    "1",
    "-1",
    "1 + 2 * 3",
    "(1 + 2) * 3",
    "7 / 2",
    "1 + 2 - 3 * 4 / 5 % 6",
    "2 ^ 10",
    "2 ^ 3 ^ 2",
    "-2 ^ 2",
    "(-2) ^ 2",
    "2 ^ -1",
    "2 * -3 ^ 2",
    "- - 3",
    "3 - -3",
    "7 % 3, -7 % 3, 7 % -3, -7 % -3",
    "5.5 % 2, -5.5 % 2, 5 % 2.5",
    "1e300 * 1e10, -1 / 0",
    "0.1 + 0.2",
    "100000000000000, 1e15, 123456789012345678",
    "2 ^ 53 + 1",
    "0x7fffffff + 1, 0xff",
    "\"10\" + 5, \"3.5\" * 2, \"0x10\" + 0, \" 12 \" + 1, 10 - \"2\", -\"3\"",
    // concatenation
    "\"a\" .. \"b\"",
    "\"a\" .. 1 .. \"b\"",
    "1 .. 2",
    "1.5 .. \"x\", -0.25 .. \"\", \"x\" .. 2 ^ -1",
    "1 + 2 .. \"\", 2 .. 3 + 1",
    "\"\\65\\066\\t\\\\\\\"\" .. '\\''",
    "[[long\nstring]] .. [==[ with ]] inside]==]",
    // comparisons
    "1 == 1, 1 == 1.0, \"1\" == 1, \"a\" ~= \"b\", nil == false",
    "1 < 2, 2 <= 2, 3 > 4, 4 >= 4",
    "\"a\" < \"b\", \"Z\" < \"a\", \"abc\" < \"abd\", \"\" < \"a\", \"abc\" < \"ab\"",
    "\"a\\0b\" < \"a\\0c\", \"10\" < \"9\"",
    "1 < \"2\"",
    "{} < {}",
    "nil .. \"x\"",
    "#nil",
    "undefinedGlobal.field",
    "(nil)()",
    // and, or, not
    "not nil, not 0, not \"\", not not 1",
    "nil and 1, false or \"x\", 1 and 2, nil or false, false and nil",
    "1 or undefinedGlobal.field, nil and undefinedGlobal.field",
    "not 1 == 2, not (1 == 2), 1 < 2 == true",
    "not x and 1 or 2",
    "1 and nil or \"default\"",
    "\"a\" .. \"b\" == \"ab\"",
    // length
    "#\"hello\", #\"\", #{1, 2, 3}, #{}",
    "#\"a\" + 1, -#\"abc\"",
    "#{1, 2, 3, x = 4}",
    // table constructors
    "{1, 2, 3}",
    "{x = 1, y = \"a\"}",
    "{1, 2, x = {3, 4}, [10] = true, [\"end\"] = false}",
    "{[1] = \"a\", [2] = \"b\"}",
    "{\"a\", \"b\"; \"c\",}",
    "{(1)}, {{}, {{}}}",
    "{[1.5] = 1, [-1] = 2, [true] = 3}",
    "{7, [1] = 5}",
    // parentheses and calls
    "((((1 + 2))))",
    "(1), ((\"x\"))",
    "(function(...) return ... end)(1, 2, 3)",
    "((function(...) return ... end)(1, 2, 3))",
    "{(function() return 1, 2 end)()}",
    "{(function() return 1, 2 end)(), 3}",
    "(function(a, b) return a + b end)(1, 2)",
    "(function() local n = 0 local function inc() n = n + 1 return n end inc() return inc() end)()",
    "(function() local s = 0 for i = 1, 10 do s = s + i end return s end)()",
    "(function() local s = 0 for i = 10, 1, -3 do s = s * 10 + i end return s end)()",
    "(function() local t = {} for i = 1, 3 do t[i] = function() return i end end "
    "return t[1]() + t[2]() * 10 + t[3]() * 100 end)()",
    "(function() local i = 0 while i < 5 do i = i + 1 if i == 3 then break end end return i end)()",
    "(function() local i = 0 repeat local j = i i = i + 1 until j >= 3 return i end)()",
    "(function() local a, b = 1, 2 a, b = b, a return a, b end)()",
    "(function(x) if x > 0 then return \"pos\" elseif x < 0 then return \"neg\" else return "
    "\"zero\" "
    "end end)(-3)",
    "(function(...) local a, b = ... return b, a end)(\"p\", \"q\")",
    "(function() local t = {n = 1} function t:add(k) self.n = self.n + k return self end "
    "return t:add(2):add(3).n end)()",
};

// The printer of the Lua side; the C++ one below must give the same text.
const char* kLuaPrinter = R"lua(
local function show(v)
  local t = type(v)
  if t == "number" then return string.format("%.14g", v) end
  if t == "string" then
    return '"' .. (v:gsub('[%c"\\]', function(c) return string.format("\\%03d", c:byte()) end)) .. '"'
  end
  if t ~= "table" then return tostring(v) end
  local parts, n = {}, #v
  for i = 1, n do parts[#parts + 1] = show(v[i]) end
  local others = {}
  for k, x in pairs(v) do
    if not (type(k) == "number" and k >= 1 and k <= n and k == math.floor(k)) then
      others[#others + 1] = "[" .. show(k) .. "]=" .. show(x)
    end
  end
  table.sort(others)
  for _, s in ipairs(others) do parts[#parts + 1] = s end
  return "{" .. table.concat(parts, ",") .. "}"
end
for _, e in ipairs(corpus) do
  local f = load("return " .. e)
  if not f then
    print("compile error")
  else
    local r = table.pack(pcall(f))
    if not r[1] then
      print("error")
    else
      local out = {}
      for j = 2, r.n do out[#out + 1] = show(r[j]) end
      print(table.concat(out, "\t"))
    end
  end
end
)lua";

// Fourteen significant digits hide the difference between subtypes: 2 ^ 10 prints as 1024 and 7 /
// 2 as 3.5. They also hide differences further down, so 2 ^ 53 + 1 prints as 9.007199254741e+15
// whatever its last digit.
std::string formatNumber(double n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

// Must stay in step with show in kLuaPrinter, since the two texts are compared byte for byte. It
// calls itself for table keys and values, so a table that contains itself would never finish. For
// {1, 2, x = {3, 4}, [10] = true, ["end"] = false} the result is
// {1,2,["end"]=false,["x"]={3,4},[10]=true}.
std::string show(State& S, Value v) {
    if (v.isNumber()) return formatNumber(v.number());
    if (v.isString()) {
        std::string out = "\"";
        for (char c : v.str()) {
            // Where plain char is signed, bytes from 128 up would be negative, pass the u < 32
            // test and be escaped, which the Lua side does not do.
            auto u = static_cast<unsigned char>(c);
            if (u < 32 || u == 127 || c == '"' || c == '\\') {
                // A backslash, three digits and the terminator take five bytes. The padding gives
                // a tab as \009, the form the Lua side's %03d produces.
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\%03d", u);
                out += buf;
            } else {
                out += c;
            }
        }
        return out + "\"";
    }
    // Nil, booleans and functions have no table and take the state's own text, as tostring does in
    // the Lua printer.
    Table* t = v.table();
    if (!t) return S.toString(v);
    std::vector<std::string> parts;
    const size_t n = t->length();
    for (size_t i = 1; i <= n; ++i)
        parts.push_back(show(S, t->rawgeti(static_cast<int64_t>(i))));
    std::vector<std::string> others;
    t->forEach([&](Value k, Value x) {
        // These are the keys the loop above has already printed. The range test comes first
        // because converting a double outside int64_t is undefined. With n = 2, key 2 is listed,
        // while 1.5 passes the range but fails the whole-number test.
        bool listed = k.isNumber() && k.number() >= 1 && k.number() <= static_cast<double>(n) &&
                      k.number() == static_cast<double>(static_cast<int64_t>(k.number()));
        if (!listed) others.push_back("[" + show(S, k) + "]=" + show(S, x));
    });
    // The two implementations may walk a table in different orders, so the keyed parts are sorted
    // as text. {[1.5] = 1, [-1] = 2, [true] = 3} becomes {[-1]=2,[1.5]=1,[true]=3}.
    std::sort(others.begin(), others.end());
    parts.insert(parts.end(), others.begin(), others.end());
    std::string out = "{";
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? "," : "") + parts[i];
    return out + "}";
}

// Failures become the same fixed words the Lua printer uses, so only the kind of failure is
// compared, not its message. Several results are joined by tabs, and no results give an empty
// string, matching an empty line.
std::string ours(State& S, const std::string& expr) {
    Function* f = compileChunk(S, "return " + expr);
    if (!f) return "compile error";
    State::Protected p = S.pcall(Value(f), {});
    if (!p.ok) return "error";
    std::string out;
    for (size_t i = 0; i < p.results.size(); ++i)
        out += (i ? "\t" : "") + show(S, p.results[i]);
    return out;
}

// Runs the whole corpus in one interpreter process and returns its output lines, where line i
// belongs to entry i. If the process cannot be started the list is empty, and the caller's size
// check reports it.
std::vector<std::string> theirs() {
    std::string script = "local corpus = {\n";
    // Long brackets take no escapes, so the backslashes and quotes inside an entry reach load()
    // unchanged.
    for (const std::string& e : kCorpus)
        script += "  [=====[" + e + "]=====],\n";
    script += "}\n";
    script += kLuaPrinter;
    std::string path = testing::TempDir() + "vellamore_lua_agreement.lua";
    {
        // The inner block ends the stream's life here, so the script is flushed and closed before
        // the interpreter opens it.
        std::ofstream out(path, std::ios::binary);
        out << script;
    }
    std::vector<std::string> lines;
    std::string cmd = std::string(kLua) + " " + path;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return lines;
    std::string current;
    char buf[4096];
    size_t got;
    // A read can end in the middle of a line, so the output is gathered whole and split
    // afterwards.
    while ((got = fread(buf, 1, sizeof buf, p)) > 0)
        current.append(buf, got);
    pclose(p);
    // pclose has waited for the interpreter to end, so nothing reads the script any more.
    std::remove(path.c_str());
    size_t start = 0;
    for (size_t i = 0; i < current.size(); ++i) {
        // Empty lines are kept, because an expression without results prints one and dropping it
        // would shift every later comparison. Output of "1\n\n" gives "1" and "".
        if (current[i] == '\n') {
            lines.push_back(current.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

}  // namespace

TEST(LuaAgreement, ExpressionsGiveWhatLuaGives) {
    if (access(kLua, X_OK) != 0) GTEST_SKIP() << kLua << " is not installed";
    std::vector<std::string> reference = theirs();
    // The loop below indexes reference by corpus position, so a short list must stop the test
    // here.
    ASSERT_EQ(reference.size(), kCorpus.size()) << "lua5.4 did not print one line per expression";
    // One state serves all entries, so an entry that assigned a global would affect the later
    // ones. The present entries assign only locals and table fields, and undefinedGlobal and x
    // stay nil throughout.
    State S;
    for (size_t i = 0; i < kCorpus.size(); ++i)
        EXPECT_EQ(ours(S, kCorpus[i]), reference[i]) << kCorpus[i];
}
