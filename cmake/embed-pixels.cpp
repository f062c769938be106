// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a C++ file that defines SYMBOL, a std::span<const TIconImage> of the pixels of the given
// images, so that a program shows its icon without decoding an image file as it starts.
//
//   embed-pixels OUTPUT SYMBOL IMAGE...

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT SYMBOL IMAGE...\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "#include \"vcl/iconimage.h\"\n\n#include <cstdint>\n#include <span>\n\nnamespace {\n\n";
    QString images;
    for (int i = 3; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "%s: cannot read the image %s\n", argv[0], argv[i]);
            return 1;
        }
        out << "// " << QFileInfo(QString::fromLocal8Bit(argv[i])).fileName() << "\nconst std::uint32_t pixels" << i << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out << (x % 8 ? " " : "\n    ") << "0x" << QString::number(line[x], 16).rightJustified(8, u'0') << "u,";
        }
        out << "\n};\n\n";
        images += QStringLiteral("    {%1, %2, pixels%3},\n").arg(image.width()).arg(image.height()).arg(i);
    }
    out << "const TIconImage images[] = {\n" << images << "};\n\n} // namespace\n\n";
    const QString symbol = QString::fromLocal8Bit(argv[2]);
    out << "extern const std::span<const TIconImage> " << symbol << ";\nconst std::span<const TIconImage> " << symbol << " = images;\n";
    out.flush();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
