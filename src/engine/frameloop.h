// The frames of the engine on a desktop, kept to the wall clock, with sleeps between them.
#pragma once

namespace frostfin {

class Engine;
namespace platform {
class DesktopWindow;
}

/// Steps at the frame rate and draws after the steps, until the engine is asked to exit. A still screen wakes it
/// less often; a minimised window, only when something happens to it.
void runFrames(Engine& engine, platform::DesktopWindow& window);

}  // namespace frostfin
