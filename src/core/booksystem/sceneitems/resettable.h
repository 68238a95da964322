// What the actions "reset" and "resetText" ask of their target: the progress bar, and the games that offer it.
#pragma once

namespace frostfin {

class Resettable {
public:
    virtual ~Resettable() = default;
    virtual void reset() = 0;
};

}  // namespace frostfin
