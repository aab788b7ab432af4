// quiffle-worksheet: the worksheets of quiffle-cli --worksheet, laid out with Qt on
// the offscreen platform, so that they are made without a display.
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include <QGuiApplication>

#include "commandline.h"
#include "files.h"
#include "makesheet.h"

namespace {

// Qt's notes about the platform (no runtime folder, no screen) are not the user's
// business; its errors are.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    using namespace quiffle::cli;
    openClosedStandardDescriptors();
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : argc), argv + argc);
    CommandLine line;
    try {
        line = parseCommandLine(args);
        if (!line.help && !line.version)
            applyPreset(line);
    } catch (const UsageError &error) {
        std::cerr << "quiffle-cli: " << error.message << "; try 'quiffle-cli --help'\n";
        return 2;
    }
    if (line.help || line.version) {
        std::cout << (line.help ? helpText() : VersionText());
        return 0;
    }
    if (!line.worksheet) {
        std::cerr << "quiffle-worksheet makes the worksheets of quiffle-cli --worksheet=FILE\n";
        return 2;
    }
    installSignalHandlers();
    qInstallMessageHandler(quietHandler);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt reads options of its own from the command line: it gets the program's name only.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    return makeSheet(line);
}
