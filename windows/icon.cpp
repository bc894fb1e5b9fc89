#include "windows/icon.h"

namespace windows {

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace windows
