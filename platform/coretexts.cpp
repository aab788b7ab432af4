/*
 * Translates core's English texts by looking them up, first as whole texts, then as filled-in
 * patterns. A pattern match captures the parts, sends each back through coreText, and puts them
 * into the translated pattern. Text that fits neither way is returned unchanged.
 */
#include "coretexts.h"

#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QRegularExpression>

#include "core/text/englishtexts.h"
#include "platform/qtstrings.h"

namespace quiffle {

namespace {

// The context every core text is translated in (lupdate reads it with the texts).
constexpr const char *coreContext = "CoreText";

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

// For "%2 in %1" the expression is, escaping aside, ^(.+?) in (.+?)$ and parts is {2, 1}: capture
// 1 belongs to %2. The literal text is escaped so that a dot or bracket in it matches only itself.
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
    // Lets a part span line breaks, which a dot does not match by default.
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
        // A % without a digit, or with a number that has no part, is copied as it stands. "%2: %1"
        // with parts {a, b} gives "b: a".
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
    // Compiled once, from the English patterns, so the expressions do not depend on the language;
    // index i here is index i in texts::patterns.
    static const std::vector<CompiledPattern> compiled = [] {
        std::vector<CompiledPattern> all;
        all.reserve(texts::patterns.size());
        for (const char *p : texts::patterns)
            all.push_back(compile(QString::fromUtf8(p)));
        return all;
    }();
    // The first pattern that matches wins, so the order of texts::patterns matters where two fit
    // the same text.
    for (std::size_t i = 0; i < texts::patterns.size(); ++i) {
        const QRegularExpressionMatch m = compiled[i].expression.match(text);
        if (!m.hasMatch())
            continue;
        std::vector<QString> parts(compiled[i].parts.size());
        for (std::size_t k = 0; k < compiled[i].parts.size(); ++k) {
            const auto n = static_cast<std::size_t>(compiled[i].parts[k]);
            if (n >= 1 && n <= parts.size())
                parts[n - 1] = coreText(m.captured(static_cast<int>(k) + 1).toStdString());
        }
        return fill(translated(texts::patterns[i]), parts);
    }
    return std::nullopt;
}

} // namespace

// Whole texts go first, so one that also fits a pattern keeps its own translation. The table's
// pointer is passed on because a string_view need not end in a NUL.
QString coreText(std::string_view english)
{
    for (const char *whole : texts::wholeTexts)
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
