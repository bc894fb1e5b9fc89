// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The artwork as the files under resources/ hold it. The program icon: one 16-colour picture
// drawn at 32 x 32 and 16 x 16, in an .ico of two 4-bit images and in PNGs. The pictures:
// baseline JFIF files, each also drawn at twice the size for high-density screens.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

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

quint16 bigEndianWord(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

QByteArray readResource(const QString& name)
{
    QFile file(resource(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the markers of a JPEG file up to its first scan say.
struct JpegHeader {
    bool startsWithJfif = false; // an APP0 "JFIF" segment right after the start of image
    int jfifVersion = 0;         // major * 100 + minor
    int densityUnits = 0;
    int xDensity = 0;
    int yDensity = 0;
    QList<int> frameMarkers; // SOF0 ... SOF15 (0xC0 ... 0xCF, less DHT, JPG and DAC)
    int precision = 0;
    QSize size;
    QList<int> componentIds;
    bool reachesScan = false;
};

JpegHeader readJpegHeader(const QByteArray& jpeg)
{
    JpegHeader header;
    if (jpeg.size() < 4 || quint8(jpeg[0]) != 0xFF || quint8(jpeg[1]) != 0xD8)
        return header;
    qsizetype at = 2;
    bool first = true;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        const int marker = quint8(jpeg[at + 1]);
        const qsizetype length = bigEndianWord(jpeg, at + 2);
        const qsizetype body = at + 4;
        if (length < 2 || body + length - 2 > jpeg.size())
            break;
        if (marker == 0xE0 && first && length >= 16 && jpeg.mid(body, 5) == QByteArray("JFIF", 5)) {
            header.startsWithJfif = true;
            header.jfifVersion = quint8(jpeg[body + 5]) * 100 + quint8(jpeg[body + 6]);
            header.densityUnits = quint8(jpeg[body + 7]);
            header.xDensity = bigEndianWord(jpeg, body + 8);
            header.yDensity = bigEndianWord(jpeg, body + 10);
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            header.frameMarkers.append(marker);
            header.precision = quint8(jpeg[body]);
            header.size = QSize(bigEndianWord(jpeg, body + 3), bigEndianWord(jpeg, body + 1));
            header.componentIds.clear();
            for (int c = 0; c < quint8(jpeg[body + 5]); ++c)
                header.componentIds.append(quint8(jpeg[body + 6 + 3 * c]));
        }
        if (marker == 0xDA) {
            header.reachesScan = true;
            break;
        }
        first = false;
        at = body + length - 2;
    }
    return header;
}

QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Mean over all pixels and the three channels of |a - b|, in levels of 0..255.
double meanAbsoluteDifference(const QImage& a, const QImage& b)
{
    const QImage left = rgb(a);
    const QImage right = rgb(b);
    double sum = 0.0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * left.width() * left.height());
}

QImage picture(const QString& name)
{
    return QImage(resource(u"pictures/"_s + name + u".jpg"_s));
}

// The four pictures at their ordinary size. A double-size picture reduced to this size stays
// within `sameScene` of it; and it differs from either enlargement of the ordinary picture by at
// least `finerThanEnlargement` (the nearer of Qt's smooth and nearest-pixel enlargements).
//
// Measured on the committed files: reduced, the double-size pictures differ from the ordinary
// ones by 2.1 and 2.4 levels (jars) and 5.2 and 5.5 (stained fields), from JPEG and the grain;
// the same pictures one pixel out of place differ by 9.0 to 25.2, and from each other by 43 or
// more. Their distance from an enlargement is 4.0 and 5.2 (jars), 10.6 and 15.1 (fields), while
// enlargements by other filters (Lanczos, Catmull-Rom, Mitchell, bilinear, nearest) come within
// 2.0 and 2.8 (jars) and 4.2 and 6.2 (fields) of one.
struct PictureCase {
    const char* name;
    QSize size;
    double sameScene;
    double finerThanEnlargement;
};

constexpr double jarSameScene = 3.5;
constexpr double jarFinerThanEnlargement = 3.3;
constexpr double fieldSameScene = 7.5;
constexpr double fieldFinerThanEnlargement = 8.0;

const PictureCase pictureCases[] = {
    {"picture1", {100, 133}, jarSameScene, jarFinerThanEnlargement},    // kidney in a jar
    {"picture2", {100, 75}, jarSameScene, jarFinerThanEnlargement},     // lung in a jar
    {"picture3", {100, 75}, fieldSameScene, fieldFinerThanEnlargement}, // glands
    {"picture4", {100, 75}, fieldSameScene, fieldFinerThanEnlargement}, // granuloma
};

void addPictureRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("sameScene");
    QTest::addColumn<double>("finerThanEnlargement");
    for (const PictureCase& c : pictureCases)
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << c.size << c.sameScene
                              << c.finerThanEnlargement;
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

#ifdef Q_OS_WIN
    void programFileCarriesTheIcon()
    {
        // The built diction.exe, which Qt puts beside the tests, as Explorer reads it.
        const QString program = QCoreApplication::applicationDirPath() + u"/diction.exe"_s;
        const std::wstring path = program.toStdWString();
        const HMODULE file = LoadLibraryExW(
            path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        QVERIFY2(file, qPrintable(program));
        const auto release = qScopeGuard([file] { FreeLibrary(file); });
        const auto resourceBytes = [&](const wchar_t* name, const wchar_t* type) {
            const HRSRC found = FindResourceW(file, name, type);
            const HGLOBAL loaded = found ? LoadResource(file, found) : nullptr;
            return loaded ? QByteArray(static_cast<const char*>(LockResource(loaded)),
                                       qsizetype(SizeofResource(file, found)))
                          : QByteArray();
        };
        // The icon group lists the .ico's images, each stored byte for byte.
        QFile icoFile(resource(u"icons/diction.ico"_s));
        QVERIFY(icoFile.open(QIODevice::ReadOnly));
        const QByteArray ico = icoFile.readAll();
        const QByteArray group = resourceBytes(L"IDI_ICON1", RT_GROUP_ICON);
        QVERIFY(group.size() >= 6);
        QCOMPARE(group.left(6), ico.left(6));
        for (int i = 0; i < word(ico, 4); ++i) {
            const qsizetype entry = 6 + 16 * i;  // in the .ico
            const qsizetype listed = 6 + 14 * i; // in the group: an id for the offset
            QVERIFY(group.size() >= listed + 14);
            QCOMPARE(group.mid(listed, 12), ico.mid(entry, 12));
            const QByteArray image =
                resourceBytes(MAKEINTRESOURCEW(word(group, listed + 12)), RT_ICON);
            QCOMPARE(image, ico.mid(dword(ico, entry + 12), dword(ico, entry + 8)));
        }
    }
#endif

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

    // Both sizes of every picture: the exact size, baseline JFIF 1.01, 8-bit YCbCr colour.
    void picturesAreBaselineJfif_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const PictureCase& c : pictureCases) {
            const QString name = QString::fromLatin1(c.name);
            QTest::newRow(c.name) << name << c.size;
            QTest::newRow(qPrintable(name + u"@2x"_s)) << name + u"@2x"_s << c.size * 2;
        }
    }

    void picturesAreBaselineJfif()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QByteArray jpeg = readResource(u"pictures/"_s + name + u".jpg"_s);
        QVERIFY(!jpeg.isEmpty());
        const JpegHeader header = readJpegHeader(jpeg);
        QVERIFY(header.startsWithJfif);
        QCOMPARE(header.jfifVersion, 101);
        QVERIFY(header.reachesScan);
        QCOMPARE(header.frameMarkers, QList<int>{0xC0}); // one frame, baseline DCT
        QCOMPARE(header.precision, 8);
        QCOMPARE(header.size, size);
        QCOMPARE(header.componentIds, (QList<int>{1, 2, 3})); // Y, Cb, Cr
        QCOMPARE(quint8(jpeg[jpeg.size() - 2]), quint8(0xFF));
        QCOMPARE(quint8(jpeg[jpeg.size() - 1]), quint8(0xD9)); // end of image

        const QImage image = picture(name);
        QCOMPARE(image.size(), size);
        QVERIFY(!image.isGrayscale());
    }

    // A double-size picture is the same picture: reduced, it stays close to the ordinary one,
    // and the file states twice the density, so that both print at the same size.
    void doubleSizePicturesShowTheSameScene_data()
    {
        addPictureRows();
    }

    void doubleSizePicturesShowTheSameScene()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(double, sameScene);
        const QImage ordinary = picture(name);
        const QImage doubled = picture(name + u"@2x"_s);
        QCOMPARE(ordinary.size(), size);
        QCOMPARE(doubled.size(), size * 2);
        const QImage reduced =
            doubled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanAbsoluteDifference(reduced, ordinary);
        QVERIFY2(difference <= sameScene, qPrintable(QString::number(difference)));
        // The bound is tight enough to notice the scene drawn one pixel out of place.
        const QImage shifted = ordinary.copy(QRect(QPoint(1, 0), size));
        QCOMPARE_GT(meanAbsoluteDifference(reduced, shifted), sameScene);

        const JpegHeader one = readJpegHeader(readResource(u"pictures/"_s + name + u".jpg"_s));
        const JpegHeader two = readJpegHeader(readResource(u"pictures/"_s + name + u"@2x.jpg"_s));
        QCOMPARE_NE(one.densityUnits, 0);
        QCOMPARE(two.densityUnits, one.densityUnits);
        QCOMPARE(two.xDensity, 2 * one.xDensity);
        QCOMPARE(two.yDensity, 2 * one.yDensity);
    }

    // A double-size picture is drawn at its size, not enlarged from the ordinary one: it holds
    // detail that no enlargement has.
    void doubleSizePicturesAreDrawnNotEnlarged_data()
    {
        addPictureRows();
    }

    void doubleSizePicturesAreDrawnNotEnlarged()
    {
        QFETCH(QString, name);
        QFETCH(double, finerThanEnlargement);
        const QImage ordinary = picture(name);
        const QImage doubled = picture(name + u"@2x"_s);
        QCOMPARE(doubled.size(), ordinary.size() * 2);
        for (const Qt::TransformationMode mode :
             {Qt::SmoothTransformation, Qt::FastTransformation}) {
            const QImage enlarged = ordinary.scaled(doubled.size(), Qt::IgnoreAspectRatio, mode);
            const double difference = meanAbsoluteDifference(doubled, enlarged);
            QVERIFY2(difference >= finerThanEnlargement,
                     qPrintable(u"%1 from the %2 enlargement"_s.arg(difference)
                                    .arg(mode == Qt::SmoothTransformation ? u"smooth"_s
                                                                          : u"nearest-pixel"_s)));
        }
    }
};

QTEST_GUILESS_MAIN(ArtworkTest)
#include "test_artwork.moc"
