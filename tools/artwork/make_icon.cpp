// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// make-icon SRCDIR OUTDIR
//
// Builds the program icon from the pixel art in SRCDIR/icon-32.txt and SRCDIR/icon-16.txt and
// writes into OUTDIR:
//   diction.ico                  both drawings as classic 16-colour (4 bits per pixel) images;
//   icon-16.png, icon-32.png     the drawings themselves, with alpha;
//   icon-64/128/256.png          the 32x32 drawing enlarged by whole multiples, pixels kept sharp.
//
// The art files hold one character per pixel: a hex digit picks one of the 16 standard VGA
// colours, '.' is transparent. Lines starting with '#' are comments.

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>

#include <array>
#include <optional>
#include <vector>

namespace {

// The standard 16-colour palette, in the order of the hex digits used by the art files.
constexpr std::array<QRgb, 16> kPalette = {
    0xFF000000, // 0 black
    0xFF800000, // 1 maroon
    0xFF008000, // 2 green
    0xFF808000, // 3 olive
    0xFF000080, // 4 navy
    0xFF800080, // 5 purple
    0xFF008080, // 6 teal
    0xFFC0C0C0, // 7 silver
    0xFF808080, // 8 gray
    0xFFFF0000, // 9 red
    0xFF00FF00, // A lime
    0xFFFFFF00, // B yellow
    0xFF0000FF, // C blue
    0xFFFF00FF, // D magenta
    0xFF00FFFF, // E cyan
    0xFFFFFFFF, // F white
};

constexpr int kTransparent = -1;

// A square drawing: palette indices, or kTransparent, row by row from the top.
struct PixelArt {
    int size = 0;
    std::vector<int> pixels;

    int at(int x, int y) const { return pixels[y * size + x]; }
};

std::optional<PixelArt> readArt(const QString& path, int size, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + u": " + file.errorString();
        return std::nullopt;
    }
    PixelArt art{size, {}};
    int lineNumber = 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray line : lines) {
        ++lineNumber;
        line = line.trimmed(); // also drops the CR of CR LF files
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        auto fail = [&](const QString& what) {
            error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(what);
            return std::nullopt;
        };
        if (art.pixels.size() == static_cast<std::size_t>(size * size))
            return fail(QStringLiteral("more than %1 rows").arg(size));
        if (line.size() != size)
            return fail(
                QStringLiteral("row has %1 pixels, expected %2").arg(line.size()).arg(size));
        for (char c : line) {
            if (c == '.') {
                art.pixels.push_back(kTransparent);
                continue;
            }
            bool ok = false;
            const int index = QByteArray(1, c).toInt(&ok, 16);
            if (!ok)
                return fail(QStringLiteral("'%1' is neither a hex digit nor '.'").arg(c));
            art.pixels.push_back(index);
        }
    }
    if (art.pixels.size() != static_cast<std::size_t>(size * size)) {
        error = QStringLiteral("%1: %2 rows, expected %3")
                    .arg(path)
                    .arg(art.pixels.size() / size)
                    .arg(size);
        return std::nullopt;
    }
    return art;
}

// The drawing as an ARGB image, each art pixel enlarged to a scale x scale block.
QImage toImage(const PixelArt& art, int scale)
{
    QImage image(art.size * scale, art.size * scale, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int index = art.at(x / scale, y / scale);
            line[x] = index == kTransparent ? qRgba(0, 0, 0, 0) : kPalette[index];
        }
    }
    return image;
}

// One icon image as stored in an .ico file: a BITMAPINFOHEADER, the palette, the colour
// (XOR) bitmap and the transparency (AND) mask, both stored bottom row first with rows padded to
// four bytes. Transparent pixels are black in the colour bitmap and set in the mask, so that
// the screen shows through unchanged.
QByteArray iconImage(const PixelArt& art)
{
    const int n = art.size;
    const int colourStride = (n * 4 + 31) / 32 * 4;
    const int maskStride = (n + 31) / 32 * 4;
    QByteArray colour(colourStride * n, '\0');
    QByteArray mask(maskStride * n, '\0');
    for (int y = 0; y < n; ++y) {
        const int row = n - 1 - y;
        for (int x = 0; x < n; ++x) {
            const int index = art.at(x, y);
            if (index == kTransparent) {
                mask[row * maskStride + x / 8] |= static_cast<char>(0x80 >> (x % 8));
                continue;
            }
            // Two pixels per byte, the left one in the high nibble.
            colour[row * colourStride + x / 2] |= static_cast<char>(index << (x % 2 ? 0 : 4));
        }
    }

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40)                          // biSize
        << qint32(n) << qint32(2 * n)           // biWidth; biHeight counts colour + mask
        << quint16(1) << quint16(4)             // biPlanes, biBitCount
        << quint32(0)                           // biCompression: BI_RGB
        << quint32(colour.size() + mask.size()) // biSizeImage
        << qint32(0) << qint32(0)               // resolution, unused in icons
        << quint32(0) << quint32(0);            // biClrUsed (0: all 16), biClrImportant
    for (QRgb c : kPalette)
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    out.writeRawData(colour.constData(), colour.size());
    out.writeRawData(mask.constData(), mask.size());
    return data;
}

// ICONDIR, one ICONDIRENTRY per image, then the images.
QByteArray iconFile(const std::vector<PixelArt>& arts)
{
    std::vector<QByteArray> images;
    for (const PixelArt& art : arts)
        images.push_back(iconImage(art));

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, type 1 = icon, count
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const quint8 side = static_cast<quint8>(arts[i].size); // the art is never 256 wide
        out << side << side << quint8(16) << quint8(0)         // width, height, colours, reserved
            << quint16(1) << quint16(4)                        // planes, bits per pixel
            << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    for (const QByteArray& image : images)
        out.writeRawData(image.constData(), image.size());
    return data;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        QTextStream(stderr) << path << ": " << file.errorString() << '\n';
        return false;
    }
    return true;
}

bool writePng(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        QTextStream(stderr) << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: make-icon SRCDIR OUTDIR\n";
        return 2;
    }
    const QDir source(args[1]);
    const QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << args[2] << '\n';
        return 1;
    }

    QString error;
    const std::optional<PixelArt> large =
        readArt(source.filePath(QStringLiteral("icon-32.txt")), 32, error);
    const std::optional<PixelArt> small =
        large ? readArt(source.filePath(QStringLiteral("icon-16.txt")), 16, error) : std::nullopt;
    if (!small) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }

    bool ok = writeFile(out.filePath(QStringLiteral("diction.ico")), iconFile({*large, *small}));
    ok = ok && writePng(toImage(*small, 1), out.filePath(QStringLiteral("icon-16.png")));
    for (int scale : {1, 2, 4, 8})
        ok = ok && writePng(toImage(*large, scale),
                            out.filePath(QStringLiteral("icon-%1.png").arg(32 * scale)));
    return ok ? 0 : 1;
}
