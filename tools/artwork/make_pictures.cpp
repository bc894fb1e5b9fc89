// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// make-pictures OUTDIR
//
// Draws the four illustration pictures of the dictionary and writes them as baseline JPEG files
// OUTDIR/picture1.jpg ... picture4.jpg: two gross specimens in museum jars and two stained
// microscope fields. Every random choice comes from fixed seeds, so reruns reproduce the same
// pictures. Each is also drawn at twice the size for high-density screens, picture1@2x.jpg ...:
// the same scene sampled twice as finely, not an enlargement.

#include "glands.h"
#include "granuloma.h"
#include "jpeg.h"
#include "kidneyjar.h"
#include "lungjar.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: make-pictures OUTDIR\n";
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << args[1] << '\n';
        return 1;
    }
    struct Picture {
        QString name;
        QImage (*draw)(int density);
    };
    const Picture pictures[] = {
        {QStringLiteral("picture1"), artwork::drawKidneyJar},
        {QStringLiteral("picture2"), artwork::drawLungJar},
        {QStringLiteral("picture3"), artwork::drawGlands},
        {QStringLiteral("picture4"), artwork::drawGranuloma},
    };
    for (const Picture& picture : pictures) {
        for (const int density : {1, 2}) {
            QImage image = picture.draw(density);
            // The file states the same print size at every density.
            image.setDotsPerMeterX(image.dotsPerMeterX() * density);
            image.setDotsPerMeterY(image.dotsPerMeterY() * density);
            const QString suffix = density == 1 ? QString() : u"@%1x"_s.arg(density);
            if (!artwork::writeJpeg(image, out.filePath(picture.name + suffix + u".jpg")))
                return 1;
        }
    }
    return 0;
}
