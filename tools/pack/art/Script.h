#pragma once

#include <functional>
#include <memory>

#include "pack/Source.h"
#include "pack/art/Arguments.h"
#include "pack/art/Arithmetic.h"

namespace kabbit::pack {

/// One line of an art source, with the lines up to its "end" when it opens a block.
struct Statement {
    SourceLine line;
    std::vector<Statement> body;
};

using Block = std::vector<Statement>;

Block ParseScript(const Path& file);

/// Runs the part of the art language that is about text: variables, arithmetic, `for` loops and templates.
class Script {
public:
    /// Gets every other statement, with its words filled in.
    using Handler = std::function<void(const Statement& statement, const Words& words)>;

    void Set(const std::string& name, const std::string& value) { variables_[name] = value; }

    /// A std::invalid_argument from the handler becomes a SourceError at the statement. With `data`, lines are rows or
    /// keys, and only `for` has a meaning of its own.
    void Run(const Block& block, const Handler& handler, bool data = false);

    /// The line to blame for the statement being run: inside a template, the line that first called one.
    const Location& Blame(const Statement& statement) const {
        return callers_.empty() ? statement.line.where : callers_[0];
    }

private:
    void RunStatement(const Statement& statement, const Handler& handler, bool data);
    void Loop(const Statement& statement, const Words& words, const Handler& handler, bool data);
    void Call(const Statement& definition, const Words& words, const Handler& handler);

    Variables variables_;
    std::map<std::string, std::shared_ptr<const Statement>> templates_;
    std::vector<Location> callers_;
};

}  // namespace kabbit::pack
