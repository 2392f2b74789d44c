// Build tool: turns the rendered PNG sizes of the icon into pixel arrays compiled into the
// program, so that setting the window icon at start-up decodes no image and loads no image
// format plugin.
//   icon_to_pixels OUT.cpp SIZE=PNG...

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_to_pixels OUT.cpp SIZE=PNG...\n");
        return 2;
    }
    QByteArray out = "// Made by icon_to_pixels from the rendered icon; not to be edited.\n\n"
                     "#include \"app/WindowIcon.h\"\n\nnamespace vuzovazu {\n\nnamespace {\n";
    // Kept apart from the arrays because its entries name them and so must follow the last of
    // them, after their namespace is closed.
    QByteArray table = "} // namespace\n\nconst std::array<TIconPixels, WindowIconSizeCount> "
                       "WindowIconPixels{{\n";
    int count = 0;
    for (int i = 2; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        const qsizetype equals = arg.indexOf('=');
        const int size = arg.left(equals).toInt();
        // Format_ARGB32 makes every pixel one 0xAARRGGBB value, the layout in which WindowIcon
        // reads the arrays back.
        const QImage image = QImage(QString::fromLocal8Bit(arg.mid(equals + 1)))
                                 .convertToFormat(QImage::Format_ARGB32);
        // The size becomes both width and height in the table, so a picture of other measures
        // would be misread later. A size that is no number parses as 0, which no loaded image
        // matches.
        if (equals < 0 || image.isNull() || image.width() != size || image.height() != size) {
            std::fprintf(stderr, "icon_to_pixels: cannot read %s as a %d x %d image\n", argv[i],
                         size, size);
            return 1;
        }
        out += "const std::uint32_t Pixels" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                out += ((x + y * size) % 8 == 0 ? "\n    0x" : " 0x") +
                       QByteArray::number(line[x], 16).rightJustified(8, '0') + ',';
        }
        out += "\n};\n";
        table +=
            "    {" + QByteArray::number(size) + ", Pixels" + QByteArray::number(size) + "},\n";
        ++count;
    }
    // A std::array given too few entries would compile with the rest zeroed, null pixel pointers
    // included; the generated assertion stops the build instead.
    out += table + "}};\nstatic_assert(" + QByteArray::number(count) +
           " == WindowIconSizeCount);\n\n} // namespace vuzovazu\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    // Writes are buffered, so a full disk may show only at the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "icon_to_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
