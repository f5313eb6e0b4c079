/*
 * Turns source text into a syntax tree in one pass of recursive descent, resolving names to
 * locals, upvalues or globals as it reads. parseChunk runs mainChunk, which goes through
 * statements into expressions; nested functions come back through functionBody. Each function
 * being read has a FuncState on the C++ stack, linked to its parent, and fs_ points at the
 * innermost. Whether a local needs a register or a cell is known once its function has been read
 * to the end, so close() numbers the variables and patches their uses last. Errors leave as
 * exceptions through the lexer.
 */
#include "vm/Parser.h"

#include <algorithm>

namespace vm {

namespace {

using namespace ast;

// Lives in the C++ frame that reads the function, so `parent` stays valid while an inner function
// is read. `active` shrinks when a block ends; `vars` and `refs` keep growing until close() uses
// them.
struct FuncState {
    Proto* proto = nullptr;
    FuncState* parent = nullptr;
    std::vector<Var*> active;    // visible locals, innermost last
    std::vector<Var*> vars;      // every local of the function
    std::vector<VarExpr*> refs;  // uses of its locals, fixed up when it is complete
    // Loops open around the current position. An inner function starts at 0, so a `break` inside a
    // closure cannot leave a loop outside it.
    int loops = 0;
};

struct BinaryOp {
    EK kind = EK::Nil;  // Nil: the token is no binary operator
    int left = 0;
    int right = 0;  // right < left makes the operator right-associative
};

// Lies between '^' and the other operators: `-x * y` is `(-x) * y` since 7 is not above 8, while
// `-x ^ y` is `-(x ^ y)` since 10 is.
constexpr int kUnaryPriority = 8;
constexpr size_t kMaxLocals = 200;  // visible locals of one function, and its upvalues

// Lua 5.1's operator priorities.
BinaryOp binaryOp(Tok t) {
    switch (t) {
        case Tok::Plus:
            return {EK::Add, 6, 6};
        case Tok::Minus:
            return {EK::Sub, 6, 6};
        case Tok::Star:
            return {EK::Mul, 7, 7};
        case Tok::Slash:
            return {EK::Div, 7, 7};
        case Tok::Percent:
            return {EK::Mod, 7, 7};
        case Tok::Caret:
            return {EK::Pow, 10, 9};
        case Tok::Concat:
            return {EK::Concat, 5, 4};
        case Tok::Eq:
            return {EK::Eq, 3, 3};
        case Tok::Ne:
            return {EK::Ne, 3, 3};
        case Tok::Lt:
            return {EK::Lt, 3, 3};
        case Tok::Le:
            return {EK::Le, 3, 3};
        case Tok::Gt:
            return {EK::Gt, 3, 3};
        case Tok::Ge:
            return {EK::Ge, 3, 3};
        case Tok::And:
            return {EK::And, 2, 2};
        case Tok::Or:
            return {EK::Or, 1, 1};
        default:
            return {};
    }
}

// Calls and `...` can give several values. A parenthesised call has kind Paren, so the one in
// `{(f())}` does not count.
bool isMulti(const Expr* e) {
    return e->kind == EK::Call || e->kind == EK::Method || e->kind == EK::Vararg;
}

// Reads one text once. A raised error unwinds past leave() and the resetting of fs_, so an
// instance cannot go on after one.
class Parser {
  public:
    Parser(State& S, std::string_view source, Chunk& chunk) : S_(S), lex_(source), ch_(chunk) {}

    Proto* mainChunk() {
        FuncState fs;
        fs.proto = ch_.make<Proto>();
        fs.proto->name = "chunk";
        fs.proto->vararg = true;
        fs.proto->line = 1;
        fs_ = &fs;
        statements(fs.proto->body);
        // statements() also stops at a stray `end`, `else`, `elseif` or `until` and after a
        // `return`; whatever is left then is refused here.
        if (!lex_.check(Tok::Eof)) lex_.failNear("'<eof>' expected");
        close(fs);
        fs_ = nullptr;
        return fs.proto;
    }

  private:
    // ---- helpers ----

