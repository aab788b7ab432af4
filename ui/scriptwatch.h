// Looks at the text that arrives in a pane for letters no installed font can show:
// the pane would show empty boxes, and nothing else would tell the user why.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include <QObject>
#include <QString>
#include <QStringList>

class QFont;
class QPlainTextEdit;
class QTimer;

namespace quiffle {

class ScriptWatch : public QObject
{
public:
    // onMissing gets the names of the scripts without a font, once the text that
    // brought them has arrived.
    ScriptWatch(QPlainTextEdit *pane, std::function<void(const QStringList &)> onMissing);

    // Whether the fonts show these letters (the installed fonts'; tests put a stand-in in).
    std::function<bool(const QFont &, const QString &)> fontsShow;
    // Text that arrives while this says so is not looked at: a run's result, whose
    // letters are the source's.
    std::function<bool()> ignoring;

private:
    void arrived(int position, int added);
    void look();
    bool shows(const QFont &font, const std::string &script, const QString &letters);

    QPlainTextEdit *pane_;
    std::function<void(const QStringList &)> onMissing_;
    QTimer *later_;
    int from_ = -1;
    int to_ = -1;
    // A font's answer for a script, asked once: typing asks again at every letter.
    std::map<std::pair<QString, std::string>, bool> known_;
};

} // namespace quiffle
