// Runs GoogleTest inside a QApplication on the offscreen platform, so that window
// tests never need a display or a person.
#include <cstdlib>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/fonts.h"

namespace {

// The offscreen platform warns about every window feature it lacks.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    qt_message_output(type, context, message);
}

// The tests read the windows' English texts: a translation chosen from the machine's
// locale (a German CI machine) must never change what they see.
void pinEnglishLocale()
{
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietHandler);
    pinEnglishLocale();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir runtimeDir;
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    quiffle::registerFontSubstitutes();
    return RUN_ALL_TESTS();
}