    void enter() {
        // Bounds the C++ recursion: statements, subexpressions, constructors and function bodies
        // each take a level. A table that is an item of another costs two, one in subexpr and one
        // in constructor, so `local t = {{...}}` may go 99 deep (1 + 2 * 99 = 199) and the
        // hundredth table reaches 201.
        if (++depth_ > kMaxSyntaxDepth) lex_.fail("chunk has too many syntax levels");
    }
    void leave() { --depth_; }

    // Sets the height of `e` from its children, skipping null ones. This is a second limit beside
    // depth_: a chain such as `a + b + c` or `a.b.c` is built in a loop without deeper recursion,
    // yet each link adds a level that a recursive walk of the tree must descend.
    template <class T>
    T* height(T* e, std::initializer_list<const Expr*> children) {
        int h = 0;
        for (const Expr* c : children) {
            if (c) h = std::max(h, c->height);
        }
        return grow(e, h);
    }
    // A child height of 3 gives at least 4. A greater height already in `e` is kept, which
    // binary() relies on when it adds a part to an existing concatenation.
    template <class T>
    T* grow(T* e, int childHeight) {
        e->height = std::max(e->height, childHeight + 1);
        if (e->height > kMaxSyntaxDepth) lex_.fail("chunk has too many syntax levels");
        return e;
    }
    static int maxHeight(const std::vector<Expr*>& es) {
        int h = 0;
        for (const Expr* e : es)
            h = std::max(h, e->height);
        return h;
    }

    void expect(Tok t) {
        if (!lex_.accept(t)) lex_.failNear(std::string("'") + tokenText(t) + "' expected");
    }
    // `what` closes `who`, opened at `line`.
    void expectMatch(Tok what, Tok who, int line) {
        if (lex_.accept(what)) return;
        if (line == lex_.current().line) expect(what);
        lex_.failNear(std::string("'") + tokenText(what) + "' expected (to close '" +
                      tokenText(who) + "' at line " + std::to_string(line) + ")");
    }
    // Interning makes equal names the same String, so the scope searches can compare pointers.
    String* name() {
        if (!lex_.check(Tok::Name)) lex_.failNear("'<name>' expected");
        String* s = S_.intern(lex_.current().name);
        lex_.advance();
        return s;
    }
    bool blockFollows() const {
        switch (lex_.current().type) {
            case Tok::Else:
            case Tok::Elseif:
            case Tok::End:
            case Tok::Until:
            case Tok::Eof:
                return true;
            default:
                return false;
        }
    }

    // ---- scopes ----

    Var* declare(String* n) {
        // Gives the variable a place in the function but not yet in scope; activate() makes it
        // visible. Keeping the two apart lets initial values be read in between.
        Var* v = ch_.newVar(n);
        fs_->vars.push_back(v);
        return v;
    }
    void activate(Var* v) {
        // As in Lua; it also keeps the resolution of names linear in the text.
        if (fs_->active.size() >= kMaxLocals)
            lex_.fail("too many local variables (limit is " + std::to_string(kMaxLocals) + ")");
        fs_->active.push_back(v);
    }

    // Registers for plain locals, cells for captured ones; then the uses learn their slots.
    static void close(FuncState& fs) {
        // Has to wait for the complete body, since a closure near the end may still capture an
        // early local. With locals a, b, c and b captured, a and c take consecutive registers and
        // b takes a cell. A slot belongs to one variable for the whole function; sibling blocks do
        // not share them.
        for (Var* v : fs.vars)
            v->index = v->captured ? fs.proto->cells++ : fs.proto->registers++;
        // A use read before the capture was made as Local: in `local x = 1; print(x); function f()
        // return x end` the first use must still become Cell.
        for (VarExpr* r : fs.refs) {
            r->kind = r->var->captured ? EK::Cell : EK::Local;
            r->index = r->var->index;
        }
    }

