#pragma once

#include "forms/geometry.h"

#include <QImage>
#include <QWidget>

namespace forms {

class Form;

// A picture drawn on the form. Stretched, it fills its box whatever its own proportions.
class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(Form& form);

    void setPlace(const Place& place) { setGeometry(place.pixels()); }
    void setStretch(bool stretch);
    void setPicture(const QImage& image);
    const QImage& picture() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool stretch_ = false;
};

} // namespace forms
