#include "coretexts.h"

#include <array>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QRegularExpression>

#include "platform/qtstrings.h"

namespace quiffle {

namespace {

// The context every core text is translated in (lupdate reads the marks below).
constexpr const char *coreContext = "CoreText";

// Core's whole texts, as core writes them.
constexpr std::array wholeTexts{
    // The program's title; the About box shows it and, rarely, its shuffled form.
    QT_TRANSLATE_NOOP("CoreText", "FLARB quiffle program"),
    QT_TRANSLATE_NOOP("CoreText", "FALRB qfifule porgarm"),
    QT_TRANSLATE_NOOP("CoreText", "Copyright © 2026 FLARB. All rights reserved."),
    QT_TRANSLATE_NOOP("CoreText", "Version number not available."),
    QT_TRANSLATE_NOOP("CoreText", "\"TAKE CARE OF THE SENSE,\r\nAND THE SOUNDS\r\nWILL TAKE "
                                  "CARE\r\nOF THEMSELVES.\"\r\n          Lewis Carroll"),
    // The Instructions window's text.
    QT_TRANSLATE_NOOP("CoreText", "FLARB Quiffle Program\r\n"
                                  "\r\n"
                                  "A small application to randomly mix \r\n"
                                  "up the letters in words leaving the \r\n"
                                  "first and last letters in place.\r\n"
                                  "\r\n"
                                  "Being able to read this kind of text \r\n"
                                  "is sometimes lightheartedly called \r\n"
                                  "typoglycemia.\r\n"
                                  "\r\n"
                                  "Simply open a source file in the left \r\n"
                                  "window, click the \"Quiffle\" button \r\n"
                                  "and the processed text appears in \r\n"
                                  "the right window.\r\n"
                                  "\r\n"
                                  "Simple editing is possible and the \r\n"
                                  "files can be opened, saved, and \r\n"
                                  "printed from the menu.\r\n"
                                  "\r\n"
                                  "More usefully the text can be copied \r\n"
                                  "from this application to a word \r\n"
                                  "processor or email client for more \r\n"
                                  "complex formatting.  Right click on \r\n"
                                  "the text and use the popup menu to \r\n"
                                  "copy and paste text."),
    // The Instructions window's note on the letter rule, after its text.
    QT_TRANSLATE_NOOP("CoreText", "Letters of All Alphabets, in the \r\n"
                                  "Options menu, shuffles the letters \r\n"
                                  "of every alphabet: Russian, Greek, \r\n"
                                  "Hindi, Thai and the others. Without \r\n"
                                  "it only the letters A to Z are \r\n"
                                  "shuffled."),
    // The Instructions window's notes on the keys, the options, the seed, the answer key
    // and quiffle-cli, after the note on the letter rule.
    QT_TRANSLATE_NOOP("CoreText", "The \"Quiffle\" button also answers \r\n"
                                  "Alt+Q, Ctrl+R and F5.\r\n"
                                  "\r\n"
                                  "Scramble Options..., in the Options \r\n"
                                  "menu, chooses which words change \r\n"
                                  "(the shortest, and what share of \r\n"
                                  "them), how (shuffle, swap two \r\n"
                                  "letters, or put other letters in \r\n"
                                  "their place), which letters may \r\n"
                                  "move, and a word list of real words \r\n"
                                  "the scrambled words must not become.\r\n"
                                  "\r\n"
                                  "Every run starts from a seed, a \r\n"
                                  "number from 0 to 4294967295. The \r\n"
                                  "Options show the last run's seed; \r\n"
                                  "choose Fixed to start every run \r\n"
                                  "from one seed: the same text and \r\n"
                                  "options then give the same result.\r\n"
                                  "\r\n"
                                  "Save Answer Key..., in the File \r\n"
                                  "menu, writes each word the last run \r\n"
                                  "changed beside its original, as a \r\n"
                                  "CSV file for a spreadsheet.\r\n"
                                  "\r\n"
                                  "quiffle-cli does the same in a \r\n"
                                  "terminal or a script, with the same \r\n"
                                  "options, and the same seed gives the \r\n"
                                  "same text in both: see \r\n"
                                  "quiffle-cli --help."),
    // The banners' taglines.
    QT_TRANSLATE_NOOP("CoreText", "quiffle is free software, with the compliments of FLARB:"),
    QT_TRANSLATE_NOOP("CoreText", "Word games, crosswords and a fresh riddle every day at:"),
    QT_TRANSLATE_NOOP("CoreText", "Learn to type faster with free ten-minute lessons at:"),
    QT_TRANSLATE_NOOP("CoreText", "Like quiffle? Untangle any jumble with FLARB Anagrammer:"),
    QT_TRANSLATE_NOOP("CoreText", "Stuck on a clue? Friendly puzzlers are waiting for you @"),
    QT_TRANSLATE_NOOP("CoreText", "Typing practice for every keyboard, free of charge @"),
    // Why a file could not be read or written.
    QT_TRANSLATE_NOOP("CoreText", "Is a FIFO (named pipe), not a regular file"),
    QT_TRANSLATE_NOOP("CoreText", "Is a socket, not a regular file"),
    QT_TRANSLATE_NOOP("CoreText", "Is a device, not a regular file"),
    QT_TRANSLATE_NOOP("CoreText", "Not a regular file"),
    QT_TRANSLATE_NOOP("CoreText", "Input/output error"),
    QT_TRANSLATE_NOOP("CoreText", "Read error"),
    QT_TRANSLATE_NOOP("CoreText", "Cannot open file"),
    QT_TRANSLATE_NOOP("CoreText", "Not enough memory"),
    QT_TRANSLATE_NOOP("CoreText", "The file name is empty"),
    QT_TRANSLATE_NOOP("CoreText", "The file is already written"),
    QT_TRANSLATE_NOOP("CoreText", "The file is locked by another process"),
    QT_TRANSLATE_NOOP("CoreText", "The file was moved while it was being opened"),
    QT_TRANSLATE_NOOP("CoreText", "cannot find the file the symbolic link leads to"),
    QT_TRANSLATE_NOOP("CoreText", "The value holds a line break or a NUL character"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid section name"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid key name"),
    QT_TRANSLATE_NOOP("CoreText", "The file is larger than 1 MiB, so it is left as it is; "
                                  "settings changed now are kept until the program ends"),
    // The font descriptor reader's complaints.
    QT_TRANSLATE_NOOP("CoreText", "Line too long"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid string constant"),
    QT_TRANSLATE_NOOP("CoreText", "Identifier expected"),
    QT_TRANSLATE_NOOP("CoreText", "String expected"),
    QT_TRANSLATE_NOOP("CoreText", "Number expected"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid binary value"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid property value"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid property path"),
};

// Core's composed texts: %1, %2 ... stand for the parts core puts in.
constexpr std::array patterns{
    QT_TRANSLATE_NOOP("CoreText", "Version %1.%2 Release %3.%4"),
    // Why a word list cannot be read; the most particular first.
    QT_TRANSLATE_NOOP("CoreText", "cannot read '%1': its words are in %2, and only UTF-8 and "
                                  "ISO8859-1 dictionaries are read"),
    QT_TRANSLATE_NOOP("CoreText", "cannot read '%1': it is not UTF-8 text"),
    QT_TRANSLATE_NOOP("CoreText",
                      "cannot read '%1': it is larger than 256 MiB, the most a word list may hold"),
    QT_TRANSLATE_NOOP("CoreText", "cannot read '%1': %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot read '%1'"),
    QT_TRANSLATE_NOOP("CoreText", "cannot open '%1': %2"),
    // Why a file could not be replaced; the system's reason after the colon.
    QT_TRANSLATE_NOOP("CoreText", "cannot keep a copy of the old text: %1"),
    QT_TRANSLATE_NOOP("CoreText", "cannot follow the symbolic link: %1"),
    QT_TRANSLATE_NOOP("CoreText", "%1 on line %2"),
    QT_TRANSLATE_NOOP("CoreText", "Error reading %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "Ancestor for '%1' not found"),
    QT_TRANSLATE_NOOP("CoreText", "Class %1 not found"),
    QT_TRANSLATE_NOOP("CoreText", "Property %1 does not exist"),
    QT_TRANSLATE_NOOP("CoreText", "A component named %1 already exists"),
    QT_TRANSLATE_NOOP("CoreText", "'%1' is not a valid component name"),
    QT_TRANSLATE_NOOP("CoreText", "'%1' expected"),
    QT_TRANSLATE_NOOP("CoreText", "%1 expected"),
};

QString translated(const char *english)
{
    return QCoreApplication::translate(coreContext, english);
}

// The pattern as an expression that matches the whole text and captures each part;
// the numbers of the parts in the order they appear.
struct CompiledPattern
{
    QRegularExpression expression;
    std::vector<int> parts;
};

CompiledPattern compile(const QString &pattern)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    CompiledPattern compiled;
    QString expression = QStringLiteral("^");
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        expression += QRegularExpression::escape(pattern.mid(from, m.capturedStart() - from));
        expression += QStringLiteral("(.+?)");
        compiled.parts.push_back(m.captured(1).toInt());
        from = m.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from)) + QStringLiteral("$");
    compiled.expression.setPattern(expression);
    compiled.expression.setPatternOptions(QRegularExpression::DotMatchesEverythingOption);
    return compiled;
}

// Puts the parts into a translated pattern in one pass, so that a part holding "%2"
// is never filled in again.
QString fill(const QString &pattern, const std::vector<QString> &parts)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            const auto n = static_cast<std::size_t>(pattern.at(i + 1).digitValue());
            if (n >= 1 && n <= parts.size()) {
                out += parts[n - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::optional<QString> fromPattern(const QString &text)
{
    static const std::vector<CompiledPattern> compiled = [] {
        std::vector<CompiledPattern> all;
        all.reserve(patterns.size());
        for (const char *p : patterns)
            all.push_back(compile(QString::fromUtf8(p)));
        return all;
    }();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const QRegularExpressionMatch m = compiled[i].expression.match(text);
        if (!m.hasMatch())
            continue;
        std::vector<QString> parts(compiled[i].parts.size());
        for (std::size_t k = 0; k < compiled[i].parts.size(); ++k) {
            const auto n = static_cast<std::size_t>(compiled[i].parts[k]);
            if (n >= 1 && n <= parts.size())
                parts[n - 1] = coreText(m.captured(static_cast<int>(k) + 1).toStdString());
        }
        return fill(translated(patterns[i]), parts);
    }
    return std::nullopt;
}

} // namespace

QString coreText(std::string_view english)
{
    for (const char *whole : wholeTexts)
        if (english == whole)
            return translated(whole);
    const QString text = toQString(english);
    return fromPattern(text).value_or(text);
}

QString coreText(const std::string &english)
{
    return coreText(std::string_view(english));
}

QString coreText(const char *english)
{
    return coreText(std::string_view(english));
}

} // namespace quiffle