    // Finds `n` outside `fs` and returns its index in the upvalue list of `fs`, or -1 when no
    // enclosing function has it and it is a global.
    int upvalueIndex(FuncState* fs, String* n) {
        if (!fs->parent) return -1;
        auto& ups = fs->proto->upvalues;
        // The name is enough to identify an entry: the enclosing functions are paused while this
        // one is read, so their visible locals cannot change and `n` keeps meaning the same
        // variable.
        for (size_t i = 0; i < ups.size(); ++i) {
            if (ups[i].name == n) return static_cast<int>(i);
        }
        if (ups.size() >= kMaxLocals)
            lex_.fail("too many upvalues (limit is " + std::to_string(kMaxLocals) + ")");
        FuncState* p = fs->parent;
        for (auto it = p->active.rbegin(); it != p->active.rend(); ++it) {
            if ((*it)->name == n) {
                (*it)->captured = true;
                ups.push_back({n, *it, -1});
                return static_cast<int>(ups.size() - 1);
            }
        }
        // Not a local of the parent, so the parent must hold it as an upvalue too. If A declares
        // x, B is inside A and C inside B, a use in C first gives B an entry for A's x, then C an
        // entry with B's index.
        int outer = upvalueIndex(p, n);
        if (outer < 0) return -1;
        ups.push_back({n, nullptr, outer});
        return static_cast<int>(ups.size() - 1);
    }

    // Looks in the function's own locals, then in the enclosing functions; an unknown name is a
    // global, not an error. A Local use goes into `refs` because close() settles its kind and
    // index, while an Upval index is final at once.
    Expr* variable(String* n, int line) {
        for (auto it = fs_->active.rbegin(); it != fs_->active.rend(); ++it) {
            if ((*it)->name == n) {
                auto* e = ch_.make<VarExpr>(EK::Local, line, n);
                e->var = *it;
                fs_->refs.push_back(e);
                return e;
            }
        }
        int up = upvalueIndex(fs_, n);
        if (up >= 0) {
            auto* e = ch_.make<VarExpr>(EK::Upval, line, n);
            e->index = up;
            return e;
        }
        return ch_.make<VarExpr>(EK::Global, line, n);
    }

    // ---- statements ----

    void statements(Block& out) {
        while (!blockFollows()) {
            if (lex_.check(Tok::Return)) {
                out.push_back(returnStatement());
                return;  // the enclosing construct must end here
            }
            if (Stmt* s = statement()) out.push_back(s);
        }
    }

    // Takes the block's locals out of scope when it ends. They stay in `vars`, so close() still
    // gives them slots.
    void block(Block& out) {
        size_t mark = fs_->active.size();
        statements(out);
        fs_->active.resize(mark);
    }

    Stmt* statement() {
        int line = lex_.current().line;
        enter();
        Stmt* s = nullptr;
        switch (lex_.current().type) {
            case Tok::Semi:
                lex_.advance();
                break;
            case Tok::If:
                s = ifStatement(line);
                break;
            case Tok::While: {
                lex_.advance();
                auto* w = ch_.make<WhileStmt>(line);
                w->cond = expr();
                expect(Tok::Do);
                loopBody(w->body);
                expectMatch(Tok::End, Tok::While, line);
                s = w;
                break;
            }
            case Tok::Do: {
                lex_.advance();
                auto* d = ch_.make<DoStmt>(line);
                block(d->body);
                expectMatch(Tok::End, Tok::Do, line);
                s = d;
                break;
            }
            case Tok::For:
                s = forStatement(line);
                break;
            case Tok::Repeat: {
                lex_.advance();
                auto* r = ch_.make<RepeatStmt>(line);
                // The condition after `until` can use locals of the body, so the scope is cut
                // after it, which rules out loopBody().
                size_t mark = fs_->active.size();
                ++fs_->loops;
                statements(r->body);
                --fs_->loops;
                expectMatch(Tok::Until, Tok::Repeat, line);
                r->cond = expr();
                fs_->active.resize(mark);
                s = r;
                break;
            }
            case Tok::Function:
                s = functionStatement(line);
                break;
            case Tok::Local:
                lex_.advance();
                s = lex_.accept(Tok::Function) ? localFunction(line) : localStatement(line);
                break;
            case Tok::Break:
                lex_.advance();
                if (fs_->loops == 0) lex_.failNear("no loop to break");
                s = ch_.make<BreakStmt>(line);
                break;
            default:
                s = expressionStatement(line);
                break;
        }
        leave();
        return s;
    }

