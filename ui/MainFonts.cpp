// The pane fonts: each pane shows a copy of its font dialog's font, and the settings
// file keeps that font's descriptor.
#include "Main.h"

#include <QPlainTextEdit>

#include "core/font/fontdescriptor.h"
#include "platform/coretexts.h"
#include "platform/failure.h"
#include "platform/fonts.h"
#include "platform/settingsfile.h"

namespace quiffle {

void TFormMain::readPaneFonts()
{
    ApplySourceFont(Settings->read(sourceFontKey));
    ApplyProcessedFont(Settings->read(processedFontKey));
}

void TFormMain::ApplySourceFont(const QString &Text)
{
    applyFont({FontDialogSourceFile, MemoIn, sourceFontKey}, Text);
}

void TFormMain::ApplyProcessedFont(const QString &Text)
{
    applyFont({FontDialogProcessedFile, MemoOut, processedFontKey}, Text);
}

void TFormMain::SourceFileFont1Click()
{
    chooseFont({FontDialogSourceFile, MemoIn, sourceFontKey});
}

void TFormMain::ProcessedFileFont1Click()
{
    chooseFont({FontDialogProcessedFile, MemoOut, processedFontKey});
}

// An empty text is not read: the pane then takes the dialog's font as it is.
void TFormMain::applyFont(PaneFont target, const QString &text)
{
    if (!text.isEmpty()) {
        const FontReading read = TextToFont(text.toStdString(), screenPixelsPerInch());
        if (!read.font)
            throw Failure(coreText(read.error));
        target.dialog = *read.font;
    }
    applyPaneFont(target.pane, target.dialog);
    // A failure ends the handler: at start-up, the other pane's font is not read.
    if (const Result<> written =
            Settings->write(target.key, QString::fromStdString(FontToText(target.dialog)));
        !written)
        throw Failure(written.message());
}

// The chosen font reaches the pane through its descriptor, so the pane shows exactly
// what the next start will read back.
void TFormMain::chooseFont(PaneFont target)
{
    const std::optional<FontDialogAnswer> answer = dialogs_.chooseFont(this, target.dialog);
    if (!answer)
        return;
    target.dialog = confirmedFont(target.dialog, *answer);
    applyFont(target, QString::fromStdString(FontToText(target.dialog)));
}

} // namespace quiffle
