// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "windows/icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <map>

namespace windows {
namespace {

// The sizes the icon is drawn in: the pixel art at 16 and 32, and crisp enlargements of it.
constexpr std::array artSizes = {16, 32, 64, 128, 256};

// Loads only the sizes asked for, when asked: most windows never show their icon (the splash
// has no title bar), and decoding every size would be start-up time spent on nothing.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        int chosen = artSizes.back();
        for (int art : artSizes) {
            if (art >= wanted) {
                chosen = art;
                break;
            }
        }
        QPixmap& art = loaded_[chosen];
        if (art.isNull())
            art.load(QStringLiteral(":/icons/icon-%1.png").arg(chosen), "PNG");
        return chosen == wanted ? art
                                : art.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    // What a window system is offered for a window's icon.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {32, 32}, {64, 64}};
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    std::map<int, QPixmap> loaded_;
};

} // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

} // namespace windows
