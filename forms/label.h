#pragma once

#include "forms/alignment.h"
#include "forms/color.h"
#include "forms/fonts.h"
#include "forms/geometry.h"

#include <QLabel>

namespace forms {

class Form;

// A caption drawn on the form: transparent, wrapped at word boundaries and clipped to its
// box, never focused. Screen readers read its caption.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(Form& form);

    void setPlace(const Place& place) { setGeometry(place.pixels()); }
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    void setForeColor(Color color);
    void setFont(const QString& face, qreal points, FontStyle style = {});
    void setAlignment(Alignment alignment);

Q_SIGNALS:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace forms
