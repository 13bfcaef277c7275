#pragma once

#include <functional>
#include <string>
#include <vector>

class Pilot;
class Thing;
class Words;

/// What a route waits for: one or more things being so, all at once.
class Condition {
public:
    explicit Condition(Words& words);

    /// The hero holds still until it is true.
    void Await(Pilot& pilot) const { AwaitBeing(pilot, true); }
    /// Until it next comes true.
    void AwaitOnset(Pilot& pilot) const;

private:
    using Test = std::function<bool(const Pilot&, const Thing&)>;

    struct Clause {
        std::string object;
        Test test;
    };

    static Test ReadTest(Words& words);
    void AwaitBeing(Pilot& pilot, bool truth) const;

    std::vector<Clause> clauses;
};
