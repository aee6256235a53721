#include "window/controls/focus_sink.h"

namespace quil::window {

FocusSink::FocusSink(QWidget* parent) : TextBox(parent) {}

}  // namespace quil::window
