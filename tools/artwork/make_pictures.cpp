// make-pictures OUTDIR
//
// Draws the four illustration pictures of the dictionary and writes them as baseline JPEG files
// OUTDIR/picture1.jpg ... picture4.jpg: two gross specimens in museum jars and two stained
// microscope fields. Every random choice comes from fixed seeds, so reruns reproduce the same
// pictures.

#include "glands.h"
#include "granuloma.h"
#include "jpeg.h"
#include "kidneyjar.h"
#include "lungjar.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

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
    for (const Picture& picture : pictures)
        if (!artwork::writeJpeg(picture.draw(1), out.filePath(picture.name + u".jpg")))
            return 1;
    return 0;
}
