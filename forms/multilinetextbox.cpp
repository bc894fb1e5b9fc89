#include "forms/multilinetextbox.h"

#include "forms/form.h"

#include <QTextBlockFormat>
#include <QTextCursor>

namespace forms {

namespace {
const QString crlf = QStringLiteral("\r\n");
const QString lf = QStringLiteral("\n");
} // namespace

MultiLineTextBox::MultiLineTextBox(Form& form)
    : QTextEdit(form.clientArea())
{
    setAcceptRichText(false);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
}

void MultiLineTextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MultiLineTextBox::setScrollBars(bool shown)
{
    const auto policy = shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setVerticalScrollBarPolicy(policy);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MultiLineTextBox::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    applyAlignment();
}

QString MultiLineTextBox::Text() const
{
    QString text = toPlainText();
    return text.replace(lf, crlf);
}

void MultiLineTextBox::setText(const QString& text)
{
    setPlainText(QString(text).replace(crlf, lf));
    applyAlignment();
}

void MultiLineTextBox::applyAlignment()
{
    QTextBlockFormat format;
    format.setAlignment(horizontalAlignment(alignment_));
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
}

} // namespace forms
