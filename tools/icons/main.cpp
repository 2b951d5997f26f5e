// mondaro-icons: writes the program's own icon as the PNG files of the freedesktop icon theme,
// FOLDER/hicolor/NxN/apps/NAME.png for every size, drawn at each size (no scaling).
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

#include "ResourceIcons.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mondaro-icons FOLDER NAME\n");
        return 2;
    }
    // Drawing needs no display; the fonts come from the system's font configuration.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sized = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        const QString file = sized + "/" + name + ".png";
        const QPixmap picture = mondaro::ResourceIconPicture(mondaro::kIconMainWindow, size);
        if (!QDir().mkpath(sized) || picture.isNull() || !picture.save(file, "PNG")) {
            std::fprintf(stderr, "mondaro-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
