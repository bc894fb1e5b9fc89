// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace desktop {

// Makes Shift+F10 open the control's context menu where its caret is, as the Menu key does
// (the convention of Windows and GTK; many a laptop has no Menu key). The key goes on to the
// control afterwards, as the Menu key's own does.
void addContextMenuKey(QWidget& control);

} // namespace desktop
