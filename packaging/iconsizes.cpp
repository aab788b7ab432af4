// Build helper: writes the program's icon at every size of the hicolor theme, from
// the one large picture, so that menus and docks never scale it themselves.
#include <cstdio>

#include <QDir>
#include <QImage>
#include <QString>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s picture.png output-folder icon-name size...\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read the picture %s\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
        QDir().mkpath(folder);
        const QImage icon =
            picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!icon.save(QStringLiteral("%1/%2.png").arg(folder, name))) {
            std::fprintf(stderr, "cannot write the %dx%d icon in %s\n", size, size, argv[2]);
            return 1;
        }
    }
    return 0;
}
