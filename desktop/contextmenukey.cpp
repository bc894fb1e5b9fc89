// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/contextmenukey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace desktop {
namespace {

// Filters the control's own events: a Shift+F10 press becomes a keyboard context menu event sent
// to it synchronously, before the key itself is delivered.
class ContextMenuKey final : public QObject {
public:
    explicit ContextMenuKey(QWidget& control)
        : QObject(&control)
        , control_(control)
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &control_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The modifiers must match exactly: Ctrl+Shift+F10 opens nothing.
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)
                openMenu();
        }
        return false;
    }

private:
    // Where Qt puts the menu the Menu key opens: at the caret.
    void openMenu()
    {
        // The caret rectangle is in the control's coordinates; the event also needs the point in
        // global ones.
        const QPoint at = control_.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control_.mapToGlobal(at));
        QCoreApplication::sendEvent(&control_, &menu);
    }

    QWidget& control_;
};

} // namespace

void addContextMenuKey(QWidget& control)
{
    // The control, as parent, deletes the filter. Call once per control: a second filter would
    // send a second menu event.
    new ContextMenuKey(control);
}

} // namespace desktop
