/*
 * Turns the program's arguments into a CommandLine and scans raw argv for options that are
 * answered by text alone. readCommandLine builds a fresh parser and tests help, then version, then
 * a parse error, and only then takes file names. asksOnlyForText needs no Qt application object,
 * so it can run before one is chosen.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace quiffle {

namespace {

// parser must stay declared before help and version: members are initialised in declaration order,
// and both come from calls on it.
struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Makes a copy of a text with the inner letters of every word shuffled."));
        parser.addPositionalArgument(QStringLiteral("file"),
                                     QStringLiteral("A text file to open in the source pane."),
                                     QStringLiteral("[file]"));
    }
};

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    Parser p;
    CommandLine line;
    const bool parsed = p.parser.parse(arguments);
    // Tested before parsed, so "--help --bogus" still prints the help instead of the error.
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::Action::Help;
        line.text = p.parser.helpText();
        return line;
    }
    if (p.parser.isSet(p.version)) {
        line.action = CommandLine::Action::Version;
        line.text = QStringLiteral("quiffle " QUIFFLE_VERSION_TEXT "\n");
        return line;
    }
    if (!parsed) {
        line.action = CommandLine::Action::Fail;
        line.text = QStringLiteral("quiffle: %1\nTry 'quiffle --help' for more information.\n")
                        .arg(p.parser.errorText());
        return line;
    }
    QStringList files = p.parser.positionalArguments();
    if (files.isEmpty())
        return line;
    // The window's own later changes of folder never change what the name means.
    line.file = QFileInfo(files.takeFirst()).absoluteFilePath();
    // takeFirst has removed the opened name: "a b c" leaves b and c here.
    line.ignored = files;
    return line;
}

bool asksOnlyForText(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // After "--" everything is a file name, so "-- --help" asks for a file called --help.
        if (argument == QStringLiteral("--"))
            return false;
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h") ||
            argument == QStringLiteral("-?") || argument == QStringLiteral("--help-all") ||
            argument == QStringLiteral("--version") || argument == QStringLiteral("-v"))
            return true;
    }
    return false;
}

} // namespace quiffle
