// The program icon as the files under resources/icons hold it: one 16-colour picture drawn at
// 32 x 32 and 16 x 16, in an .ico of two 4-bit images and in PNGs.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

QString resource(const QString& name)
{
    return QStringLiteral(RESOURCES_DIR "/") + name;
}

// The 16 standard colours.
const QSet<QRgb> standardColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

quint16 word(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 dword(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

QSet<QRgb> opaqueColours(const QImage& image)
{
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 255)
                colours.insert(argb.pixel(x, y) | 0xFF000000);
    return colours;
}

} // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void icoHoldsTwoFourBitImages()
    {
        QFile file(resource(u"icons/diction.ico"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QCOMPARE(word(ico, 0), 0); // reserved
        QCOMPARE(word(ico, 2), 1); // an icon
        QCOMPARE(word(ico, 4), 2); // two images
        const int sizes[] = {32, 16};
        for (int i = 0; i < 2; ++i) {
            const qsizetype entry = 6 + 16 * i;
            const int size = sizes[i];
            QCOMPARE(int(quint8(ico[entry])), size);
            QCOMPARE(int(quint8(ico[entry + 1])), size);
            QCOMPARE(int(quint8(ico[entry + 2])), 16); // colours
            QCOMPARE(word(ico, entry + 4), 1);         // planes
            QCOMPARE(word(ico, entry + 6), 4);         // bits per pixel
            const quint32 length = dword(ico, entry + 8);
            const quint32 offset = dword(ico, entry + 12);
            QVERIFY(offset + length <= quint32(ico.size()));
            // BITMAPINFOHEADER: the height counts the colour and the mask bitmaps.
            QCOMPARE(dword(ico, offset), 40u);
            QCOMPARE(dword(ico, offset + 4), quint32(size));
            QCOMPARE(dword(ico, offset + 8), quint32(2 * size));
            QCOMPARE(word(ico, offset + 14), 4);
            const quint32 colourRow = ((size * 4 + 31) / 32) * 4;
            const quint32 maskRow = ((size + 31) / 32) * 4;
            QCOMPARE(length, 40 + 16 * 4 + (colourRow + maskRow) * size);
            for (int c = 0; c < 16; ++c) {
                const qsizetype at = offset + 40 + 4 * c; // blue, green, red, 0
                const QRgb colour = qRgb(quint8(ico[at + 2]), quint8(ico[at + 1]), quint8(ico[at]));
                QVERIFY2(standardColours.contains(colour), qPrintable(QString::number(colour, 16)));
            }
        }
    }

    void icoMatchesThePngs_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("32") << 32;
        QTest::newRow("16") << 16;
    }

    void icoMatchesThePngs()
    {
        QFETCH(int, size);
        QImageReader reader(resource(u"icons/diction.ico"_s));
        QImage fromIco;
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            const QImage image = reader.read();
            if (image.width() == size)
                fromIco = image;
        }
        QCOMPARE(fromIco.size(), QSize(size, size));
        const QImage png(resource(u"icons/icon-%1.png"_s.arg(size)));
        QCOMPARE(png.size(), QSize(size, size));
        QCOMPARE(fromIco.convertToFormat(QImage::Format_ARGB32),
                 png.convertToFormat(QImage::Format_ARGB32));

        // Drawn in the standard colours: a yellow folder, cyan lines, a white hand, a magenta cuff.
        const QSet<QRgb> colours = opaqueColours(png);
        QVERIFY((colours - standardColours).isEmpty());
        for (const QRgb needed :
             {qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(255, 255, 255), qRgb(255, 0, 255)})
            QVERIFY2(colours.contains(needed), qPrintable(QString::number(needed, 16)));
    }

    void largerIconsAreCrispEnlargements_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("64") << 64;
        QTest::newRow("128") << 128;
        QTest::newRow("256") << 256;
    }

    void largerIconsAreCrispEnlargements()
    {
        QFETCH(int, size);
        const QImage art =
            QImage(resource(u"icons/icon-32.png"_s)).convertToFormat(QImage::Format_ARGB32);
        const QImage large = QImage(resource(u"icons/icon-%1.png"_s.arg(size)))
                                 .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(large.size(), QSize(size, size));
        QCOMPARE(large, art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
};

QTEST_GUILESS_MAIN(ArtworkTest)
#include "test_artwork.moc"
