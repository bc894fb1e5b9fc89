#include "forms/textbox.h"

#include "forms/form.h"
#include "forms/keys.h"

#include <QKeyEvent>

#include <limits>

namespace forms {

TextBox::TextBox(Form& form)
    : QLineEdit(form.clientArea())
{
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    // textChanged, unlike textEdited, also comes when code assigns the text, and synchronously.
    connect(this, &QLineEdit::textChanged, this, [this] { Q_EMIT Change(); });
}

void TextBox::setBackColor(Color color)
{
    setPaletteColor(*this, QPalette::Base, color);
}

void TextBox::setToolTipText(const QString& text)
{
    setToolTip(text);
    setAccessibleName(text);
}

void TextBox::setAlignment(Alignment alignment)
{
    QLineEdit::setAlignment(horizontalAlignment(alignment) | Qt::AlignVCenter);
}

void TextBox::setSelStart(int offset)
{
    deselect();
    setCursorPosition(offset);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT KeyDown(virtualKeyCode(*event));
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its press, not its release.
    if (!event->isAutoRepeat())
        Q_EMIT KeyUp(virtualKeyCode(*event));
    QLineEdit::keyReleaseEvent(event);
}

} // namespace forms
