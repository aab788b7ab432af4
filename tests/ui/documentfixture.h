// A main window with files around it: helpers to put bytes on disk, read them
// back, and look into the settings file.
#pragma once

#include <QFile>

#include "core/settings/profilefile.h"
#include "tests/support/testfiles.h"
#include "tests/ui/mainfixture.h"

namespace quiffle::testing {

class DocumentTest : public MainWindowTest
{
public:
    static std::string contents(const QString &path)
    {
        return contentsOf(QFile::encodeName(path).toStdString());
    }

protected:
    QString put(const QString &name, std::string_view bytes)
    {
        QString path = program.file(name);
        writeFile(QFile::encodeName(path).toStdString(), bytes);
        return path;
    }
    std::string setting(std::string_view key) const
    {
        return ProfileFile(QFile::encodeName(program.settingsFile()).toStdString())
            .read("Main", key, "<missing>");
    }
    QStringList reopenPaths() const
    {
        QStringList paths;
        for (const std::string &entry : form->ReopenList)
            paths << QString::fromStdString(entry);
        return paths;
    }
    // Opens a file through the File menu's open command and its dialog.
    void openThroughDialog(const QString &path)
    {
        dialogs.chooseFile(path);
        form->Open1->trigger();
    }
    void userTypesIn(QPlainTextEdit *pane, const QString &text)
    {
        pane->setFocus();
        pane->moveCursor(QTextCursor::End);
        pane->insertPlainText(text);
    }
};

} // namespace quiffle::testing
