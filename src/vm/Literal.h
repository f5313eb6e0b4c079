// The literal reader: assignment statements whose right sides are literals, table constructors,
// `path or {}` or a path. Nothing is run. Data files and save files are read with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vm/State.h"

namespace vm {

struct ReadLimits {
    size_t maxBytes = 16u << 20;  // larger texts are refused whole
    int maxDepth = 100;           // nesting of table constructors
};

// One statement `target = value`.
struct Assignment {
    enum class Kind {
        Value,         // a literal or a constructor of literals, built in `value`
        OrEmptyTable,  // `path or {}`: `source` holds that path
        Reference,     // a bare path: `source` holds it
    };
    std::vector<Value> target;  // a global name (string) first, then the keys
    Kind kind = Kind::Value;
    Value value;
    std::vector<Value> source;
    int line = 0;
};

struct ReadResult {
    bool ok = false;
    std::vector<Assignment> statements;
    std::string error;  // "line L: message" when !ok
    int line = 0;
};

// Parses every statement of `text`; on the first malformed one gives !ok and no statements.
// Tables in the values are made in `S`.
ReadResult readAssignments(State& S, std::string_view text, const ReadLimits& limits = {});

// Reads `text` as exactly one literal or constructor of literals (surrounding blanks and
// comments allowed). Gives nothing when it is not one; `error` says why.
std::optional<Value> readLiteral(State& S, std::string_view text, std::string* error = nullptr,
                                 const ReadLimits& limits = {});

}  // namespace vm
