// The Worksheet dialog: the title, the instruction, the parts of the sheet, the
// number of versions and the layout, with a live preview of every page, and the
// sheet printed through the program's print path (abort included) or exported as
// PDF or ODT.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QDialog>

#include "core/worksheet/worksheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QSpinBox;
class QTimer;

namespace quiffle {

class Dialogs;
class Printer;
class WordList;

class WorksheetDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(WorksheetDialog)

public:
    // The versions are made from `source` (a pane's bytes) by `recipe` from `seed`;
    // `folder` is where the export dialogs open.
    WorksheetDialog(QWidget *parent, Dialogs &dialogs, Printer &printer, std::string source,
                    const engine::Recipe &recipe, std::uint32_t seed,
                    std::shared_ptr<const WordList> list, const QString &folder);
    ~WorksheetDialog() override;

    // The controls, for the window's tests.
    QLabel *seedText = nullptr;
    QLineEdit *title = nullptr;
    QLineEdit *instruction = nullptr;
    QCheckBox *nameLine = nullptr;
    QCheckBox *numberedLines = nullptr;
    QCheckBox *wordBank = nullptr;
    QSpinBox *versions = nullptr;
    QComboBox *layout = nullptr;
    QPrintPreviewWidget *preview = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *exportPdfButton = nullptr;
    QPushButton *exportOdtButton = nullptr;
    QPushButton *closeButton = nullptr;

    // The sheet as the controls now ask for it (made again after a change).
    const worksheet::Worksheet &sheet();
    worksheet::Layout chosenLayout() const;
    bool printing() const { return printing_; }

    // Prints through the print dialog, or stops the job that is printing.
    void printClick();
    void exportPdfClick();
    void exportOdtClick();

protected:
    void reject() override;

private:
    void createControls();
    QWidget *createSettings();
    void connectControls();
    void changed();
    worksheet::Worksheet made() const;
    void paintPreview(QPrinter *printer);
    void print();
    void setPrinting(bool on);
    std::optional<QString> askFile(const QString &caption, const QString &filter,
                                   const QString &suffix);
    void guarded(const std::function<void()> &handler);

    Dialogs &dialogs_;
    Printer &printer_;
    std::string source_;
    engine::Recipe recipe_;
    std::uint32_t seed_;
    std::shared_ptr<const WordList> list_;
    QString folder_;
    std::optional<worksheet::Worksheet> sheet_; // none: to be made again
    QTimer *remakeTimer_ = nullptr;
    bool printing_ = false;
    bool abortRequested_ = false;
};

// Runs the dialog; tests put a scripted one in.
using WorksheetDialogRunner = std::function<void(WorksheetDialog &)>;

} // namespace quiffle
