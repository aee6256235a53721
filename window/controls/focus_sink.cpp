#include "window/controls/focus_sink.h"

namespace quil::controls {

FocusSink::FocusSink(QWidget* parent) : TextBox(parent) {}

}  // namespace quil::controls
