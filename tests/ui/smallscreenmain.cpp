// Runs the window tests of a high display scale: the offscreen platform with two
// screens of 1280 x 1024, 2560 x 2048 and 640 x 600 pixels, everything drawn at scale 2.
#include <cstdlib>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/fonts.h"

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    qt_message_output(type, context, message);
}

constexpr char screens[] = R"({
  "screens": [
    {"name": "small", "x": 0, "y": 0, "width": 1280, "height": 1024,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "large", "x": 1280, "y": 0, "width": 2560, "height": 2048,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "tiny", "x": 3840, "y": 0, "width": 640, "height": 600,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
  ]
})";

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietHandler);
    // English texts whatever the machine's locale, as in every window test.
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    QTemporaryDir runtimeDir;
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
    const QString config = runtimeDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(screens) != qint64(sizeof screens - 1))
        return 2;
    file.close();
    const QByteArray platform = "offscreen:configfile=" + QFile::encodeName(config);
    setenv("QT_QPA_PLATFORM", platform.constData(), 1);
    setenv("QT_SCALE_FACTOR", "2", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    quiffle::registerFontSubstitutes();
    return RUN_ALL_TESTS();
}
