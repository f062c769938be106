// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a Windows icon file of the given square images, one entry each, for a program's
// resources: sizes up to 128 as 32-bit bitmaps with their transparency mask, as every Windows
// reads them; 256 as PNG, as Windows keeps its largest size.
//
//   make-ico OUTPUT IMAGE...

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>

#include <cstdint>
#include <cstdio>

namespace {

void PutU16(QByteArray &out, std::uint16_t value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void PutU32(QByteArray &out, std::uint32_t value)
{
    PutU16(out, std::uint16_t(value & 0xFFFF));
    PutU16(out, std::uint16_t(value >> 16));
}

// A bitmap as an icon holds it: the header, with twice the height for the colours and the mask;
// the colours bottom row first, blue, green, red and alpha; then the mask, a bit a pixel, set
// where the pixel is transparent, each row padded to four bytes.
QByteArray Bitmap(const QImage &image)
{
    const int size = image.width();
    const int maskRow = (size + 31) / 32 * 4;
    QByteArray out;
    PutU32(out, 40);
    PutU32(out, std::uint32_t(size));
    PutU32(out, std::uint32_t(2 * size));
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, 0);  // uncompressed
    PutU32(out, std::uint32_t(size * size * 4 + maskRow * size));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
            out.append(char(qAlpha(line[x])));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

QByteArray Png(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT IMAGE...\n", argv[0]);
        return 2;
    }
    QList<QImage> images;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != image.height() || image.width() > 256) {
            std::fprintf(stderr, "%s: %s is not a square image of at most 256 pixels\n", argv[0], argv[i]);
            return 1;
        }
        images.append(image);
    }

    QList<QByteArray> entries;
    for (const QImage &image : images)
        entries.append(image.width() < 256 ? Bitmap(image) : Png(image));

    // The directory: its header, then one line for each entry, then the entries themselves.
    QByteArray out;
    PutU16(out, 0);
    PutU16(out, 1);  // an icon, not a cursor
    PutU16(out, std::uint16_t(images.size()));
    std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        out.append(char(size == 256 ? 0 : size));  // 0 stands for 256
        out.append(char(size == 256 ? 0 : size));
        out.append(char(0));  // no palette
        out.append(char(0));
        PutU16(out, 1);  // colour planes
        PutU16(out, 32);  // bits a pixel
        PutU32(out, std::uint32_t(entries[i].size()));
        PutU32(out, offset);
        offset += std::uint32_t(entries[i].size());
    }
    for (const QByteArray &entry : entries)
        out.append(entry);

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
