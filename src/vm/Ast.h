// The evaluator's syntax tree: expressions and statements of the data language, with local
// variables resolved to register or cell slots at compile time.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vm/Value.h"

namespace vm::ast {

struct Proto;

// A local variable: kept in a register, or in a shared cell when an inner function captures it.
struct Var {
    String* name = nullptr;
    bool captured = false;
    int index = -1;  // register or cell slot, assigned when its function is complete
};

enum class EK : uint8_t {
    Nil,
    True,
    False,
    Const,
    Vararg,
    Local,  // a register of the running function
    Cell,   // a captured local of the running function
    Upval,  // a captured local of an enclosing function
    Global,
    Index,
    Call,
    Method,
    Function,
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    Pow,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    And,
    Or,
    Not,
    Neg,
    Len,
    Concat,
    Paren,
    Table,
};

struct Node {
    virtual ~Node() = default;
};

struct Expr : Node {
    Expr(EK k, int l) : kind(k), line(l) {}
    EK kind;
    int line;
    int height = 1;  // of the subtree, bounded so that running it can't exhaust the stack
};

struct ConstExpr : Expr {
    ConstExpr(Value v, int l) : Expr(EK::Const, l), value(v) {}
    Value value;
};

// Local, Cell, Upval or Global.
struct VarExpr : Expr {
    VarExpr(EK k, int l, String* n) : Expr(k, l), name(n) {}
    String* name;
    Var* var = nullptr;  // Local and Cell
    int index = -1;      // register, cell or upvalue slot
};

struct IndexExpr : Expr {
    IndexExpr(Expr* o, Expr* k, String* f, int l) : Expr(EK::Index, l), obj(o), key(k), field(f) {}
    Expr* obj;
    Expr* key;
    String* field;  // the key when it is a constant text: reads and writes go by name
};

struct CallExpr : Expr {
    CallExpr(Expr* f, std::vector<Expr*> a, int l) : Expr(EK::Call, l), fn(f), args(std::move(a)) {}
    Expr* fn;
    std::vector<Expr*> args;
};

struct MethodExpr : Expr {
    MethodExpr(Expr* o, String* n, std::vector<Expr*> a, int l)
        : Expr(EK::Method, l), obj(o), name(n), args(std::move(a)) {}
    Expr* obj;
    String* name;
    std::vector<Expr*> args;
};

struct FunctionExpr : Expr {
    FunctionExpr(Proto* p, int l) : Expr(EK::Function, l), proto(p) {}
    Proto* proto;
};

// Arithmetic, comparison, and, or.
struct BinExpr : Expr {
    BinExpr(EK k, Expr* a, Expr* b, int l) : Expr(k, l), lhs(a), rhs(b) {}
    Expr* lhs;
    Expr* rhs;
};

// Not, Neg, Len, Paren.
struct UnExpr : Expr {
    UnExpr(EK k, Expr* x, int l) : Expr(k, l), operand(x) {}
    Expr* operand;
};

// A run of `..`, joined in one go.
struct ConcatExpr : Expr {
    explicit ConcatExpr(int l) : Expr(EK::Concat, l) {}
    std::vector<Expr*> parts;
};

struct TableExpr : Expr {
    explicit TableExpr(int l) : Expr(EK::Table, l) {}
    struct Field {
        Expr* key;  // null for a list item
        Expr* value;
    };
    std::vector<Field> fields;
    bool multiLast = false;  // the last field is a list item that gives all its values
};

enum class SK : uint8_t {
    Local,
    LocalFunction,
    Assign,
    Call,
    Do,
    While,
    Repeat,
    If,
    NumFor,
    GenFor,
    Return,
    Break,
};

struct Stmt : Node {
    Stmt(SK k, int l) : kind(k), line(l) {}
    SK kind;
    int line;
};

using Block = std::vector<Stmt*>;

struct LocalStmt : Stmt {
    explicit LocalStmt(int l) : Stmt(SK::Local, l) {}
    std::vector<Var*> vars;
    std::vector<Expr*> exprs;
};

struct LocalFunctionStmt : Stmt {
    LocalFunctionStmt(Var* v, FunctionExpr* f, int l) : Stmt(SK::LocalFunction, l), var(v), fn(f) {}
    Var* var;
    FunctionExpr* fn;
};

struct AssignStmt : Stmt {
    explicit AssignStmt(int l) : Stmt(SK::Assign, l) {}
    std::vector<Expr*> targets;  // Local, Upval, Global or Index
    std::vector<Expr*> exprs;
};

struct CallStmt : Stmt {
    CallStmt(Expr* c, int l) : Stmt(SK::Call, l), call(c) {}
    Expr* call;
};

struct DoStmt : Stmt {
    explicit DoStmt(int l) : Stmt(SK::Do, l) {}
    Block body;
};

struct WhileStmt : Stmt {
    explicit WhileStmt(int l) : Stmt(SK::While, l) {}
    Expr* cond = nullptr;
    Block body;
};

struct RepeatStmt : Stmt {
    explicit RepeatStmt(int l) : Stmt(SK::Repeat, l) {}
    Block body;
    Expr* cond = nullptr;  // sees the body's locals
};

struct IfStmt : Stmt {
    explicit IfStmt(int l) : Stmt(SK::If, l) {}
    std::vector<Expr*> conds;
    std::vector<Block> blocks;
    Block elseBlock;
};

struct NumForStmt : Stmt {
    explicit NumForStmt(int l) : Stmt(SK::NumFor, l) {}
    Var* var = nullptr;
    Expr* start = nullptr;
    Expr* limit = nullptr;
    Expr* step = nullptr;  // null: 1
    Block body;
};

struct GenForStmt : Stmt {
    explicit GenForStmt(int l) : Stmt(SK::GenFor, l) {}
    std::vector<Var*> vars;
    std::vector<Expr*> exprs;
    Block body;
};

struct ReturnStmt : Stmt {
    explicit ReturnStmt(int l) : Stmt(SK::Return, l) {}
    std::vector<Expr*> exprs;
};

struct BreakStmt : Stmt {
    explicit BreakStmt(int l) : Stmt(SK::Break, l) {}
};

// Where a function's upvalue comes from when the function is made: a cell of the enclosing
// function, or one of the enclosing function's own upvalues.
struct Upvalue {
    String* name;
    Var* parentLocal;  // non-null: the enclosing function's local
    int parentIndex;   // otherwise: the enclosing function's upvalue slot
};

struct Proto : Node {
    std::string name;
    int line = 0;
    std::vector<Var*> params;
    bool vararg = false;
    int registers = 0;
    int cells = 0;
    std::vector<Upvalue> upvalues;
    Block body;
};

// Owns every node of one compiled text; closures made from it keep it alive.
struct Chunk {
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<std::unique_ptr<Var>> vars;
    Proto* main = nullptr;

    template <class T, class... A>
    T* make(A&&... args) {
        auto p = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = p.get();
        nodes.push_back(std::move(p));
        return raw;
    }
    Var* newVar(String* name) {
        vars.push_back(std::make_unique<Var>());
        vars.back()->name = name;
        return vars.back().get();
    }
};

}  // namespace vm::ast
