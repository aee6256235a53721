// A file below the window that includes Qt: the include check must name it.
#include <QString>
