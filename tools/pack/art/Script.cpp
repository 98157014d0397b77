/*
 * Parses art sources into nested statements and runs them. ParseBlock only pairs openers with
 * their "end"; variables are filled in when a statement runs, so a loop's body is read anew with
 * each value. Run sends statements through RunStatement, which deals with loops and templates and
 * leaves the rest to the handler. Loop and Call return to Run for their bodies and restore the
 * variables afterwards.
 */
#include "pack/art/Script.h"

#include <algorithm>

namespace kabbit::pack {
namespace {

constexpr size_t MAX_CALL_DEPTH = 32;

bool OpensBlock(const Words& words) {
    const std::string& verb = words[0];
    if (verb == "template" || verb == "for") return true;
    const bool defines = verb == "map" || verb == "pic" || verb == "motion" || verb == "sheet";
    // A separate "=" marks the one-line form: "pic a = b" needs no "end", but "pic a b=1" opens a
    // block, since there the sign is part of a word.
    return defines && words.size() > 1 && std::find(words.begin(), words.end(), "=") == words.end();
}

// Nested calls share `at`, so the caller goes on right behind the inner block's "end". A null
// opener stands for the top level, where the lines may run out but "end" is an error.
Block ParseBlock(const std::vector<SourceLine>& lines, size_t& at, const SourceLine* opener) {
    Block block;
    while (at < lines.size()) {
        const SourceLine& line = lines[at++];
        const std::string text(Trim(line.text.substr(0, line.text.find('#'))));
        if (text == "end") {
            if (!opener) throw SourceError(line.where, "this 'end' closes nothing");
            return block;
        }
        block.push_back({{line.where, text}, OpensBlock(SplitWords(text)) ? ParseBlock(lines, at, &line) : Block()});
    }
    if (opener) throw SourceError(opener->where, "this block has no 'end'");
    return block;
}

std::string Joined(const Words& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

/// The values of a loop, with ranges like "0..3" written out.
Words LoopValues(const Words& words) {
    Words values;
    for (const std::string& word : words) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            values.push_back(word);
            continue;
        }
        const auto [first, last] = Arguments("for", {word.substr(0, dots), word.substr(dots + 2)}).NextPoint();
        // Both ends are included and the range may fall: "3..1" gives 3, 2, 1.
        for (int i = 0; i <= std::abs(last - first); ++i)
            values.push_back(std::to_string(last < first ? first - i : first + i));
    }
    return values;
}

/// Matches the words of a call with a template's parameters ("name", "name=default" or, last, "name...").
void Bind(const Words& header, const Words& call, Variables& variables) {
    Words names;
    // The first two words of the header are "template" and its name, so parameter i stands at i +
    // 2.
    for (size_t i = 2; i < header.size(); ++i) names.push_back(header[i].substr(0, header[i].find_first_of("=.")));

    Variables named;
    Words positional;
    for (size_t i = 1; i < call.size(); ++i) {
        const size_t equals = call[i].find('=');
        const std::string name = call[i].substr(0, equals);
        // A word whose left side is not a name stays positional, even with a '=' in it.
        if (equals == std::string::npos || !IsName(name)) {
            positional.push_back(call[i]);
        } else if (std::find(names.begin(), names.end(), name) != names.end()) {
            named[name] = call[i].substr(equals + 1);
        } else {
            throw std::invalid_argument(Quoted(call[0]) + " has no parameter " + Quoted(name));
        }
    }

    Arguments rest(call[0], positional);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& parameter = header[i + 2];
        const size_t equals = parameter.find('=');
        // Named words win and use up no positional ones: with parameters "a b=2", the call "t b=7
        // 5" gives b 7 and a 5, while "t 5" leaves b at 2.
        if (named.contains(names[i])) {
            variables[names[i]] = named[names[i]];
        } else if (parameter.ends_with("...")) {
            variables[names[i]] = Joined(rest.Rest());
        } else if (rest.More() || equals == std::string::npos) {
            variables[names[i]] = rest.Word();
        } else {
            // Parameters are bound from left to right into the caller's variables, so a default
            // can use an earlier parameter.
            variables[names[i]] = Substitute(parameter.substr(equals + 1), variables);
        }
    }
    rest.Finish();
}

}  // namespace

Block ParseScript(const Path& file) {
    size_t at = 0;
    return ParseBlock(ReadLines(file), at, nullptr);
}

void Script::Run(const Block& block, const Handler& handler, bool data) {
    for (const Statement& statement : block) {
        try {
            RunStatement(statement, handler, data);
        } catch (const std::invalid_argument& error) {
            const std::string inside =
                callers_.empty() ? "" : " (in the template at " + statement.line.where.ToString() + ")";
            throw SourceError(Blame(statement), error.what() + inside);
        }
    }
}

void Script::RunStatement(const Statement& statement, const Handler& handler, bool data) {
    if (statement.line.text.starts_with("template ")) {
        // The template is stored before substitution, so its variables get their values at the
        // call. A later one of the same name replaces it.
        templates_[SplitWords(statement.line.text)[1]] = std::make_shared<Statement>(statement);
        return;
    }
    const Words words = SplitWords(Substitute(statement.line.text, variables_));
    if (words.empty()) return;

    if (words[0] == "for" && words.size() > 1) {
        Loop(statement, words, handler, data);
    } else if (!data && words[0] == "set" && words.size() > 1) {
        Set(words[1], Joined({words.begin() + 2, words.end()}));
    } else if (!data && templates_.contains(words[0])) {
        // This copy of the pointer keeps the definition alive if its own body redefines the
        // template.
        const auto definition = templates_[words[0]];
        // Call removes this entry again when the body is done.
        callers_.push_back(statement.line.where);
        Call(*definition, words, handler);
    } else {
        handler(statement, words);
    }
}

void Script::Loop(const Statement& statement, const Words& words, const Handler& handler, bool data) {
    // Restoring this after the last round drops the loop variable and whatever the body set.
    // Between rounds such values carry over.
    const Variables outer = variables_;
    for (const std::string& value : LoopValues({words.begin() + 2, words.end()})) {
        Set(words[1], value);
        Run(statement.body, handler, data);
    }
    variables_ = outer;
}

void Script::Call(const Statement& definition, const Words& words, const Handler& handler) {
    // The current call is already on the stack, so 32 nested calls run and the 33rd throws.
    if (callers_.size() > MAX_CALL_DEPTH) throw std::invalid_argument(Quoted(words[0]) + " calls itself without end");
    const Variables outer = variables_;
    Bind(SplitWords(definition.line.text), words, variables_);
    Run(definition.body, handler);
    variables_ = outer;
    callers_.pop_back();
}

}  // namespace kabbit::pack
