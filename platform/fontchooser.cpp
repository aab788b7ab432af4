/*
 * Builds and runs a modal font dialog and turns the state of its controls into a FontDialogAnswer.
 * The constructor fills the controls from the start font, connects them and draws the first
 * sample. After that, changes in the controls lead to updateSample(), which reads them through
 * answer(); runFontDialog() uses the same method after OK, so sample and result come from one
 * reading. Since answer() reads the controls together, they must all exist before a change signal
 * fires. The start font is kept as the fallback for unusable input and as the yardstick for the
 * changed flags.
 */
#include "fontchooser.h"

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "platform/fonts.h"

namespace quiffle {

namespace {

using WS = QFontDatabase::WritingSystem;

// Ties a character set number to its name and to the writing system Qt is asked about. Several
// sets share Latin, so a Latin face offers Western, Central European, Turkish and Baltic together.
// Rows with Any are never offered for a face, but scriptOfCharset() still finds their names when a
// font opens with one. The row order is the order shown.
constexpr std::array<FontScript, 19> scripts{{
    {0, QT_TRANSLATE_NOOP("FontChooser", "Western"), WS::Latin},
    {238, QT_TRANSLATE_NOOP("FontChooser", "Central European"), WS::Latin},
    {204, QT_TRANSLATE_NOOP("FontChooser", "Cyrillic"), WS::Cyrillic},
    {161, QT_TRANSLATE_NOOP("FontChooser", "Greek"), WS::Greek},
    {162, QT_TRANSLATE_NOOP("FontChooser", "Turkish"), WS::Latin},
    {177, QT_TRANSLATE_NOOP("FontChooser", "Hebrew"), WS::Hebrew},
    {178, QT_TRANSLATE_NOOP("FontChooser", "Arabic"), WS::Arabic},
    {186, QT_TRANSLATE_NOOP("FontChooser", "Baltic"), WS::Latin},
    {163, QT_TRANSLATE_NOOP("FontChooser", "Vietnamese"), WS::Vietnamese},
    {222, QT_TRANSLATE_NOOP("FontChooser", "Thai"), WS::Thai},
    {128, QT_TRANSLATE_NOOP("FontChooser", "Japanese"), WS::Japanese},
    {129, QT_TRANSLATE_NOOP("FontChooser", "Hangul"), WS::Korean},
    {134, QT_TRANSLATE_NOOP("FontChooser", "Chinese Simplified"), WS::SimplifiedChinese},
    {136, QT_TRANSLATE_NOOP("FontChooser", "Chinese Traditional"), WS::TraditionalChinese},
    {2, QT_TRANSLATE_NOOP("FontChooser", "Symbol"), WS::Symbol},
    {130, QT_TRANSLATE_NOOP("FontChooser", "Johab"), WS::Any},
    {77, QT_TRANSLATE_NOOP("FontChooser", "Mac"), WS::Any},
    {255, QT_TRANSLATE_NOOP("FontChooser", "OEM/DOS"), WS::Any},
    {1, QT_TRANSLATE_NOOP("FontChooser", "Default"), WS::Any},
}};

struct BasicColour
{
    const char *name;
    std::int32_t value; // 0x00BBGGRR
};

// Red is the lowest byte, the reverse of the usual RRGGBB notation: 0x000080 is Maroon and
// 0x800000 is Navy.
constexpr std::array<BasicColour, 16> basicColours{{
    {QT_TRANSLATE_NOOP("FontChooser", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("FontChooser", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("FontChooser", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("FontChooser", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("FontChooser", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("FontChooser", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("FontChooser", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("FontChooser", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("FontChooser", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("FontChooser", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("FontChooser", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("FontChooser", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("FontChooser", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("FontChooser", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("FontChooser", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("FontChooser", "White"), 0xFFFFFF},
}};

// Suggestions in points; the size box is editable and takes other whole sizes too.
constexpr std::array<int, 16> offeredSizes{8,  9,  10, 11, 12, 14, 16, 18,
                                           20, 22, 24, 26, 28, 36, 48, 72};

// The dialog's four styles, as the weight and slant they stand for.
struct StyleChoice
{
    const char *name;
    int weight;
    bool italic;
};

// The order is part of the logic: createFacePart() computes a row as 2 for bold plus 1 for italic,
// so bold italic is row 3, and answer() uses the row as an index here.
constexpr std::array<StyleChoice, 4> styles{{
    {QT_TRANSLATE_NOOP("FontChooser", "Regular"), 400, false},
    {QT_TRANSLATE_NOOP("FontChooser", "Italic"), 400, true},
    {QT_TRANSLATE_NOOP("FontChooser", "Bold"), 700, false},
    {QT_TRANSLATE_NOOP("FontChooser", "Bold Italic"), 700, true},
}};

// The faces Windows programs name, offered even though Linux knows them only
// through their substitutes.
const QStringList namedFaces{QStringLiteral("Arial"), QStringLiteral("Comic Sans MS"),
                             QStringLiteral("Courier New"), QStringLiteral("MS Sans Serif")};

QIcon swatch(std::int32_t value)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(textColor(value, QPalette()));
    // With the default one-pixel pen, drawRect() covers one pixel more than the given width and
    // height, so 15 by 11 frames the 16 by 12 pixmap exactly. The painter is a temporary, so
    // painting has ended before the icon takes the pixmap.
    QPainter(&pixmap).drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// An installed family stands for itself. For another name Qt's substitution table is asked, which
// gives the name back when it has no substitute.
QString faceOrSubstitute(const QString &face)
{
    return QFontDatabase::hasFamily(face) ? face : QFont::substitute(face);
}

} // namespace

// The result keeps the table's order and may be empty, a case fillScripts() has to cover.
std::vector<FontScript> scriptsOfFace(const QString &face)
{
    const QList<WS> systems = QFontDatabase::writingSystems(faceOrSubstitute(face));
    std::vector<FontScript> offered;
    for (const FontScript &s : scripts)
        if (s.writingSystem != WS::Any && systems.contains(s.writingSystem))
            offered.push_back(s);
    return offered;
}

FontScript scriptOfCharset(std::uint8_t charset)
{
    for (const FontScript &s : scripts)
        if (s.charset == charset)
            return s;
    // An unlisted number still gives a usable entry, but with a null name: callers must check the
    // name before translating it.
    return {charset, nullptr, WS::Any};
}

FontChooser::FontChooser(const Font &font, int pixelsPerInch, QWidget *parent)
    : QDialog(parent), start_(font), ppi_(pixelsPerInch)
{
    setWindowTitle(tr("Font"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(createFacePart(), 0, 0, 1, 2);
    grid->addWidget(createEffects(), 1, 0);
    auto *sampleBox = new QGroupBox(tr("Sample"));
    sample = new QLabel(QStringLiteral("AaBbYyZz"));
    sample->setAlignment(Qt::AlignCenter);
    sample->setFixedSize(220, 70);
    sample->setAccessibleName(tr("Sample"));
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample);
    scriptBox = new QComboBox;
    scriptBox->setAccessibleName(tr("Script"));
    sampleLayout->addWidget(new QLabel(tr("Script:")));
    sampleLayout->addWidget(scriptBox);
    grid->addWidget(sampleBox, 1, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 2, 0, 1, 2);

    // The box is filled before its signal is connected, and the sample is drawn once at the end,
    // when the controls hold their start values. This is the one call that offers a character set
    // the face lacks, so opening the dialog does not alter the font's script by itself.
    fillScripts(QString::fromStdString(font.Name), font.Charset, true);
    connect(scriptBox, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    connect(faceList, &QListWidget::currentTextChanged, this, [this](const QString &face) {
        if (face.isEmpty())
            return;
        // setText() does not emit textEdited, so writing the chosen face into the edit does not
        // start faceTyped().
        if (faceEdit->text() != face)
            faceEdit->setText(face);
        // The selected script is passed by value, read before fillScripts() clears the box that
        // holds it.
        fillScripts(face, static_cast<std::uint8_t>(scriptBox->currentData().toInt()), false);
        updateSample();
    });
    updateSample();
}

QWidget *FontChooser::createFacePart()
{
    auto *part = new QWidget;
    auto *grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Font:")), 0, 0);
    grid->addWidget(new QLabel(tr("Font style:")), 0, 1);
    grid->addWidget(new QLabel(tr("Size:")), 0, 2);

    const QString face = QString::fromStdString(start_.Name);
    faceEdit = new QLineEdit(face);
    faceEdit->setAccessibleName(tr("Font"));
    faceList = new QListWidget;
    faceList->setAccessibleName(tr("Fonts"));
    // A named face may be installed as well, hence the removal of duplicates below. The start
    // font's face is added even when Qt does not know it, so that the list can select it.
    QStringList faces = QFontDatabase::families() + namedFaces;
    if (!faces.contains(face))
        faces << face;
    faces.removeDuplicates();
    faces.sort(Qt::CaseInsensitive);
    faceList->addItems(faces);
    const auto current = faceList->findItems(face, Qt::MatchExactly);
    if (!current.isEmpty())
        faceList->setCurrentItem(current.front());
    // textEdited reports the user's typing only, not text set by the program, which keeps the edit
    // and the list from driving each other in a loop.
    connect(faceEdit, &QLineEdit::textEdited, this, [this](const QString &t) { faceTyped(t); });
    grid->addWidget(faceEdit, 1, 0);
    grid->addWidget(faceList, 2, 0);

    styleList = new QListWidget;
    styleList->setAccessibleName(tr("Font style"));
    for (const StyleChoice &s : styles)
        styleList->addItem(tr(s.name));
    styleList->setCurrentRow(((start_.Style & fsBold) ? 2 : 0) +
                             ((start_.Style & fsItalic) ? 1 : 0));
    connect(styleList, &QListWidget::currentRowChanged, this, [this] { updateSample(); });
    grid->addWidget(styleList, 1, 1, 2, 1);

    sizeBox = new QComboBox;
    sizeBox->setAccessibleName(tr("Size"));
    sizeBox->setEditable(true);
    sizeBox->setMinimumWidth(64);
    sizeBox->setValidator(new QIntValidator(1, 1638, sizeBox));
    for (const int size : offeredSizes)
        sizeBox->addItem(QString::number(size));
    // A height without a size is shown as 8 points, and a negative size by its magnitude. The text
    // is set before the connection below, because updateSample() would reach for controls not yet
    // created.
    const auto points = sizeFromHeight(start_.Height, ppi_).value_or(8);
    sizeBox->setEditText(QString::number(points < 0 ? -points : points));
    connect(sizeBox, &QComboBox::editTextChanged, this, [this] { updateSample(); });
    grid->addWidget(sizeBox, 1, 2, 2, 1, Qt::AlignTop);
    return part;
}

QWidget *FontChooser::createEffects()
{
    auto *box = new QGroupBox(tr("Effects"));
    auto *layout = new QVBoxLayout(box);
    strikeOut = new QCheckBox(tr("Strikeout"));
    strikeOut->setChecked(start_.Style & fsStrikeOut);
    underline = new QCheckBox(tr("Underline"));
    underline->setChecked(start_.Style & fsUnderline);
    colorBox = new QComboBox;
    colorBox->setAccessibleName(tr("Color"));
    const QColor shown = textColor(start_.Color, palette());
    startColor_ = -1;
    for (const BasicColour &c : basicColours) {
        // Colours are compared as they are shown, not as stored numbers, so a start value that
        // resolves to the same colour as an entry selects that entry. The count before the item is
        // added is its index: for Red, nine entries precede it and the index is 9.
        if (startColor_ < 0 && textColor(c.value, palette()) == shown)
            startColor_ = colorBox->count();
        colorBox->addItem(swatch(c.value), tr(c.name), c.value);
    }
    // A colour outside the table gets an entry of its own at the top, which carries the start
    // value unchanged.
    if (startColor_ < 0) {
        colorBox->insertItem(0, tr("Custom"), start_.Color);
        startColor_ = 0;
    }
    colorBox->setCurrentIndex(startColor_);
    for (QCheckBox *check : {strikeOut, underline})
        connect(check, &QCheckBox::toggled, this, [this] { updateSample(); });
    connect(colorBox, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    layout->addWidget(strikeOut);
    layout->addWidget(underline);
    layout->addWidget(new QLabel(tr("Color:")));
    layout->addWidget(colorBox);
    layout->addStretch();
    return box;
}

// The face's scripts, with the one to keep selected when the face has it. When the
// dialog opens on a character set the face does not offer, that one is shown first.
void FontChooser::fillScripts(const QString &face, std::uint8_t keep, bool offerKept)
{
    // Clearing and refilling would otherwise signal index changes and draw the sample from a
    // half-filled box. Callers therefore call updateSample() themselves afterwards.
    const QSignalBlocker block(scriptBox);
    scriptBox->clear();
    for (const FontScript &s : scriptsOfFace(face))
        scriptBox->addItem(tr(s.name), s.charset);
    // The box is never left empty, so currentData() has a character set to give.
    if (scriptBox->count() == 0)
        scriptBox->addItem(tr("Western"), ANSI_CHARSET);
    // Greek (161) stays selected if the new face has it. If not, findData() gives -1 and the first
    // entry is taken, unless offerKept puts the old set on top, by name or, for an unlisted one,
    // by number.
    int index = scriptBox->findData(keep);
    if (index < 0 && offerKept) {
        const FontScript s = scriptOfCharset(keep);
        scriptBox->insertItem(0, s.name ? tr(s.name) : tr("Script %1").arg(keep), keep);
        index = 0;
    }
    scriptBox->setCurrentIndex(std::max(index, 0));
}

void FontChooser::faceTyped(const QString &text)
{
    const auto matches = faceList->findItems(text, Qt::MatchStartsWith);
    if (matches.isEmpty())
        return;
    // Unblocked, the list's handler would replace the typed text with the full name of the match:
    // typing "Ari" could turn into "Arial" under the user's hands. Blocking it also skips its
    // refill and redraw, so both are done here.
    const QSignalBlocker block(faceList);
    faceList->setCurrentItem(matches.front());
    faceList->scrollToItem(matches.front());
    fillScripts(text, static_cast<std::uint8_t>(scriptBox->currentData().toInt()), false);
    updateSample();
}

FontDialogAnswer FontChooser::answer() const
{
    FontDialogAnswer a;
    const QString face = faceEdit->text().trimmed();
    // An empty or blank name means the start font's face.
    a.name = face.isEmpty() ? start_.Name : face.toStdString();
    a.faceChanged = a.name != start_.Name;
    // toInt() gives 0 for an empty or unreadable text, which can occur while the user types; 8
    // points then stand in.
    const int points = sizeBox->currentText().toInt();
    a.height = heightFromSize(points > 0 ? points : 8, ppi_).value_or(start_.Height);
    // A list without a current row reports -1, which becomes row 0, Regular.
    const StyleChoice &style = styles[std::max(0, styleList->currentRow()) % styles.size()];
    a.weight = style.weight;
    a.italic = style.italic;
    a.underline = underline->isChecked();
    a.strikeOut = strikeOut->isChecked();
    a.charset = static_cast<std::uint8_t>(scriptBox->currentData().toInt());
    // This can become true without a touch on the script box, when a newly chosen face lacks the
    // old character set and fillScripts() fell back to the first one.
    a.scriptChanged = a.charset != start_.Charset;
    a.color = colorBox->currentData().toInt();
    // The entry's index is compared, not its value: the entry selected at the start may hold
    // another number than the start colour while showing the same colour. Untouched, it must not
    // count as a change.
    a.colorChanged = colorBox->currentIndex() != startColor_;
    return a;
}

void FontChooser::updateSample()
{
    const Font font = confirmedFont(start_, answer());
    QFont shown = toQFont(font);
    // The sample box shows at most what fits, as the platform's dialog does.
    if (shown.pixelSize() > 48)
        shown.setPixelSize(48);
    sample->setFont(shown);
    QPalette p = sample->palette();
    // The colour is resolved against the dialog's palette, not the label's, which this method
    // itself has altered on earlier runs.
    p.setColor(QPalette::WindowText, textColor(font.Color, palette()));
    sample->setPalette(p);
    const FontScript script = scriptOfCharset(font.Charset);
    // Sets without a writing system of their own get the Latin letters; the others, such as
    // Cyrillic for 204, get Qt's sample text for that system.
    const bool latin = script.writingSystem == WS::Any || script.writingSystem == WS::Latin;
    sample->setText(latin ? QStringLiteral("AaBbYyZz")
                          : QFontDatabase::writingSystemSample(script.writingSystem));
}

std::optional<FontDialogAnswer> runFontDialog(QWidget *parent, const Font &font)
{
    FontChooser dialog(font, screenPixelsPerInch(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // exec() has returned, but the dialog lives until the end of this function, so its controls
    // can still be read.
    return dialog.answer();
}

} // namespace quiffle
