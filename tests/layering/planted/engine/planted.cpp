// An engine file that reaches up into the window: the include check must name it.
#include "window/form1.h"
