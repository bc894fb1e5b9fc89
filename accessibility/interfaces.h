// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

namespace accessibility {

// Tells assistive technology what the forms and their drawn controls are, which Qt alone would
// present as unnamed panes: forms as windows and dialogs, link labels as links that can be
// pressed, pictures as graphics, lines as separators, and the search box as the editable text
// it is. Hidden controls and the drawn rectangles, which are decoration, are left out of what a
// screen reader can reach. The program installs them once its application object exists, before
// any form does; a second call does nothing.
void install();

} // namespace accessibility