    void loopBody(Block& out) {
        ++fs_->loops;
        block(out);
        --fs_->loops;
    }

    Stmt* returnStatement() {
        auto* r = ch_.make<ReturnStmt>(lex_.current().line);
        lex_.advance();
        // A bare `return` keeps an empty list; without this test exprList() would fail on the
        // block's closing token.
        if (!blockFollows() && !lex_.check(Tok::Semi)) r->exprs = exprList();
        lex_.accept(Tok::Semi);
        return r;
    }

    Stmt* ifStatement(int line) {
        auto* s = ch_.make<IfStmt>(line);
        lex_.advance();
        // conds[i] belongs to blocks[i]. Further branches are read in a loop, so a long `elseif`
        // chain costs no extra syntax levels.
        s->conds.push_back(expr());
        expect(Tok::Then);
        block(s->blocks.emplace_back());
        while (lex_.accept(Tok::Elseif)) {
            s->conds.push_back(expr());
            expect(Tok::Then);
            block(s->blocks.emplace_back());
        }
        if (lex_.accept(Tok::Else)) block(s->elseBlock);
        expectMatch(Tok::End, Tok::If, line);
        return s;
    }

    Stmt* forStatement(int line) {
        lex_.advance();
        String* first = name();
        if (lex_.accept(Tok::Assign)) {
            auto* f = ch_.make<NumForStmt>(line);
            // The bounds are read before the loop variable exists, so `for i = i, 10` starts from
            // the outer i. The `in` form below keeps the same order.
            f->start = expr();
            expect(Tok::Comma);
            f->limit = expr();
            if (lex_.accept(Tok::Comma)) f->step = expr();
            expect(Tok::Do);
            // The loop variable is activated outside loopBody(), whose own mark would leave it in
            // scope, hence this second one.
            size_t mark = fs_->active.size();
            f->var = declare(first);
            activate(f->var);
            loopBody(f->body);
            fs_->active.resize(mark);
            expectMatch(Tok::End, Tok::For, line);
            return f;
        }
        if (!lex_.check(Tok::Comma) && !lex_.check(Tok::In)) lex_.failNear("'=' or 'in' expected");
        auto* f = ch_.make<GenForStmt>(line);
        std::vector<String*> names{first};
        while (lex_.accept(Tok::Comma))
            names.push_back(name());
        expect(Tok::In);
        f->exprs = exprList();
        expect(Tok::Do);
        size_t mark = fs_->active.size();
        for (String* n : names) {
            f->vars.push_back(declare(n));
            activate(f->vars.back());
        }
        loopBody(f->body);
        fs_->active.resize(mark);
        expectMatch(Tok::End, Tok::For, line);
        return f;
    }

    // function a.b.c:m() ... end
    Stmt* functionStatement(int line) {
        lex_.advance();
        int nameLine = lex_.current().line;
        String* first = name();
        std::string fullName(first->view());
        // Resolved like a use, so `function f()` assigns to a visible local f if there is one.
        Expr* target = variable(first, nameLine);
        bool method = false;
        while (lex_.check(Tok::Dot) || lex_.check(Tok::Colon)) {
            method = lex_.check(Tok::Colon);
            lex_.advance();
            String* field = name();
            fullName += (method ? ":" : ".") + std::string(field->view());
            Expr* key = ch_.make<ConstExpr>(Value(field), nameLine);
            // Each step wraps the previous target: `function a.b:m()` assigns to field m of a.b,
            // and its body is named "a.b:m" and gets `self`.
            target = height(ch_.make<IndexExpr>(target, key, field, nameLine), {target});
            if (method) break;
        }
        auto* s = ch_.make<AssignStmt>(line);
        s->targets.push_back(target);
        s->exprs.push_back(functionBody(method, line, fullName));
        return s;
    }

