#pragma once

#include <QImage>

namespace artwork {

// Picture 2, 100 x 75 units: a slice of lung with a central (hilar) tumour in a rectangular jar.
QImage drawLungJar(int density);

} // namespace artwork
