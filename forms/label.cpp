#include "forms/label.h"

#include "forms/form.h"

#include <QMouseEvent>

namespace forms {

Label::Label(Form& form)
    : QLabel(form.clientArea())
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Alignment::Left);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setForeColor(Color color)
{
    setPaletteColor(*this, QPalette::WindowText, color);
}

void Label::setFont(const QString& face, qreal points, FontStyle style)
{
    QLabel::setFont(makeFixedTextFont(face, points, style));
}

void Label::setAlignment(Alignment alignment)
{
    QLabel::setAlignment(horizontalAlignment(alignment) | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->setAccepted(pressed_);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release of the left button, both over the label.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        Q_EMIT Click();
}

} // namespace forms
