// Our own font dialog: face, style and size, the effects (strike-out, underline,
// colour from the basic colours), the script, and a sample that follows every choice.
#pragma once

#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>

#include "core/font/font.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace quiffle {

// A script of the dialog and the character set it stands for.
struct FontScript
{
    std::uint8_t charset;
    const char *name;
    QFontDatabase::WritingSystem writingSystem; // Any: no matching writing system
};

// The scripts a face offers, in the dialog's order.
std::vector<FontScript> scriptsOfFace(const QString &face);
// The script shown for a character set, also one no face offers.
FontScript scriptOfCharset(std::uint8_t charset);

class FontChooser : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(FontChooser)

public:
    FontChooser(const Font &font, int pixelsPerInch, QWidget *parent = nullptr);

    FontDialogAnswer answer() const;

    // Controls, for tests and for the screen reader's names.
    QLineEdit *faceEdit = nullptr;
    QListWidget *faceList = nullptr;
    QListWidget *styleList = nullptr;
    QComboBox *sizeBox = nullptr;
    QCheckBox *strikeOut = nullptr;
    QCheckBox *underline = nullptr;
    QComboBox *colorBox = nullptr;
    QComboBox *scriptBox = nullptr;
    QLabel *sample = nullptr;

private:
    QWidget *createFacePart();
    QWidget *createEffects();
    void fillScripts(const QString &face, std::uint8_t keep, bool offerKept);
    void faceTyped(const QString &text);
    void updateSample();

    Font start_;
    int ppi_;
    int startColor_ = 0;
};

// Runs the dialog modally; nullopt when the user cancels.
std::optional<FontDialogAnswer> runFontDialog(QWidget *parent, const Font &font);

} // namespace quiffle
