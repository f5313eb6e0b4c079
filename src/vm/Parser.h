// Compiles a text of the data language into a syntax tree (vm/Ast.h).
#pragma once

#include <memory>
#include <string_view>

#include "vm/Ast.h"
#include "vm/Lexer.h"
#include "vm/State.h"

namespace vm {

// Syntax levels (nested blocks and expressions) and expression height a text may have.
constexpr int kMaxSyntaxDepth = 200;

// Parses `source` as a chunk whose `...` are its arguments. Names and constants are interned in
// `S`. Raises SyntaxError.
std::shared_ptr<ast::Chunk> parseChunk(State& S, std::string_view source);

}  // namespace vm
