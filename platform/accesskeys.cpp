/*
 * Keeps each action's caption as a property and builds the shown text from it, so applying access
 * keys again never starts from marked text. An action that never went through setPlainCaption
 * offers an empty caption.
 */
#include "accesskeys.h"

#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "core/windows/accesskeys.h"

namespace quiffle {

namespace {

constexpr const char *plainCaptionProperty = "plainCaption";

void applyTo(const QList<QAction *> &actions)
{
    // Separators take an empty entry, so that marked[i] still belongs to actions[i].
    std::vector<std::string> captions;
    for (QAction *a : actions)
        captions.push_back(a->isSeparator()
                               ? std::string()
                               : a->property(plainCaptionProperty).toString().toStdString());
    const std::vector<std::string> marked = assignAccessKeys(captions);
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (!actions[i]->isSeparator())
            actions[i]->setText(QString::fromStdString(marked[static_cast<std::size_t>(i)]));
}

} // namespace

void setPlainCaption(QAction *action, const QString &caption)
{
    action->setProperty(plainCaptionProperty, caption);
    // Qt reads a single & as an access-key mark, so "Cut & Paste" is set as "Cut && Paste".
    QString shown = caption;
    action->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

QString plainCaption(const QAction *action)
{
    return action->property(plainCaptionProperty).toString();
}

void applyAccessKeys(QMenu *menu)
{
    applyTo(menu->actions());
}

void applyAccessKeys(QMenuBar *bar)
{
    applyTo(bar->actions());
}

} // namespace quiffle
