#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "core/gameitem.h"