    Stmt* localFunction(int line) {
        String* n = name();
        Var* v = declare(n);
        activate(v);  // the body sees itself
        FunctionExpr* f = functionBody(false, line, std::string(n->view()));
        return ch_.make<LocalFunctionStmt>(v, f, line);
    }

    Stmt* localStatement(int line) {
        auto* s = ch_.make<LocalStmt>(line);
        do {
            s->vars.push_back(declare(name()));
        } while (lex_.accept(Tok::Comma));
        if (lex_.accept(Tok::Assign)) s->exprs = exprList();
        for (Var* v : s->vars)
            activate(v);  // after the values: `local x = x` reads the outer x
        return s;
    }

    // Cell is absent since uses turn into it in close(), after this test. A parenthesised name is
    // refused, being a Paren node.
    static bool assignable(const Expr* e) {
        return e->kind == EK::Local || e->kind == EK::Upval || e->kind == EK::Global ||
               e->kind == EK::Index;
    }

    Stmt* expressionStatement(int line) {
        Expr* e = suffixed();
        if (lex_.check(Tok::Assign) || lex_.check(Tok::Comma)) {
            auto* s = ch_.make<AssignStmt>(line);
            if (!assignable(e)) lex_.failNear("syntax error");
            s->targets.push_back(e);
            while (lex_.accept(Tok::Comma)) {
                Expr* t = suffixed();
                if (!assignable(t)) lex_.failNear("syntax error");
                s->targets.push_back(t);
            }
            expect(Tok::Assign);
            s->exprs = exprList();
            return s;
        }
        if (e->kind != EK::Call && e->kind != EK::Method) lex_.failNear("syntax error");
        return ch_.make<CallStmt>(e, line);
    }

    // ---- expressions ----

    std::vector<Expr*> exprList() {
        std::vector<Expr*> out{expr()};
        while (lex_.accept(Tok::Comma))
            out.push_back(expr());
        return out;
    }

    Expr* expr() { return subexpr(0); }

    // Precedence climbing: reads one operand, then keeps joining operators whose `left` exceeds
    // `limit`. In `a - b - c` the right operand is read with limit 6, the second '-' (6) does not
    // exceed it, and the loop gives `(a - b) - c`. In `a ^ b ^ c` the limit is 9 and the second
    // '^' (10) does, giving `a ^ (b ^ c)`.
    Expr* subexpr(int limit) {
        enter();
        Expr* e;
        Tok t = lex_.current().type;
        if (t == Tok::Not || t == Tok::Minus || t == Tok::Hash) {
            int line = lex_.current().line;
            lex_.advance();
            Expr* x = subexpr(kUnaryPriority);
            e = unary(t, x, line);
        } else {
            e = simple();
        }
        for (BinaryOp op = binaryOp(lex_.current().type); op.kind != EK::Nil && op.left > limit;
             op = binaryOp(lex_.current().type)) {
            int line = lex_.current().line;
            lex_.advance();
            Expr* rhs = subexpr(op.right);
            e = binary(op.kind, e, rhs, line);
        }
        leave();
        return e;
    }

    Expr* unary(Tok t, Expr* x, int line) {
        // Folds a negated number into a constant. `-2 ^ 2` is not affected because its operand is
        // the Pow node, and a string constant keeps its Neg node.
        if (t == Tok::Minus && x->kind == EK::Const) {
            auto* c = static_cast<ConstExpr*>(x);
            if (c->value.isNumber()) return ch_.make<ConstExpr>(Value(-c->value.number()), line);
        }
        EK k = t == Tok::Not ? EK::Not : t == Tok::Minus ? EK::Neg : EK::Len;
        return height(ch_.make<UnExpr>(k, x, line), {x});
    }

