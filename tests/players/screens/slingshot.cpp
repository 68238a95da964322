// The slingshot's level chooser, on its own.
#include "core/booksystem/sceneitems/games/arcade/slingshotchooselevel.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

constexpr auto& kChooser = arcade::slingshotchooselevel::kName;

const ScreenEntry chooser(kChooser, [](Child&) { scenes().showOverlay(kChooser); });

}  // namespace
}  // namespace frostfin
