// The window program's command line: a file to open, --help and --version.
#pragma once

#include <QString>
#include <QStringList>

namespace quiffle {

struct CommandLine
{
    enum class Action { Run, Help, Version, Fail };
    Action action = Action::Run;
    // The file to open, empty for none.
    QString file;
    // Files named after the first, which are not opened.
    QStringList ignored;
    // What --help, --version or a mistake prints.
    QString text;
};

// arguments as QCoreApplication::arguments() gives them, the program's name first.
CommandLine readCommandLine(const QStringList &arguments);

// Whether argv asks for --help or --version, which are answered before the window
// system is reached, so that they work where no display is.
bool asksOnlyForText(int argc, const char *const *argv);

} // namespace quiffle
