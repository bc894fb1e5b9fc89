#pragma once

#include "forms/alignment.h"
#include "forms/color.h"
#include "forms/controlcolors.h"
#include "forms/geometry.h"
#include "forms/keytracker.h"

#include <QLineEdit>

namespace forms {

class Form;

// A single-line text box of unlimited length. Change is raised at once whenever the text
// changes, by the user or by code; KeyDown and KeyUp report virtual-key codes before the box
// handles the key, which it always does as well. A text too long to lay out at typing speed
// is shown through a LongTextView: only the stretch around the caret.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    TextBox(Form& form, QAnyStringView name);

    void setPlace(const Place& place) { setGeometry(place.pixels()); }
    void setBackColor(Color color);
    // The tooltip, which is also the name screen readers give the box.
    void setToolTipText(const QString& text);
    void setLocked(bool locked) { setReadOnly(locked); }
    void setBorderStyle(bool border) { setFrame(border); }
    void setAlignment(Alignment alignment);

    QString Text() const { return text(); }
    // Replaces the text (hides QLineEdit::setText, so that a long text is never laid out whole).
    void setText(const QString& text);
    // The caret's offset; setting it leaves nothing selected.
    int SelStart() const { return cursorPosition(); }
    void setSelStart(int offset);
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

Q_SIGNALS:
    void Change();
    void KeyDown(int keyCode);
    void KeyUp(int keyCode);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Switches to the long view before a text of `length` arrives, so that the line edit never
    // lays it out, and back once the text is short again.
    void expectLength(qsizetype length);
    void fitViewToText();
    // The keys whose handling in the line edit depends on its own layout.
    bool handleLongTextKey(const QKeyEvent& event);

    KeyTracker keys_;
    ControlColors colors_{*this, QPalette::Base, QPalette::Text};
    bool longText_ = false;
    int dragAnchor_ = 0;
};

} // namespace forms
