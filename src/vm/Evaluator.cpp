/*
 * Runs the trees parseChunk builds by walking them directly. compileChunk wraps a chunk's main
 * Proto in a Closure behind a Function; calling that, or a function made while it runs, enters
 * runClosure, which sets up a Frame of registers and cells and hands the body to Interp. There,
 * eval yields values and exec yields a Flow that tells the enclosing blocks whether to go on.
 * Closures share captured locals through counted Cells. Errors travel as ScriptError, and
 * S.evalBudget limits steps, call depth and stack across an outermost call and the closure calls
 * nested in it.
 */
#include "vm/Evaluator.h"

#include <cmath>
#include <memory>
#include <utility>

#include "vm/Ast.h"
#include "vm/Lexer.h"
#include "vm/Parser.h"

namespace vm {

namespace {

using namespace ast;

// A captured local, shared by the frame that declared it and the closures that use it.
struct Cell {
    Value v;
    // Starts at 0 because the CellRef that adopts a new cell adds the first count. It is a plain
    // integer, so the cells of one state must stay on one thread.
    uint32_t refs = 0;
};

// An owning, counted pointer to a Cell; the last one to go deletes it. A frame's slot and any
// number of closures can hold the same cell, which is how a captured local outlives the call that
// declared it.
class CellRef {
  public:
    CellRef() = default;
    // Needs a non-null cell, as it counts at once; an empty reference comes from the default
    // constructor.
    explicit CellRef(Cell* c) : p_(c) { ++p_->refs; }
    CellRef(const CellRef& o) : p_(o.p_) {
        if (p_) ++p_->refs;
    }
    CellRef(CellRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    // Takes its argument by value and swaps, so the cell held before is released when the
    // parameter dies, and assigning a reference to itself does no harm.
    CellRef& operator=(CellRef o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~CellRef() {
        if (p_ && --p_->refs == 0) delete p_;
    }
    Cell* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

  private:
    Cell* p_ = nullptr;
};

// What a script function value carries: its code plus the cells it captured. upvals has the order
// of proto->upvalues, since the slot numbers in the tree index straight into it.
struct Closure {
    std::shared_ptr<const Chunk> chunk;  // keeps the tree alive
    const Proto* proto = nullptr;
    std::vector<CellRef> upvals;
};

// A few slots inline, the rest on the heap.
template <class T, size_t N>
class Slots {
  public:
    // With N = 12, 12 slots use the inline array and 13 go to the heap. Either way the elements
    // start default-constructed, so registers have a defined value and cell slots are empty before
    // the first define.
    explicit Slots(size_t n) {
        if (n > N) heap_ = std::make_unique<T[]>(n);
        data = heap_ ? heap_.get() : inline_;
    }
    // Points into this object itself when the slots fit inline, so a Slots must stay where it was
    // built: a moved one would still point at the old array.
    T* data;

  private:
    T inline_[N];
    std::unique_ptr<T[]> heap_;
};

// How a statement ended. Break climbs to the nearest loop, which absorbs it; Return climbs through
// loops too, up to runClosure, with the values waiting in Frame::ret.
enum class Flow { Normal, Break, Return };

// 200 closure calls may be active at once; the 201st raises, because runClosure tests the depth
// before it adds its own call.
constexpr int kMaxCalls = 200;
// What the state keeps until it ends costs budget too, so a hostile loop can't fill the memory:
// with the default budget at most ~600k tables or functions, or ~80 MB of texts.
constexpr uint64_t kObjectSteps = 16;
constexpr uint64_t kBytesPerStep = 8;
// Script calls nest C++ calls; past this much stack since the outermost call the run stops.
constexpr uintptr_t kMaxStackBytes = 4u << 20;

// One running call. regs and cells point at arrays in runClosure's C++ frame, so nothing that
// outlives the call may keep them; closures take CellRefs instead.
struct Frame {
    State& S;
    Value* regs;
    CellRef* cells;
    const Closure& cl;
    // The arguments beyond the named parameters, a slice of the caller's arguments, which
    // therefore must last as long as the call.
    Args varargs;
    Values ret;
};

// The error carries its message twice: as C++ text and as a script value.
[[noreturn]] void raise(State& S, const std::string& msg) {
    throw ScriptError(msg, S.str(msg));
}

// Steps may reach maxSteps exactly; one more raises. The count is not wound back, so if the error
// is caught inside the same outermost call, the next charge raises again.
void charge(State& S, uint64_t steps) {
    State::EvalBudget& b = S.evalBudget;
    b.steps += steps;
    if (b.steps > b.maxSteps) raise(S, "script ran too long");
}

// "global 'x'", "field 'y'": how Lua's messages name the value an expression gave.
std::string describe(const Expr* e) {
    // Callers without an expression at hand, such as callValue and the generic for, pass null and
    // get the unnamed form of the message.
    if (!e) return {};
    switch (e->kind) {
        case EK::Global:
            return "global '" + std::string(static_cast<const VarExpr*>(e)->name->view()) + "'";
        case EK::Local:
        case EK::Cell:
            return "local '" + std::string(static_cast<const VarExpr*>(e)->name->view()) + "'";
        case EK::Upval:
            return "upvalue '" + std::string(static_cast<const VarExpr*>(e)->name->view()) + "'";
        case EK::Index:
            // Only a constant text key gives a name; for t[i] there is none to show.
            if (String* f = static_cast<const IndexExpr*>(e)->field)
                return "field '" + std::string(f->view()) + "'";
            return {};
        case EK::Method:
            return "method '" + std::string(static_cast<const MethodExpr*>(e)->name->view()) + "'";
        default:
            return {};
    }
}

// With a name: "attempt to call global 'f' (a nil value)". Without one: "attempt to call a nil
// value".
[[noreturn]] void typeError(State& S, const char* op, const Expr* e, Value v) {
    std::string d = describe(e);
    std::string t = v.typeName();
    if (d.empty()) raise(S, std::string("attempt to ") + op + " a " + t + " value");
    raise(S, std::string("attempt to ") + op + " " + d + " (a " + t + " value)");
}

[[noreturn]] void compareError(State& S, Value a, Value b) {
    std::string ta = a.typeName(), tb = b.typeName();
    if (ta == tb) raise(S, "attempt to compare two " + ta + " values");
    raise(S, "attempt to compare " + ta + " with " + tb);
}

// Numbers pass through and texts count when textToNumber accepts them; false for anything else.
// Arithmetic, negation and the numeric for share this rule, while comparisons do not convert.
bool toNumber(Value v, double& out) {
    if (v.isNumber()) {
        out = v.number();
        return true;
    }
    return v.isString() && textToNumber(v.str(), out);
}

// Expects one of the six arithmetic kinds: Pow has no case of its own and is what the default
// handles.
double arith(EK op, double a, double b) {
    switch (op) {
        case EK::Add:
            return a + b;
        case EK::Sub:
            return a - b;
        case EK::Mul:
            return a * b;
        case EK::Div:
            return a / b;
        case EK::Mod:
            // For -5 % 3, floor(-1.67) is -2 and -5 - (-2 * 3) gives 1; for 5 % -3 the result is 5
            // - (-2 * -3) = -1.
            return a - std::floor(a / b) * b;  // Lua 5.1: floored, the sign of the divisor
        default:
            return std::pow(a, b);
    }
}

// Nil when the value is not a table, has no metatable or its metatable has no __call. The result
// may still be something other than a function, so callers check.
Value callHandler(State& S, Value t) {
    Table* meta = t.table() ? t.table()->meta() : nullptr;
    return meta ? meta->rawget(S.intern("__call")) : Value();
}

// Calls a function directly, or a table through its __call with the table itself put before the
// arguments. The handler must be a real function: a table that is itself callable is not followed
// further. `what` only serves to name the value in the error.
Values callWith(State& S, Value fn, Args args, const Expr* what) {
    if (Function* f = fn.function()) return f->call(args);
    Value h = callHandler(S, fn);
    if (Function* hf = h.function()) {
        Values withSelf;
        withSelf.push(fn);
        for (const Value& v : args)
            withSelf.push(v);
        return hf->call(withSelf);
    }
    typeError(S, "call", what, fn);
}

// A non-null field is a constant text key and takes the lookup by name; key is then ignored. Any
// object that is neither a table nor a text raises, named after objExpr.
Value indexWith(State& S, Value obj, Value key, String* field, const Expr* objExpr) {
    Table* t = obj.table();
    if (!t && obj.isString()) {
        // Texts take their methods from the string library, as in Lua.
        t = S.globals()->rawget(S.intern("string")).table();
        // Without a global string table, indexing a text gives nil instead of raising.
        if (!t) return Value();
    } else if (!t) {
        typeError(S, "index", objExpr, obj);
    }
    if (field) return t->get(field);
    if (key.isNumber() && std::isnan(key.number())) return Value();  // no entry has that key
    return t->index(key);
}

// Declared ahead because the two need each other: Interp::closure makes functions that call it,
// and it runs their bodies through Interp.
Values runClosure(State& S, const Closure& cl, Args args);

// Holds no data; everything a run changes is in the Frame or the State. eval yields exactly one
// value, so places where an expression may give several go through evalMulti or evalList.
class Interp {
  public:
    static Value eval(const Expr* e, Frame& f) {
        State& S = f.S;
        switch (e->kind) {
            case EK::Nil:
                return Value();
            case EK::True:
                return Value(true);
            case EK::False:
                return Value(false);
            case EK::Const:
                return static_cast<const ConstExpr*>(e)->value;
            case EK::Vararg:
                // In a place for one value, `...` gives its first value, or nil when there is
                // none.
                return f.varargs.empty() ? Value() : f.varargs[0];
            case EK::Local:
                return f.regs[static_cast<const VarExpr*>(e)->index];
            case EK::Cell:
                return f.cells[static_cast<const VarExpr*>(e)->index]->v;
            case EK::Upval:
                return f.cl.upvals[static_cast<const VarExpr*>(e)->index]->v;
            case EK::Global:
                return S.globals()->rawget(static_cast<const VarExpr*>(e)->name);
            case EK::Index: {
                auto* x = static_cast<const IndexExpr*>(e);
                Value obj = eval(x->obj, f);
                // A constant field needs no evaluation; otherwise the object is evaluated before
                // the key, so side effects happen from left to right.
                Value key = x->field ? Value(x->field) : eval(x->key, f);
                return indexWith(S, obj, key, x->field, x->obj);
            }
            case EK::Call:
            case EK::Method:
                return firstResult(e, f);
            case EK::Function:
                return closure(static_cast<const FunctionExpr*>(e)->proto, f);
            case EK::Add:
            case EK::Sub:
            case EK::Mul:
            case EK::Div:
            case EK::Mod:
            case EK::Pow: {
                auto* x = static_cast<const BinExpr*>(e);
                Value a = eval(x->lhs, f);
                Value b = eval(x->rhs, f);
                if (a.isNumber() && b.isNumber())
                    return Value(arith(e->kind, a.number(), b.number()));
                return coercedArith(x, a, b, S);
            }
            case EK::Eq:
            case EK::Ne: {
                auto* x = static_cast<const BinExpr*>(e);
                Value a = eval(x->lhs, f);
                Value b = eval(x->rhs, f);
                // One test serves both kinds: for ~= the right side is false, so unequal values
                // give false == false, which is true.
                return Value((a == b) == (e->kind == EK::Eq));
            }
            case EK::Lt:
            case EK::Le:
            case EK::Gt:
            case EK::Ge: {
                auto* x = static_cast<const BinExpr*>(e);
                Value a = eval(x->lhs, f);
                Value b = eval(x->rhs, f);
                // a > b is b < a, as Lua turns it (and names the operands in that order).
                if (e->kind == EK::Gt || e->kind == EK::Ge) std::swap(a, b);
                bool orEqual = e->kind == EK::Le || e->kind == EK::Ge;
                if (a.isNumber() && b.isNumber())
                    return Value(orEqual ? a.number() <= b.number() : a.number() < b.number());
                if (a.isString() && b.isString())
                    return Value(orEqual ? a.str() <= b.str() : a.str() < b.str());
                // Reached for mixed types as well: 1 < "2" raises here, although 1 + "2" would
                // convert the text.
                compareError(S, a, b);
            }
            case EK::And: {
                auto* x = static_cast<const BinExpr*>(e);
                Value a = eval(x->lhs, f);
                // Gives an operand, not a boolean, and leaves the right side unevaluated when the
                // left one decides: nil and f() is nil and never calls f.
                return a.truthy() ? eval(x->rhs, f) : a;
            }
            case EK::Or: {
                auto* x = static_cast<const BinExpr*>(e);
                Value a = eval(x->lhs, f);
                return a.truthy() ? a : eval(x->rhs, f);
            }
            case EK::Not:
                return Value(!eval(static_cast<const UnExpr*>(e)->operand, f).truthy());
            case EK::Neg: {
                auto* x = static_cast<const UnExpr*>(e);
                Value a = eval(x->operand, f);
                double n;
                if (!toNumber(a, n)) typeError(S, "perform arithmetic on", x->operand, a);
                return Value(-n);
            }
            case EK::Len: {
                auto* x = static_cast<const UnExpr*>(e);
                Value a = eval(x->operand, f);
                if (a.isString()) return Value(static_cast<double>(a.str().size()));
                if (Table* t = a.table()) return Value(static_cast<double>(t->length()));
                typeError(S, "get length of", x->operand, a);
            }
            case EK::Concat:
                return concat(static_cast<const ConcatExpr*>(e), f);
            case EK::Paren:
                // Parentheses cut a call or `...` to one value: evalMulti treats Paren as a plain
                // expression, so (f()) yields only f's first result.
                return eval(static_cast<const UnExpr*>(e)->operand, f);
            case EK::Table:
                return table(static_cast<const TableExpr*>(e), f);
        }
        return Value();
    }

    // The deep recursion of nested calls goes through eval and exec: what needs big locals
    // stays out of line so their frames stay small.
    [[gnu::noinline]] static Value firstResult(const Expr* e, Frame& f) {
        return (e->kind == EK::Call ? call(static_cast<const CallExpr*>(e), f)
                                    : method(static_cast<const MethodExpr*>(e), f))
            .first();
    }

    // The slower path, taken when an operand is not a number: "10" + 1 gives 11. The left operand
    // is checked first, so it is the one named when both are unfit.
    [[gnu::noinline]] static Value coercedArith(const BinExpr* x, Value a, Value b, State& S) {
        double na, nb;
        if (!toNumber(a, na)) typeError(S, "perform arithmetic on", x->lhs, a);
        if (!toNumber(b, nb)) typeError(S, "perform arithmetic on", x->rhs, b);
        return Value(arith(x->kind, na, nb));
    }

    // All the values of an expression: every result of a call or of `...`, one value otherwise.
    static void evalMulti(const Expr* e, Frame& f, Values& out) {
        switch (e->kind) {
            case EK::Call:
            case EK::Method: {
                Values r = e->kind == EK::Call ? call(static_cast<const CallExpr*>(e), f)
                                               : method(static_cast<const MethodExpr*>(e), f);
                // Nothing collected yet, so the results can be taken over whole instead of copied
                // one by one.
                if (out.empty()) {
                    out = std::move(r);
                } else {
                    for (const Value& v : r)
                        out.push(v);
                }
                return;
            }
            case EK::Vararg:
                for (const Value& v : f.varargs)
                    out.push(v);
                return;
            default:
                out.push(eval(e, f));
        }
    }

    // Only the last expression spreads. With f and g each returning 1, 2, the list f(), g() gives
    // 1, 1, 2.
    static void evalList(const std::vector<Expr*>& es, Frame& f, Values& out) {
        if (es.empty()) return;
        for (size_t i = 0; i + 1 < es.size(); ++i)
            out.push(eval(es[i], f));
        evalMulti(es.back(), f, out);
    }

    static Values call(const CallExpr* c, Frame& f) {
        // The function is evaluated before its arguments, but whether it can be called is tested
        // only after them.
        Value fn = eval(c->fn, f);
        Values args;
        evalList(c->args, f, args);
        return callWith(f.S, fn, args, c->fn);
    }

    static Values method(const MethodExpr* m, Frame& f) {
        // The object is evaluated once and serves both for the lookup and as the first argument;
        // writing a:b() as a.b(a) would evaluate a twice.
        Value obj = eval(m->obj, f);
        Value fn = indexWith(f.S, obj, Value(m->name), m->name, m->obj);
        Values args;
        args.push(obj);
        evalList(m->args, f, args);
        return callWith(f.S, fn, args, m);
    }

    // Joins all the parts into one buffer, so a .. b .. c makes a single text and no intermediate
    // ones that would be kept and charged. Numbers are converted, other types raise.
    [[gnu::noinline]] static Value concat(const ConcatExpr* c, Frame& f) {
        State& S = f.S;
        std::string out;
        for (const Expr* part : c->parts) {
            Value v = eval(part, f);
            if (v.isString())
                out += v.str();
            else if (v.isNumber())
                out += State::numberToString(v.number());
            else
                typeError(S, "concatenate", part, v);
        }
        return builtText(S, out);
    }

    [[gnu::noinline]] static Value table(const TableExpr* t, Frame& f) {
        State& S = f.S;
        charge(S, kObjectSteps);
        Table* tab = S.newTable();
        // In {10, [1] = 20} the keyed field writes t[1] = 20 first and the list item then
        // overwrites it, leaving 10.
        Values items;  // list items go in after the keyed fields, as Lua stores them
        size_t n = t->fields.size();
        for (size_t i = 0; i < n; ++i) {
            const TableExpr::Field& fld = t->fields[i];
            if (fld.key) {
                Value k = eval(fld.key, f);
                Value v = eval(fld.value, f);
                checkKey(S, k);
                tab->rawset(k, v);
            } else if (i + 1 == n && t->multiLast) {
                evalMulti(fld.value, f, items);
            } else {
                items.push(eval(fld.value, f));
            }
        }
        for (size_t i = 0; i < items.size(); ++i)
            tab->rawseti(static_cast<int64_t>(i + 1), items[i]);
        return Value(tab);
    }

    // Guards table constructors and assignments with computed keys. Reading with a NaN key is
    // allowed and gives nil, as indexWith does.
    static void checkKey(State& S, Value k) {
        if (k.isNil()) raise(S, "table index is nil");
        if (k.isNumber() && std::isnan(k.number())) raise(S, "table index is NaN");
    }

    // Makes a function value from a nested Proto; f is the frame of the enclosing function, whose
    // cells and upvalues it draws on.
    [[gnu::noinline]] static Value closure(const Proto* p, Frame& f) {
        State& S = f.S;
        charge(S, kObjectSteps);
        auto cl = std::make_shared<Closure>();
        // The new closure shares ownership of the tree, so its Proto pointer stays valid after the
        // enclosing function is gone.
        cl->chunk = f.cl.chunk;
        cl->proto = p;
        cl->upvals.reserve(p->upvalues.size());
        for (const Upvalue& u : p->upvalues) {
            if (u.parentLocal) {
                CellRef& c = f.cells[u.parentLocal->index];
                // A slot whose declaration has not run yet gets a nil cell, since reads and writes
                // of an upvalue go through its cell without a null test.
                if (!c) c = CellRef(new Cell());
                cl->upvals.push_back(c);
            } else {
                // Passes on the enclosing function's own cell, so a variable used two levels down
                // is the same cell at every level.
                cl->upvals.push_back(f.cl.upvals[u.parentIndex]);
            }
        }
        return Value(
            S.newFunction(p->name, [cl](State& S, Args a) { return runClosure(S, *cl, a); }));
    }

    // ---- statements ----

    static void define(const Var* v, Value x, Frame& f) {
        if (v->captured)
            f.cells[v->index] = CellRef(new Cell{x, 0});  // a fresh cell per declaration
        else
            f.regs[v->index] = x;
    }

    // Assigns to an existing variable or table entry. Unlike define it writes into the present
    // cell, so every closure sharing it sees the change. obj and key are used only for Index
    // targets, whose parts the caller has evaluated already.
    static void store(const Expr* target, Value obj, Value key, Value v, Frame& f) {
        switch (target->kind) {
            case EK::Local:
                f.regs[static_cast<const VarExpr*>(target)->index] = v;
                return;
            case EK::Cell:
                f.cells[static_cast<const VarExpr*>(target)->index]->v = v;
                return;
            case EK::Upval:
                f.cl.upvals[static_cast<const VarExpr*>(target)->index]->v = v;
                return;
            case EK::Global:
                f.S.globals()->rawset(Value(static_cast<const VarExpr*>(target)->name), v);
                return;
            default: {
                auto* x = static_cast<const IndexExpr*>(target);
                Table* t = obj.table();
                if (!t) typeError(f.S, "index", x->obj, obj);
                if (x->field) return t->set(x->field, v);
                checkKey(f.S, key);
                t->setIndex(key, v);
            }
        }
    }

    [[gnu::noinline]] static void defineAll(const LocalStmt* x, Frame& f) {
        Values vals;
        evalList(x->exprs, f, vals);
        for (size_t i = 0; i < x->vars.size(); ++i)
            define(x->vars[i], vals[i], f);
    }

    // Runs statements until one ends with Break or Return and passes that on. Locals are not
    // cleared at the end, as their slots belong to the frame.
    static Flow block(const Block& b, Frame& f) {
        for (const Stmt* s : b) {
            Flow fl;
            try {
                fl = exec(s, f);
            } catch (ScriptError& e) {
                // Called once for each statement the error leaves, innermost first, including the
                // calling statements in outer closures. The bare throw then passes on the same
                // error object.
                e.passedThrough(f.cl.chunk.get(), s->line);
                throw;
            }
            if (fl != Flow::Normal) return fl;
        }
        return Flow::Normal;
    }

    static Flow exec(const Stmt* s, Frame& f) {
        State& S = f.S;
        charge(S, 1);
        switch (s->kind) {
            case SK::Local: {
                auto* x = static_cast<const LocalStmt*>(s);
                // The common `local x = e` skips building a Values. eval yields one value, as the
                // general path would keep, and it runs before define, so e can't see the new
                // variable.
                if (x->vars.size() == 1 && x->exprs.size() == 1)
                    define(x->vars[0], eval(x->exprs[0], f), f);
                else
                    defineAll(x, f);
                return Flow::Normal;
            }
            case SK::LocalFunction: {
                auto* x = static_cast<const LocalFunctionStmt*>(s);
                define(x->var, Value(), f);  // the cell exists before the closure captures it
                // The function is then stored into the cell it captured. A second define would
                // replace that cell and leave the function seeing nil under its own name, which
                // would break recursion.
                Value fn = eval(x->fn, f);
                if (x->var->captured)
                    f.cells[x->var->index]->v = fn;
                else
                    f.regs[x->var->index] = fn;
                return Flow::Normal;
            }
            case SK::Assign:
                assign(static_cast<const AssignStmt*>(s), f);
                return Flow::Normal;
            case SK::Call:
                firstResult(static_cast<const CallStmt*>(s)->call, f);
                return Flow::Normal;
            case SK::Do:
                return block(static_cast<const DoStmt*>(s)->body, f);
            case SK::While: {
                auto* x = static_cast<const WhileStmt*>(s);
                while (eval(x->cond, f).truthy()) {
                    // Charged on top of the body's statements, so a loop with an empty body still
                    // uses up the budget and ends.
                    charge(S, 1);
                    Flow fl = block(x->body, f);
                    if (fl == Flow::Break) break;
                    if (fl == Flow::Return) return fl;
                }
                return Flow::Normal;
            }
            case SK::Repeat: {
                auto* x = static_cast<const RepeatStmt*>(s);
                for (;;) {
                    charge(S, 1);
                    Flow fl = block(x->body, f);
                    if (fl == Flow::Break) break;
                    if (fl == Flow::Return) return fl;
                    // The condition can read the body's locals because their registers and cells
                    // still hold the values of this round.
                    if (eval(x->cond, f).truthy()) break;
                }
                return Flow::Normal;
            }
            case SK::If: {
                auto* x = static_cast<const IfStmt*>(s);
                for (size_t i = 0; i < x->conds.size(); ++i) {
                    if (eval(x->conds[i], f).truthy()) return block(x->blocks[i], f);
                }
                return block(x->elseBlock, f);
            }
            case SK::NumFor:
                return numericFor(static_cast<const NumForStmt*>(s), f);
            case SK::GenFor:
                return genericFor(static_cast<const GenForStmt*>(s), f);
            case SK::Return:
                f.ret.clear();
                // A returned call runs while this frame is still active, so tail calls too count
                // toward kMaxCalls.
                evalList(static_cast<const ReturnStmt*>(s)->exprs, f, f.ret);
                return Flow::Return;
            case SK::Break:
                return Flow::Break;
        }
        return Flow::Normal;
    }

    [[gnu::noinline]] static void assign(const AssignStmt* s, Frame& f) {
        if (s->targets.size() == 1 && s->exprs.size() == 1) {
            const Expr* t = s->targets[0];
            Value obj, key;
            // The table and key are evaluated before the right side, the same order as in the
            // general path below.
            if (t->kind == EK::Index) {
                auto* x = static_cast<const IndexExpr*>(t);
                obj = eval(x->obj, f);
                key = x->field ? Value(x->field) : eval(x->key, f);
            }
            store(t, obj, key, eval(s->exprs[0], f), f);
            return;
        }
        // Every table and key first, then every value, then the stores.
        size_t n = s->targets.size();
        // Up to eight targets need no heap. Entries of plain variables stay unset, and store does
        // not look at them.
        Slots<Value, 8> objs(n), keys(n);
        for (size_t i = 0; i < n; ++i) {
            if (s->targets[i]->kind == EK::Index) {
                auto* x = static_cast<const IndexExpr*>(s->targets[i]);
                objs.data[i] = eval(x->obj, f);
                keys.data[i] = x->field ? Value(x->field) : eval(x->key, f);
            }
        }
        // Evaluating all before storing makes a, b = b, a a swap. With i = 3, the line i, t[i] = i
        // + 1, 20 sets i to 4 and t[3] to 20, because the key was read first.
        Values vals;
        evalList(s->exprs, f, vals);
        for (size_t i = 0; i < n; ++i)
            store(s->targets[i], objs.data[i], keys.data[i], vals[i], f);
    }

    static double forNumber(State& S, Value v, const char* what) {
        double n;
        if (!toNumber(v, n)) raise(S, std::string("'for' ") + what + " must be a number");
        return n;
    }

    // Bounds and step are evaluated once, and texts that read as numbers are accepted. `for i =
    // 10, 1, -4` runs with 10, 6 and 2, then stops as -2 is below 1.
    [[gnu::noinline]] static Flow numericFor(const NumForStmt* s, Frame& f) {
        State& S = f.S;
        double i = forNumber(S, eval(s->start, f), "initial value");
        double limit = forNumber(S, eval(s->limit, f), "limit");
        double step = s->step ? forNumber(S, eval(s->step, f), "step") : 1;
        // Lua 5.1 would spin for ever; a zero step is a mistake in the data.
        if (step == 0) raise(S, "'for' step is zero");
        for (; step > 0 ? i <= limit : i >= limit; i += step) {
            charge(S, 1);
            // The script's variable is a copy of the counter, so assigning to it in the body does
            // not change the number of rounds.
            define(s->var, Value(i), f);
            Flow fl = block(s->body, f);
            if (fl == Flow::Break) break;
            if (fl == Flow::Return) return fl;
        }
        return Flow::Normal;
    }

    [[gnu::noinline]] static Flow genericFor(const GenForStmt* s, Frame& f) {
        State& S = f.S;
        Values init;
        evalList(s->exprs, f, init);
        // The iterator function, its fixed state and the control value; each round calls fn(state,
        // control).
        Value fn = init[0], state = init[1], control = init[2];
        for (;;) {
            charge(S, 1);
            Value args[2] = {state, control};
            Values r = callWith(S, fn, Args(args, 2), nullptr);
            Value first = r.first();
            if (first.isNil()) break;
            // Kept apart from the script's variables, so the next call gets the iterator's own
            // first result even if the body assigned to the loop variable.
            control = first;
            for (size_t i = 0; i < s->vars.size(); ++i)
                define(s->vars[i], r[i], f);
            Flow fl = block(s->body, f);
            if (fl == Flow::Break) break;
            if (fl == Flow::Return) return fl;
        }
        return Flow::Normal;
    }
};

// Enters a closure: checks the limits, fills the frame and runs the body. Script functions called
// from script, or from C++ that a script called, come back through here and nest.
Values runClosure(State& S, const Closure& cl, Args args) {
    State::EvalBudget& b = S.evalBudget;
    auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    // An outermost call starts a fresh budget and marks its stack position; nested calls keep
    // spending the same one.
    if (b.depth == 0) {
        b.steps = 0;
        b.stackBase = here;
    } else if (b.depth >= kMaxCalls ||
               (b.stackBase > here && b.stackBase - here > kMaxStackBytes)) {
        raise(S, "stack overflow");
    }
    // Restores the depth when an error unwinds too. Were it left raised, no later call would count
    // as outermost and the steps would never start again from zero.
    struct Depth {
        State::EvalBudget& b;
        explicit Depth(State::EvalBudget& budget) : b(budget) { ++b.depth; }
        ~Depth() { --b.depth; }
    } depth(b);
    charge(S, 1);

    const Proto& p = *cl.proto;
    // Both arrays are declared before the frame, which only points at them, and so outlast it.
    Slots<Value, 12> regs(static_cast<size_t>(p.registers));
    Slots<CellRef, 4> cells(static_cast<size_t>(p.cells));
    Frame f{S, regs.data, cells.data, cl, {}, {}};
    size_t np = p.params.size();
    // Parameters are declared like locals, so a captured one gets its cell here. Missing arguments
    // become nil and surplus ones are dropped unless the function takes `...`.
    for (size_t i = 0; i < np; ++i)
        Interp::define(p.params[i], i < args.size() ? args[i] : Value(), f);
    // For function(a, ...) called with 1, 2, 3, np is 1 and varargs holds 2, 3.
    if (p.vararg && args.size() > np) f.varargs = args.subspan(np);
    if (Interp::block(p.body, f) == Flow::Return) return std::move(f.ret);
    return {};
}

}  // namespace

// Gives the function for a source text, or null when it does not parse. Results are cached by the
// whole text, so compiling the same text again returns the same Function.
Function* compileChunk(State& S, std::string_view source, std::string* error) {
    auto it = S.chunkCache.find(source);
    // A cached failure is a null entry without its message. It is good enough for a caller that
    // passes no error, while one that wants the message has the text parsed again.
    if (it != S.chunkCache.end() && (it->second || !error)) return it->second;
    Function* fn = nullptr;
    try {
        auto cl = std::make_shared<Closure>();
        cl->chunk = parseChunk(S, source);
        cl->proto = cl->chunk->main;
        fn = S.newFunction("chunk", [cl](State& S, Args a) { return runClosure(S, *cl, a); });
    } catch (const SyntaxError& e) {
        if (error) *error = "[chunk]:" + std::to_string(e.line) + ": " + e.message;
    }
    // Replaces an entry if there is one, as when a failed text was parsed again for its message.
    // Errors other than SyntaxError leave before this and cache nothing.
    S.chunkCache.insert_or_assign(std::string(source), fn);
    return fn;
}

// Outside a running closure nothing is charged: the count would be reset at the next outermost
// call anyway, and raising would have no script to stop.
void chargeSteps(State& S, uint64_t steps) {
    if (S.evalBudget.depth > 0) charge(S, steps);
}

void checkTextSize(State& S, size_t bytes) {
    if (bytes > kMaxTextBytes) raise(S, "resulting string too large");
}

// Makes a text value at a cost that grows with its length: 80 bytes cost 10 steps, and fewer than
// 8 cost none by the integer division. The size is checked before the state stores anything.
Value builtText(State& S, std::string_view text) {
    checkTextSize(S, text.size());
    chargeSteps(S, text.size() / kBytesPerStep);
    return S.str(text);
}

Values callValue(State& S, Value f, Args args) {
    return callWith(S, f, args, nullptr);
}

// Matches what callWith accepts, so a value that passes here will not raise the "attempt to call"
// error for itself.
bool isCallable(State& S, Value v) {
    return v.isFunction() || callHandler(S, v).isFunction();
}

}  // namespace vm
