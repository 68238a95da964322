#include "core/libs/xmlparser.h"
