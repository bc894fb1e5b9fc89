#pragma once

namespace forms {

// Tells assistive technology what the drawn controls are, which Qt alone would present as
// unnamed panes: link labels as links that can be pressed, pictures as graphics, lines and
// rectangles as decoration. Called once, when the application starts.
void installAccessibleInterfaces();

} // namespace forms
