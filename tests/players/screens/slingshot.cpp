// The slingshot's level chooser, on its own.
#include "core/booksystem/sceneitems/games/arcade/angrybirdschooselevel.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

constexpr auto& kChooser = arcade::angrybirdschooselevel::kName;

const ScreenEntry chooser(kChooser, [](Child&) { scenes().showOverlay(kChooser); });

}  // namespace
}  // namespace frostfin
