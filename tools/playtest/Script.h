#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kabbit::playtest {

class Driver;

/// A play test written as text: one command a line, in game pixels and frames. `#` starts a comment.
class Script {
public:
    /// The commands, for --help.
    static std::string Reference();

    /// Checks every line before anything runs. `name` is for messages. Throws `std::runtime_error` naming the line.
    Script(std::string name, std::string_view text);

    /// Throws `std::runtime_error` naming the line when an expectation fails or the host catches an error.
    void Run(Driver& driver) const;

private:
    struct Step {
        int line;
        std::function<void(Driver&)> action;
    };

    void AtLine(int line, const std::function<void()>& work) const;

    std::string name_;
    std::vector<Step> steps_;
};

}  // namespace kabbit::playtest
