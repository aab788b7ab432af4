#include "startup.h"

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include "core/files/keptcopies.h"
#include "core/windows/messages.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/qtstrings.h"
#include "platform/services.h"
#include "ui/About.h"
#include "ui/Help.h"
#include "ui/Main.h"
#include "ui/pictures.h"

namespace quiffle {

namespace {

// The splash must be on screen before the main window is built. The window
// system shows it only once it has been mapped, so wait for that (a short,
// bounded wait that handles no input) and paint it at once.
void paintNow(QWidget *window)
{
    QElapsedTimer waited;
    waited.start();
    while (window->windowHandle() && !window->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 20);
    window->repaint();
}

} // namespace

void tellOfKeptCopies(Dialogs &dialogs, QWidget *owner)
{
    for (const KeptCopy &kept : takeKeptCopies()) {
        MessageRequest request;
        request.kind = MessageKind::Information;
        request.title = toQString(ApplicationTitle);
        request.text =
            QStringLiteral("Saving %1 was stopped before it was finished, so the file "
                           "may be incomplete.\rIts previous text is kept in %2.")
                .arg(QFile::decodeName(kept.file.c_str()), QFile::decodeName(kept.copy.c_str()));
        request.buttons = Ok;
        request.owner = owner;
        dialogs.message(request);
    }
}

int runApplication(int &argc, char **argv, const StartupObserver &observer)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quiffle"));
    registerFontSubstitutes();
    QtDialogs dialogs;
    QtDesktopOpener opener;
    QtPrinter printer;
    const Services services{dialogs, opener, printer};

    loadPictures();
    QApplication::setWindowIcon(programIcon());
    auto about = std::make_unique<TFormABOUT>(services);
    about->show();
    paintNow(about.get());
    if (observer.splashPainted)
        observer.splashPainted();

    auto main = std::make_unique<TFormMain>(services, QCoreApplication::applicationFilePath());
    // Owned here for the whole event loop; the main window finds it by its name.
    auto help = std::make_unique<TFormHelp>();
    main->show();
    QTimer::singleShot(0, main.get(),
                       [&dialogs, owner = about.get()] { tellOfKeptCopies(dialogs, owner); });
    if (observer.mainShown)
        QTimer::singleShot(0, main.get(), [&observer] { observer.mainShown(); });
    return QApplication::exec();
}

} // namespace quiffle
