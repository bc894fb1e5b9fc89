#pragma once

#include "forms/color.h"
#include "forms/geometry.h"

#include <QListWidget>

namespace forms {

class Form;

// An unsorted single-selection list. Positions and counts are 16-bit signed, -1 for none.
// A hidden list (setVisible(false) at design) is never shown nor focused.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(Form& form);

    void setPlace(const Place& place) { setGeometry(place.pixels()); }
    void setBackColor(Color color) { setPaletteColor(*this, QPalette::Base, color); }
    // The tooltip, which is also the name screen readers give the list.
    void setToolTipText(const QString& text);

    void AddItem(const QString& item);
    QString List(qint16 index) const;
    qint16 ListCount() const { return static_cast<qint16>(count()); }
    // The selected item, or -1. Setting it highlights the item and scrolls it into view; a
    // position outside -1 to ListCount() - 1 raises an Error.
    qint16 ListIndex() const { return static_cast<qint16>(currentRow()); }
    void setListIndex(qint16 index);
    // The selected item's text, or the empty text.
    QString Text() const;
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

Q_SIGNALS:
    void DblClick();
    void KeyDown(int keyCode);
    void KeyUp(int keyCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace forms
