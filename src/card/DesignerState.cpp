#include "card/DesignerState.h"
