// quiffle-cli run over some bytes, to compare the window's result and key with the
// command's on the same recipe.
#pragma once

#include <string>

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "tests/ui/documentfixture.h"

namespace quiffle::testing {

struct CliRun
{
    std::string out;
    std::string key;
};

// The command with `args`, its output beside `keyPath` and its key at it.
inline CliRun runCli(const std::string &bytes, QStringList args, const QString &keyPath)
{
    QProcess cli;
    args << QStringLiteral("--key") << keyPath << QStringLiteral("-o")
         << keyPath + QStringLiteral(".out");
    cli.start(QStringLiteral(QUIFFLE_CLI_PATH), args);
    cli.write(bytes.data(), static_cast<qint64>(bytes.size()));
    cli.closeWriteChannel();
    cli.waitForFinished(60'000);
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return {DocumentTest::contents(keyPath + QStringLiteral(".out")),
            DocumentTest::contents(keyPath)};
}

// A key's text after the line that names the program (and its version).
inline std::string afterProgramLine(const std::string &key)
{
    return key.substr(key.find('\n') + 1);
}

} // namespace quiffle::testing