    Expr* binary(EK kind, Expr* lhs, Expr* rhs, int line) {
        if (kind == EK::Concat) {
            // a .. b .. c is right-associative: join the run into one node.
            if (rhs->kind == EK::Concat) {
                // The right side was read first, so for `a .. b .. c` it is already {b, c} and a
                // goes in front. A parenthesised right side is a Paren node and stays separate.
                // The joined node keeps the line of the later operator.
                auto* c = static_cast<ConcatExpr*>(rhs);
                c->parts.insert(c->parts.begin(), lhs);
                return grow(c, lhs->height);
            }
            auto* c = ch_.make<ConcatExpr>(line);
            c->parts = {lhs, rhs};
            return height(c, {lhs, rhs});
        }
        return height(ch_.make<BinExpr>(kind, lhs, rhs, line), {lhs, rhs});
    }

    // Literals, constructors and functions return without looking for suffixes, so indexing or
    // calling one takes parentheses, as in `({1})[1]`.
    Expr* simple() {
        const Token& t = lex_.current();
        int line = t.line;
        Expr* e;
        switch (t.type) {
            case Tok::Number:
                e = ch_.make<ConstExpr>(Value(t.number), line);
                break;
            case Tok::String:
                e = ch_.make<ConstExpr>(S_.str(t.text), line);
                break;
            case Tok::Nil:
                e = ch_.make<Expr>(EK::Nil, line);
                break;
            case Tok::True:
                e = ch_.make<Expr>(EK::True, line);
                break;
            case Tok::False:
                e = ch_.make<Expr>(EK::False, line);
                break;
            case Tok::Dots:
                // fs_ is the innermost function, so a nested function must declare `...` itself.
                if (!fs_->proto->vararg)
                    lex_.failNear("cannot use '...' outside a vararg function");
                e = ch_.make<Expr>(EK::Vararg, line);
                break;
            case Tok::LBrace:
                return constructor();
            case Tok::Function:
                lex_.advance();
                return functionBody(false, line, "anonymous");
            default:
                return suffixed();
        }
        lex_.advance();
        return e;
    }

    Expr* primary() {
        const Token& t = lex_.current();
        int line = t.line;
        if (t.type == Tok::Name) {
            String* n = S_.intern(t.name);
            lex_.advance();
            return variable(n, line);
        }
        if (t.type == Tok::LParen) {
            lex_.advance();
            Expr* inner = expr();
            expectMatch(Tok::RParen, Tok::LParen, line);
            // The parentheses stay in the tree because they change the meaning: `(f())` no longer
            // passes isMulti() and `(a)` cannot be assigned to.
            return height(ch_.make<UnExpr>(EK::Paren, inner, line), {inner});
        }
        lex_.failNear("unexpected symbol");
    }

    // Each suffix wraps what was read so far, so `a.b(c).d` is an index of a call of an index.
    // Line breaks are not considered: a '(' at the start of the next line continues the expression
    // as a call.
    Expr* suffixed() {
        Expr* e = primary();
        for (;;) {
            int line = lex_.current().line;
            switch (lex_.current().type) {
                case Tok::Dot: {
                    lex_.advance();
                    String* field = name();
                    Expr* key = ch_.make<ConstExpr>(Value(field), line);
                    e = height(ch_.make<IndexExpr>(e, key, field, line), {e});
                    break;
                }
                case Tok::LBracket: {
                    lex_.advance();
                    Expr* key = expr();
                    expect(Tok::RBracket);
                    String* field = nullptr;
                    if (key->kind == EK::Const)
                        field = static_cast<ConstExpr*>(key)->value.string();
                    e = height(ch_.make<IndexExpr>(e, key, field, line), {e, key});
                    break;
                }
                case Tok::Colon: {
                    lex_.advance();
                    String* n = name();
                    std::vector<Expr*> args = callArgs();
                    int h = std::max(e->height, maxHeight(args));
                    e = grow(ch_.make<MethodExpr>(e, n, std::move(args), line), h);
                    break;
                }
                case Tok::LParen:
                case Tok::String:
                case Tok::LBrace: {
                    std::vector<Expr*> args = callArgs();
                    int h = std::max(e->height, maxHeight(args));
                    e = grow(ch_.make<CallExpr>(e, std::move(args), line), h);
                    break;
                }
                default:
                    return e;
            }
        }
    }

