// Fails the running test for every fault that the engine reports and the test does not take.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/owner.h"
#include "engine/engine.h"

namespace frostfin {

/// Declare it before the engine, so that it also hears the faults of the engine's end.
class FaultCheck {
public:
    ~FaultCheck() {
        for (const auto& fault : pFaults) ADD_FAILURE() << "unexpected fault: " << fault.message;
    }

    void watch(Engine& engine) { pOwner.listen(engine.faults, listener()); }
    std::function<void(const Fault&)> listener() {
        return [this](const Fault& fault) { pFaults.push_back(fault); };
    }

    /// The faults so far, which thereby count as expected.
    std::vector<Fault> take() { return std::exchange(pFaults, {}); }

    /// Takes the faults of this kind whose message holds the text, and fails when there is none.
    void expect(Fault::Kind kind, const std::string& text = "") {
        const auto taken = std::erase_if(pFaults, [&](const Fault& fault) {
            return fault.kind == kind && fault.message.find(text) != std::string::npos;
        });
        EXPECT_GT(taken, 0u) << "no fault of kind " << static_cast<int>(kind) << " mentions \"" << text << '"';
    }

private:
    std::vector<Fault> pFaults;
    Owner pOwner;
};

}  // namespace frostfin
