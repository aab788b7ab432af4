#include "startup.h"

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include "core/files/keptcopies.h"
#include "core/windows/messages.h"
#include "platform/coretexts.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/qtstrings.h"
#include "platform/services.h"
#include "platform/translations.h"
#include "ui/About.h"
#include "ui/Help.h"
#include "ui/Main.h"
#include "ui/commandline.h"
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

const char *const desktopFileName = "org.flarb.quiffle";

// Prints what --help, --version or a mistake on the command line asks for; the
// program's exit status.
int answer(const CommandLine &line)
{
    const bool mistake = line.action == CommandLine::Action::Fail;
    std::fputs(line.text.toLocal8Bit().constData(), mistake ? stderr : stdout);
    return mistake ? 1 : 0;
}

} // namespace

void tellOfKeptCopies(Dialogs &dialogs, QWidget *owner)
{
    for (const KeptCopy &kept : takeKeptCopies()) {
        MessageRequest request;
        request.kind = MessageKind::Information;
        request.title = coreText(ApplicationTitle);
        request.text = QCoreApplication::translate(
                           "Startup", "Saving %1 was stopped before it was finished, so the "
                                      "file may be incomplete.\rIts previous text is kept in %2.")
                           .arg(shownPath(QFile::decodeName(kept.file.c_str())),
                                shownPath(QFile::decodeName(kept.copy.c_str())));
        request.buttons = Ok;
        request.owner = owner;
        dialogs.message(request);
    }
}

int runApplication(int &argc, char **argv, const StartupObserver &observer)
{
    if (asksOnlyForText(argc, argv)) {
        // Answered without the window system, as where no display is.
        const QCoreApplication text(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("quiffle"));
        return answer(readCommandLine(QCoreApplication::arguments()));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quiffle"));
    // Under Wayland the compositor finds the program's icon and name through it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
    // Read once the window system has taken its own options (-platform, -style...).
    const CommandLine line = readCommandLine(QCoreApplication::arguments());
    if (line.action != CommandLine::Action::Run)
        return answer(line);
    if (!line.ignored.isEmpty())
        std::fprintf(stderr, "quiffle: one file is opened at a time; ignored: %s\n",
                     line.ignored.join(QStringLiteral(" ")).toLocal8Bit().constData());
    // Before any window exists: every text is translated as it is created.
    const Translations translations(QLocale::system());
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
    if (!line.file.isEmpty())
        main->OpenAtStart(line.file);
    main->show();
    QTimer::singleShot(0, main.get(),
                       [&dialogs, owner = about.get()] { tellOfKeptCopies(dialogs, owner); });
    if (observer.mainShown)
        QTimer::singleShot(0, main.get(), [&observer] { observer.mainShown(); });
    return QApplication::exec();
}

} // namespace quiffle