    std::vector<Expr*> callArgs() {
        const Token& t = lex_.current();
        int line = t.line;
        if (t.type == Tok::String) {
            Expr* s = ch_.make<ConstExpr>(S_.str(t.text), line);
            lex_.advance();
            return {s};
        }
        if (t.type == Tok::LBrace) return {constructor()};
        if (t.type != Tok::LParen) lex_.failNear("function arguments expected");
        lex_.advance();
        std::vector<Expr*> args;
        if (!lex_.check(Tok::RParen)) args = exprList();
        expectMatch(Tok::RParen, Tok::LParen, line);
        return args;
    }

    Expr* constructor() {
        int line = lex_.current().line;
        enter();
        expect(Tok::LBrace);
        auto* t = ch_.make<TableExpr>(line);
        int h = 0;
        bool lastIsItem = false;
        while (!lex_.check(Tok::RBrace)) {
            TableExpr::Field f{nullptr, nullptr};
            // A name begins a keyed field if '=' follows; otherwise it starts an expression, as in
            // `{x, y}`. Telling them apart takes one token of lookahead.
            if (lex_.check(Tok::Name) && lex_.lookahead().type == Tok::Assign) {
                String* n = S_.intern(lex_.current().name);
                f.key = ch_.make<ConstExpr>(Value(n), lex_.current().line);
                lex_.advance();
                lex_.advance();
                f.value = expr();
            } else if (lex_.accept(Tok::LBracket)) {
                f.key = expr();
                expect(Tok::RBracket);
                expect(Tok::Assign);
                f.value = expr();
            } else {
                f.value = expr();
            }
            lastIsItem = f.key == nullptr;
            h = std::max({h, f.value->height, f.key ? f.key->height : 0});
            t->fields.push_back(f);
            if (!lex_.accept(Tok::Comma) && !lex_.accept(Tok::Semi)) break;
        }
        expectMatch(Tok::RBrace, Tok::LBrace, line);
        // `{f(), g()}` sets it for g(); `{g(), x = 1}` does not, its last field having a key.
        // lastIsItem stays false for an empty table, which keeps back() from being called on an
        // empty list.
        t->multiLast = lastIsItem && isMulti(t->fields.back().value);
        leave();
        return grow(t, h);
    }

    FunctionExpr* functionBody(bool method, int line, std::string fnName) {
        enter();
        FuncState fs;
        fs.proto = ch_.make<Proto>();
        fs.proto->name = std::move(fnName);
        fs.proto->line = line;
        fs.parent = fs_;
        fs_ = &fs;
        if (method) {
            // The hidden first parameter. Parameters are declared before the body's locals, so
            // close() numbers them first.
            Var* self = declare(S_.intern("self"));
            activate(self);
            fs.proto->params.push_back(self);
        }
        expect(Tok::LParen);
        if (!lex_.check(Tok::RParen)) {
            do {
                if (lex_.accept(Tok::Dots)) {
                    fs.proto->vararg = true;
                    break;
                }
                Var* p = declare(name());
                activate(p);
                fs.proto->params.push_back(p);
            } while (lex_.accept(Tok::Comma));
        }
        expect(Tok::RParen);
        statements(fs.proto->body);
        expectMatch(Tok::End, Tok::Function, line);
        // Must come before `fs` goes out of scope. By now the inner functions have marked what
        // they capture from this one.
        close(fs);
        fs_ = fs.parent;
        leave();
        return ch_.make<FunctionExpr>(fs.proto, line);
    }

    State& S_;
    Lexer lex_;
    Chunk& ch_;
    FuncState* fs_ = nullptr;
    // Open syntax levels. functionBody() does not reset it, so nested functions share one limit.
    int depth_ = 0;
};

}  // namespace

// On an error the half-built chunk is released with the exception, so a caller gets a complete
// tree or none.
std::shared_ptr<ast::Chunk> parseChunk(State& S, std::string_view source) {
    auto chunk = std::make_shared<ast::Chunk>();
    Parser p(S, source, *chunk);
    chunk->main = p.mainChunk();
    return chunk;
}

}  // namespace vm
