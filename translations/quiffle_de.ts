<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BannerStrip</name>
    <message>
        <source>Visit %1</source>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Öffnet %1</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>FLARB quiffle program</source>
        <translation>FLARB-quiffle-Programm</translation>
    </message>
    <message>
        <source>FALRB qfifule porgarm</source>
        <translation>FALRB-qfifule-Pgroarmm</translation>
    </message>
    <message>
        <source>Copyright © 2026 FLARB. All rights reserved.</source>
        <translation>Copyright © 2026 FLARB. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Version number not available.</source>
        <translation>Versionsnummer nicht verfügbar.</translation>
    </message>
    <message>
        <source>&quot;TAKE CARE OF THE SENSE,<byte value="xd"/>
AND THE SOUNDS<byte value="xd"/>
WILL TAKE CARE<byte value="xd"/>
OF THEMSELVES.&quot;<byte value="xd"/>
          Lewis Carroll</source>
        <translation>„ACHTE AUF DEN SINN,<byte value="xd"/>
DANN SORGEN DIE KLÄNGE<byte value="xd"/>
SCHON FÜR<byte value="xd"/>
SICH SELBST.“<byte value="xd"/>
          Lewis Carroll</translation>
    </message>
    <message>
        <source>quiffle is free software, with the compliments of FLARB:</source>
        <translation>quiffle ist freie Software, mit besten Empfehlungen von FLARB:</translation>
    </message>
    <message>
        <source>Word games, crosswords and a fresh riddle every day at:</source>
        <translation>Wortspiele, Kreuzworträtsel und jeden Tag ein neues Rätsel unter:</translation>
    </message>
    <message>
        <source>Learn to type faster with free ten-minute lessons at:</source>
        <translation>Schneller tippen lernen mit kostenlosen Zehn-Minuten-Lektionen unter:</translation>
    </message>
    <message>
        <source>Like quiffle? Untangle any jumble with FLARB Anagrammer:</source>
        <translation>Gefällt Ihnen quiffle? FLARB Anagrammer entwirrt jeden Buchstabensalat:</translation>
    </message>
    <message>
        <source>Stuck on a clue? Friendly puzzlers are waiting for you @</source>
        <translation>Bei einem Rätsel festgefahren? Freundliche Rätselfans helfen Ihnen @</translation>
    </message>
    <message>
        <source>Typing practice for every keyboard, free of charge @</source>
        <translation>Tippübungen für jede Tastatur, kostenlos @</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>Ist ein FIFO (benannte Pipe), keine reguläre Datei</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The file name is empty</source>
        <translation>Der Dateiname ist leer</translation>
    </message>
    <message>
        <source>The file is already written</source>
        <translation>Die Datei ist bereits geschrieben</translation>
    </message>
    <message>
        <source>The file is locked by another process</source>
        <translation>Die Datei ist von einem anderen Prozess gesperrt</translation>
    </message>
    <message>
        <source>The value holds a line break or a NUL character</source>
        <translation>Der Wert enthält einen Zeilenumbruch oder ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>Invalid section name</source>
        <translation>Ungültiger Abschnittsname</translation>
    </message>
    <message>
        <source>Invalid key name</source>
        <translation>Ungültiger Schlüsselname</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Zeile zu lang</translation>
    </message>
    <message>
        <source>Invalid string constant</source>
        <translation>Ungültige Zeichenkettenkonstante</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Bezeichner erwartet</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>Zeichenkette erwartet</translation>
    </message>
    <message>
        <source>Number expected</source>
        <translation>Zahl erwartet</translation>
    </message>
    <message>
        <source>Invalid binary value</source>
        <translation>Ungültiger Binärwert</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Ungültiger Eigenschaftspfad</translation>
    </message>
    <message>
        <source>Version %1.%2 Release %3.%4</source>
        <translation>Version %1.%2 Release %3.%4</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Fehler beim Lesen von %1: %2</translation>
    </message>
    <message>
        <source>Ancestor for &apos;%1&apos; not found</source>
        <translation>Vorfahr für „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Klasse %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>Eigenschaft %1 existiert nicht</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Eine Komponente namens %1 existiert bereits</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <translation>„%1“ ist kein gültiger Komponentenname</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>„%1“ erwartet</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 erwartet</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: its words are in %2, and only UTF-8 and ISO8859-1 dictionaries are read</source>
        <translation>„%1“ kann nicht gelesen werden: Seine Wörter sind in %2 kodiert, und nur Wörterbücher in UTF-8 und ISO8859-1 werden gelesen</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: it is not UTF-8 text</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>„%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Letters of All Alphabets, in the <byte value="xd"/>
Options menu, shuffles the letters <byte value="xd"/>
of every alphabet: Russian, Greek, <byte value="xd"/>
Hindi, Thai and the others. Without <byte value="xd"/>
it only the letters A to Z are <byte value="xd"/>
shuffled.</source>
        <translation>Buchstaben aller Alphabete im Menü Optionen mischt die Buchstaben jedes Alphabets: Russisch, Griechisch, Hindi, Thailändisch und die anderen. Ohne diese Option werden nur die Buchstaben A bis Z gemischt.</translation>
    </message>
    <message>
        <source>The file was moved while it was being opened</source>
        <translation>Die Datei wurde verschoben, während sie geöffnet wurde</translation>
    </message>
    <message>
        <source>cannot find the file the symbolic link leads to</source>
        <translation>Die Datei, auf die der symbolische Link zeigt, ist nicht zu finden</translation>
    </message>
    <message>
        <source>cannot keep a copy of the old text: %1</source>
        <translation>Eine Kopie des alten Textes kann nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>cannot follow the symbolic link: %1</source>
        <translation>Dem symbolischen Link kann nicht gefolgt werden: %1</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, so it is left as it is; settings changed now are kept until the program ends</source>
        <translation>Die Datei ist größer als 1 MiB und bleibt daher, wie sie ist; jetzt geänderte Einstellungen gelten bis zum Ende des Programms</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: it is larger than 256 MiB, the most a word list may hold</source>
        <translation>„%1“ kann nicht gelesen werden: Sie ist größer als 256 MiB, das Höchstmaß einer Wortliste</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>FLARB Quiffle Program<byte value="xd"/>
<byte value="xd"/>
A small application to randomly mix <byte value="xd"/>
up the letters in words leaving the <byte value="xd"/>
first and last letters in place.<byte value="xd"/>
<byte value="xd"/>
Being able to read this kind of text <byte value="xd"/>
is sometimes lightheartedly called <byte value="xd"/>
typoglycemia.<byte value="xd"/>
<byte value="xd"/>
Simply open a source file in the left <byte value="xd"/>
window, click the &quot;Quiffle&quot; button <byte value="xd"/>
and the processed text appears in <byte value="xd"/>
the right window.<byte value="xd"/>
<byte value="xd"/>
Simple editing is possible and the <byte value="xd"/>
files can be opened, saved, and <byte value="xd"/>
printed from the menu.<byte value="xd"/>
<byte value="xd"/>
More usefully the text can be copied <byte value="xd"/>
from this application to a word <byte value="xd"/>
processor or email client for more <byte value="xd"/>
complex formatting.  Right click on <byte value="xd"/>
the text and use the popup menu to <byte value="xd"/>
copy and paste text.</source>
        <translation>FLARB-Quiffle-Programm<byte value="xd"/>
<byte value="xd"/>
Eine kleine Anwendung, die die Buchstaben in Wörtern zufällig durcheinanderwürfelt und dabei den ersten und den letzten Buchstaben an ihrem Platz lässt.<byte value="xd"/>
<byte value="xd"/>
Die Fähigkeit, solchen Text zu lesen, wird manchmal scherzhaft Typoglykämie genannt.<byte value="xd"/>
<byte value="xd"/>
Öffnen Sie einfach im linken Fenster eine Quelldatei, klicken Sie auf die Schaltfläche „Quiffle“, und der verarbeitete Text erscheint im rechten Fenster.<byte value="xd"/>
<byte value="xd"/>
Einfaches Bearbeiten ist möglich, und die Dateien lassen sich über das Menü öffnen, speichern und drucken.<byte value="xd"/>
<byte value="xd"/>
Noch nützlicher: Der Text lässt sich aus dieser Anwendung in eine Textverarbeitung oder ein E-Mail-Programm kopieren und dort weiter gestalten. Klicken Sie mit der rechten Maustaste auf den Text und kopieren und fügen Sie ihn über das Kontextmenü ein.</translation>
    </message>
    <message>
        <source>The &quot;Quiffle&quot; button also answers <byte value="xd"/>
Alt+Q, Ctrl+R and F5.<byte value="xd"/>
<byte value="xd"/>
Scramble Options..., in the Options <byte value="xd"/>
menu, chooses which words change <byte value="xd"/>
(the shortest, and what share of <byte value="xd"/>
them), how (shuffle, swap two <byte value="xd"/>
letters, or put other letters in <byte value="xd"/>
their place), which letters may <byte value="xd"/>
move, and a word list of real words <byte value="xd"/>
the scrambled words must not become.<byte value="xd"/>
<byte value="xd"/>
Every run starts from a seed, a <byte value="xd"/>
number from 0 to 4294967295. The <byte value="xd"/>
Options show the last run&apos;s seed; <byte value="xd"/>
choose Fixed to start every run <byte value="xd"/>
from one seed: the same text and <byte value="xd"/>
options then give the same result.<byte value="xd"/>
<byte value="xd"/>
Save Answer Key..., in the File <byte value="xd"/>
menu, writes each word the last run <byte value="xd"/>
changed beside its original, as a <byte value="xd"/>
CSV file for a spreadsheet.<byte value="xd"/>
<byte value="xd"/>
quiffle-cli does the same in a <byte value="xd"/>
terminal or a script, with the same <byte value="xd"/>
options, and the same seed gives the <byte value="xd"/>
same text in both: see <byte value="xd"/>
quiffle-cli --help.</source>
        <translation>Die Schaltfläche „Quiffle“ reagiert auch auf Alt+Q, Strg+R und F5.<byte value="xd"/>
<byte value="xd"/>
Mischoptionen... im Menü Optionen legt fest, welche Wörter sich ändern (die kürzesten und welcher Anteil davon), wie (mischen, zwei Buchstaben tauschen oder andere Buchstaben an ihre Stelle setzen), welche Buchstaben sich bewegen dürfen, und eine Wortliste echter Wörter, zu denen die gemischten Wörter nicht werden dürfen.<byte value="xd"/>
<byte value="xd"/>
Jeder Durchlauf beginnt mit einem Startwert, einer Zahl von 0 bis 4294967295. Die Optionen zeigen den Startwert des letzten Durchlaufs; wählen Sie „Fest“, damit jeder Durchlauf mit demselben Startwert beginnt: Derselbe Text und dieselben Optionen ergeben dann dasselbe Ergebnis.<byte value="xd"/>
<byte value="xd"/>
Lösungsschlüssel speichern... im Menü Datei schreibt jedes Wort, das der letzte Durchlauf geändert hat, neben sein Original, als CSV-Datei für eine Tabellenkalkulation.<byte value="xd"/>
<byte value="xd"/>
quiffle-cli tut dasselbe in einem Terminal oder Skript, mit denselben Optionen, und derselbe Startwert ergibt in beiden denselben Text: siehe quiffle-cli --help.</translation>
    </message>
    <message>
        <source>an empty pattern keeps nothing</source>
        <translation>ein leeres Muster bewahrt nichts</translation>
    </message>
    <message>
        <source>a pattern is matched within a line and cannot hold a line break</source>
        <translation>ein Muster wird innerhalb einer Zeile gesucht und kann keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>word list: %1</source>
        <translation>Wortliste: %1</translation>
    </message>
    <message>
        <source>words to keep: %1</source>
        <translation>zu bewahrende Wörter: %1</translation>
    </message>
    <message>
        <source>lexicon: %1</source>
        <translation>Lexikon: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>Es ist keine Textdatei</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1 holds no words</source>
        <translation>%1 enthält keine Wörter</translation>
    </message>
    <message>
        <source>%1 has no &apos;%2&apos; column</source>
        <translation>%1 hat keine Spalte „%2“</translation>
    </message>
    <message>
        <source>%1 line %2: %3 fields where the header has %4</source>
        <translation>%1 Zeile %2: %3 Felder, wo die Kopfzeile %4 hat</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is larger than %2 MiB</source>
        <translation>„%1“ ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Western</source>
        <translation>Westlich</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Johab</source>
        <translation>Johab</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <translation>OEM/DOS</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Skript:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Font style:</source>
        <translation>Schriftschnitt:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Schriftgrad:</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftschnitt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Schriftgrad</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Script %1</source>
        <translation>Skript %1</translation>
    </message>
</context>
<context>
    <name>KeepBox</name>
    <message>
        <source>Web &amp;addresses</source>
        <translation>Webadr&amp;essen</translation>
    </message>
    <message>
        <source>E-&amp;mail addresses</source>
        <translation>E-&amp;Mail-Adressen</translation>
    </message>
    <message>
        <source>Han&amp;dles (@name)</source>
        <translation>Ben&amp;utzernamen (@name)</translation>
    </message>
    <message>
        <source>Hashta&amp;gs (#tag)</source>
        <translation>&amp;Hashtags (#tag)</translation>
    </message>
    <message>
        <source>C&amp;ode in backticks</source>
        <translation>&amp;Code in Backticks</translation>
    </message>
    <message>
        <source>&amp;Placeholders ({name}, %s)</source>
        <translation>&amp;Platzhalter ({name}, %s)</translation>
    </message>
    <message>
        <source>Kept as written</source>
        <translation>Unverändert bewahrt</translation>
    </message>
    <message>
        <source>Patterns (RE2), one a l&amp;ine:</source>
        <translation>Mus&amp;ter (RE2), eines je Zeile:</translation>
    </message>
    <message>
        <source>Patterns to keep</source>
        <translation>Zu bewahrende Muster</translation>
    </message>
    <message>
        <source>Keep &amp;words that start with a capital</source>
        <translation>Wörter mit &amp;großem Anfangsbuchstaben bewahren</translation>
    </message>
    <message>
        <source>No words to keep</source>
        <translation>Keine zu bewahrenden Wörter</translation>
    </message>
    <message>
        <source>File of words to keep</source>
        <translation>Datei der zu bewahrenden Wörter</translation>
    </message>
    <message>
        <source>Words to &amp;Keep...</source>
        <translation>Zu bewahrende Wö&amp;rter...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the words to keep</source>
        <translation>Zu bewahrende Wörter entfernen</translation>
    </message>
    <message>
        <source>Line %1 cannot be used: %2</source>
        <translation>Zeile %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>Words to Keep</source>
        <translation>Zu bewahrende Wörter</translation>
    </message>
    <message>
        <source>Word Lists (*.dic *.txt)</source>
        <translation>Wortlisten (*.dic *.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file holds no words.</source>
        <translation>Die Datei enthält keine Wörter.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Shuffle the inner letters (the rule)</source>
        <translation>Die inneren Buchstaben mischen (die Regel)</translation>
    </message>
    <message>
        <source>Swap two inner letters</source>
        <translation>Zwei innere Buchstaben vertauschen</translation>
    </message>
    <message>
        <source>Swap the first two letters</source>
        <translation>Die ersten beiden Buchstaben vertauschen</translation>
    </message>
    <message>
        <source>Swap the last two letters</source>
        <translation>Die letzten beiden Buchstaben vertauschen</translation>
    </message>
    <message>
        <source>Substitute the letters a swap would move</source>
        <translation>Die Buchstaben ersetzen, die ein Tausch bewegen würde</translation>
    </message>
    <message>
        <source>Any letter</source>
        <translation>Jeder Buchstabe</translation>
    </message>
    <message>
        <source>Consonants only</source>
        <translation>Nur Konsonanten</translation>
    </message>
    <message>
        <source>Vowels only</source>
        <translation>Nur Vokale</translation>
    </message>
    <message>
        <source>Scramble Options</source>
        <translation>Mischoptionen</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>&amp;New for every run</source>
        <translation>&amp;Neu bei jedem Durchlauf</translation>
    </message>
    <message>
        <source>&amp;Fixed:</source>
        <translation>&amp;Fest:</translation>
    </message>
    <message>
        <source>0 to 4294967295</source>
        <translation>0 bis 4294967295</translation>
    </message>
    <message>
        <source>&amp;Use It</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Seed of the last run: %1</source>
        <translation>Startwert des letzten Durchlaufs: %1</translation>
    </message>
    <message>
        <source>No run yet.</source>
        <translation>Noch kein Durchlauf.</translation>
    </message>
    <message>
        <source>Which words</source>
        <translation>Welche Wörter</translation>
    </message>
    <message>
        <source> letters</source>
        <translation> Buchstaben</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Shortest word changed:</source>
        <translation>&amp;Kürzestes geändertes Wort:</translation>
    </message>
    <message>
        <source>S&amp;hare of those words:</source>
        <translation>&amp;Anteil dieser Wörter:</translation>
    </message>
    <message>
        <source>Kind of change</source>
        <translation>Art der Änderung</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>Än&amp;derung:</translation>
    </message>
    <message>
        <source>Letters &amp;between the two:</source>
        <translation>Buchstaben da&amp;zwischen:</translation>
    </message>
    <message>
        <source>Which letters may move</source>
        <translation>Welche Buchstaben sich bewegen dürfen</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Buchstaben:</translation>
    </message>
    <message>
        <source>No real words</source>
        <translation>Keine echten Wörter</translation>
    </message>
    <message>
        <source>No word list</source>
        <translation>Keine Wortliste</translation>
    </message>
    <message>
        <source>Word Lis&amp;t...</source>
        <translation>&amp;Wortliste...</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Word Lists (*.dic *.txt)</source>
        <translation>Wortlisten (*.dic *.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file holds no words.</source>
        <translation>Die Datei enthält keine Wörter.</translation>
    </message>
    <message>
        <source>Puts the seed of the last run into the Fixed field</source>
        <translation>Übernimmt den Startwert des letzten Durchlaufs in das Feld „Fest“</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Big texts</source>
        <translation>Große Texte</translation>
    </message>
    <message>
        <source>Independent blocks on e&amp;very processor</source>
        <translation>Unabhängige Blöcke auf &amp;jedem Prozessor</translation>
    </message>
    <message>
        <source>The text is cut at the first line break after every %1 MiB, and each block is scrambled from a seed of its own, all at once. The result differs from the one chain of draws without this, and is what quiffle-cli --blocks gives for the same seed, whatever the number of processors.</source>
        <translation>Der Text wird am ersten Zeilenumbruch nach jeweils %1 MiB geteilt, und jeder Block wird mit einem eigenen Startwert gemischt, alle zugleich. Das Ergebnis unterscheidet sich von der einen Kette von Zufallszahlen ohne diese Option und ist das, was quiffle-cli --blocks mit demselben Startwert ergibt, gleich bei wie vielen Prozessoren.</translation>
    </message>
</context>
<context>
    <name>PresetsDialog</name>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>&amp;Presets:</source>
        <translation>&amp;Voreinstellungen:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>a name without spaces</source>
        <translation>ein Name ohne Leerzeichen</translation>
    </message>
    <message>
        <source>Save the current options &amp;as:</source>
        <translation>Aktuelle Optionen speichern &amp;als:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Current options: %1</source>
        <translation>Aktuelle Optionen: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>saved by you</source>
        <translation>von Ihnen gespeichert</translation>
    </message>
    <message>
        <source>%1 is the name of a built-in preset (%2). Choose another name.</source>
        <translation>%1 ist der Name einer eingebauten Voreinstellung (%2). Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A preset&apos;s name has 1 to 64 characters, without spaces, quotes or backslashes.</source>
        <translation>Der Name einer Voreinstellung hat 1 bis 64 Zeichen, ohne Leerzeichen, Anführungszeichen oder Backslashes.</translation>
    </message>
    <message>
        <source>Replace your preset %1?</source>
        <translation>Ihre Voreinstellung %1 ersetzen?</translation>
    </message>
    <message>
        <source>There is room for %1 presets of your own: delete one first.</source>
        <translation>Es ist Platz für %1 eigene Voreinstellungen: löschen Sie zuerst eine.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Der Drucker druckt zurzeit nicht</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Ein Druckauftrag läuft bereits</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file</source>
        <translation>Für die PDF-Datei wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Zurzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Printing could not be started</source>
        <translation>Der Druck konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>Eine neue Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>Printing could not be finished</source>
        <translation>Der Druck konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Scheduler is not running</source>
        <translation>Der Druckdienst läuft nicht</translation>
    </message>
    <message>
        <source>Printer %1 did not take the job: %2</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen: %2</translation>
    </message>
    <message>
        <source>The print server does not answer</source>
        <translation>Der Druckserver antwortet nicht</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Word bank</source>
        <translation>Wortspeicher</translation>
    </message>
    <message>
        <source>Answer key, version %1</source>
        <translation>Lösungsblatt, Version %1</translation>
    </message>
    <message>
        <source>No word of this version was changed.</source>
        <translation>In dieser Version wurde kein Wort verändert.</translation>
    </message>
    <message>
        <source>The text with the changed words marked</source>
        <translation>Der Text mit den veränderten Wörtern markiert</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Vertauscht</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Version %1 · worksheet seed %2</source>
        <translation>Version %1 · Startwert des Arbeitsblatts %2</translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation>%1 · Seite %2 von %3</translation>
    </message>
    <message>
        <source>This version&apos;s text: quiffle-cli %1</source>
        <translation>Text dieser Version: quiffle-cli %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Saving %1 was stopped before it was finished, so the file may be incomplete.<byte value="xd"/>Its previous text is kept in %2.</source>
        <translation>Das Speichern von %1 wurde vor dem Ende abgebrochen, die Datei ist daher vielleicht unvollständig.<byte value="xd"/>Ihr vorheriger Text ist in %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>StimulusDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Excel Workbooks (*.xlsx)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>JavaScript Files (*.js)</source>
        <translation>JavaScript-Dateien (*.js)</translation>
    </message>
    <message>
        <source>Long: a row per stimulus</source>
        <translation>Lang: eine Zeile je Stimulus</translation>
    </message>
    <message>
        <source>Wide: a row per item</source>
        <translation>Breit: eine Zeile je Item</translation>
    </message>
    <message>
        <source>PsychoPy conditions</source>
        <translation>PsychoPy-Bedingungsdatei</translation>
    </message>
    <message>
        <source>jsPsych timeline variables</source>
        <translation>jsPsych-Timeline-Variablen</translation>
    </message>
    <message>
        <source>PCIbex</source>
        <translation>PCIbex</translation>
    </message>
    <message>
        <source>Gorilla spreadsheet</source>
        <translation>Gorilla-Tabelle</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Inner initial (from letter 2)</source>
        <translation>Innen am Anfang (ab Buchstabe 2)</translation>
    </message>
    <message>
        <source>Inner final (to the last but one)</source>
        <translation>Innen am Ende (bis zum vorletzten)</translation>
    </message>
    <message>
        <source>From letter number</source>
        <translation>Ab Buchstabe Nummer</translation>
    </message>
    <message>
        <source>Any letters</source>
        <translation>Alle Buchstaben</translation>
    </message>
    <message>
        <source>Consonants (CC)</source>
        <translation>Konsonanten (CC)</translation>
    </message>
    <message>
        <source>Vowels (VV)</source>
        <translation>Vokale (VV)</translation>
    </message>
    <message>
        <source>Tick at least one condition.</source>
        <translation>Kreuzen Sie mindestens eine Bedingung an.</translation>
    </message>
    <message>
        <source>The constraints and the frequency column need a lexicon.</source>
        <translation>Die Einschränkungen und die Häufigkeitsspalte brauchen ein Lexikon.</translation>
    </message>
    <message>
        <source>A Latin square of %1 lists needs %1 conditions, and %2 are ticked.</source>
        <translation>Ein lateinisches Quadrat aus %1 Listen braucht %1 Bedingungen; angekreuzt sind %2.</translation>
    </message>
    <message>
        <source>A random order within each list needs lists.</source>
        <translation>Eine zufällige Reihenfolge in jeder Liste braucht Listen.</translation>
    </message>
    <message>
        <source>A PCIbex file needs lists: its Group column is the list. Make the list again with lists.</source>
        <translation>Eine PCIbex-Datei braucht Listen: Ihre Spalte Group ist die Liste. Erstellen Sie die Liste erneut mit Listen.</translation>
    </message>
    <message>
        <source>The wide layout has a row per item and no room for lists. Make the list again without lists.</source>
        <translation>Das breite Format hat eine Zeile je Item und keinen Platz für Listen. Erstellen Sie die Liste erneut ohne Listen.</translation>
    </message>
    <message>
        <source>Stimulus List</source>
        <translation>Stimulusliste</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>A word a line, or a CSV whose first line names the columns, one of them &apos;word&apos;</source>
        <translation>Ein Wort je Zeile oder eine CSV, deren erste Zeile die Spalten benennt, darunter „word“</translation>
    </message>
    <message>
        <source>A word a line</source>
        <translation>Ein Wort je Zeile</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Wörter:</translation>
    </message>
    <message>
        <source>Open F&amp;ile...</source>
        <translation>Datei &amp;öffnen...</translation>
    </message>
    <message>
        <source>Open a file of words</source>
        <translation>Eine Datei mit Wörtern öffnen</translation>
    </message>
    <message>
        <source>Fir&amp;st line names the columns (CSV)</source>
        <translation>Erste Zeile benennt die Spalten (&amp;CSV)</translation>
    </message>
    <message>
        <source>A CSV with a &apos;word&apos; column; its other columns are carried into the list</source>
        <translation>Eine CSV mit einer Spalte „word“; ihre anderen Spalten gehen unverändert in die Liste ein</translation>
    </message>
    <message>
        <source>First line names the columns (CSV)</source>
        <translation>Erste Zeile benennt die Spalten (CSV)</translation>
    </message>
    <message>
        <source>Co&amp;nditions</source>
        <translation>&amp;Bedingungen</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Condition %1</source>
        <translation>Bedingung %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Letter number</source>
        <translation>Buchstabennummer</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>Only</source>
        <translation>Nur</translation>
    </message>
    <message>
        <source>&amp;Only:</source>
        <translation>N&amp;ur:</translation>
    </message>
    <message>
        <source>SL letters keep the s&amp;hape (ascending, descending)</source>
        <translation>&amp;SL-Buchstaben behalten die Form (Ober-, Unterlänge)</translation>
    </message>
    <message>
        <source>SL letters keep the shape</source>
        <translation>SL-Buchstaben behalten die Form</translation>
    </message>
    <message>
        <source>Lexicon and constraints</source>
        <translation>Lexikon und Einschränkungen</translation>
    </message>
    <message>
        <source>Lexicon</source>
        <translation>Lexikon</translation>
    </message>
    <message>
        <source>A word list or a Hunspell .dic; no stimulus but the base is one of its words</source>
        <translation>Eine Wortliste oder eine Hunspell-.dic; kein Stimulus außer der Basis ist eines ihrer Wörter</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose the lexicon</source>
        <translation>Das Lexikon wählen</translation>
    </message>
    <message>
        <source>&amp;Lexicon:</source>
        <translation>&amp;Lexikon:</translation>
    </message>
    <message>
        <source>No &amp;ambiguous TL stimuli (trial and trail)</source>
        <translation>&amp;Keine mehrdeutigen TL-Stimuli (trial und trail)</translation>
    </message>
    <message>
        <source>No ambiguous TL stimuli</source>
        <translation>Keine mehrdeutigen TL-Stimuli</translation>
    </message>
    <message>
        <source>Only bi&amp;grams of the lexicon&apos;s words</source>
        <translation>&amp;Nur Bigramme aus Wörtern des Lexikons</translation>
    </message>
    <message>
        <source>Only bigrams of the lexicon&apos;s words</source>
        <translation>Nur Bigramme aus Wörtern des Lexikons</translation>
    </message>
    <message>
        <source>Frequency column</source>
        <translation>Häufigkeitsspalte</translation>
    </message>
    <message>
        <source>A column of a CSV lexicon whose numbers weigh its words&apos; bigrams</source>
        <translation>Eine Spalte eines CSV-Lexikons, deren Zahlen die Bigramme seiner Wörter gewichten</translation>
    </message>
    <message>
        <source>Fre&amp;quency column:</source>
        <translation>&amp;Häufigkeitsspalte:</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>A Latin square: as many lists as conditions, each item once in each list</source>
        <translation>Ein lateinisches Quadrat: so viele Listen wie Bedingungen, jedes Item einmal in jeder Liste</translation>
    </message>
    <message>
        <source>Lis&amp;ts (Latin square):</source>
        <translation>Listen (lateinisches &amp;Quadrat):</translation>
    </message>
    <message>
        <source>&amp;Random order within each list</source>
        <translation>&amp;Zufällige Reihenfolge in jeder Liste</translation>
    </message>
    <message>
        <source>Random order within each list</source>
        <translation>Zufällige Reihenfolge in jeder Liste</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>The same seed and words make the same list</source>
        <translation>Derselbe Startwert und dieselben Wörter ergeben dieselbe Liste</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>ein neuer</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Sta&amp;rtwert:</translation>
    </message>
    <message>
        <source>&amp;Make List</source>
        <translation>L&amp;iste erstellen</translation>
    </message>
    <message>
        <source>Make the list</source>
        <translation>Die Liste erstellen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Stimuli</source>
        <translation>Stimuli</translation>
    </message>
    <message>
        <source>Every stimulus with its measures; a column&apos;s header sorts by it</source>
        <translation>Jeder Stimulus mit seinen Maßen; der Kopf einer Spalte sortiert nach ihr</translation>
    </message>
    <message>
        <source>Stim&amp;uli:</source>
        <translation>S&amp;timuli:</translation>
    </message>
    <message>
        <source>Methods paragraph</source>
        <translation>Methodenabsatz</translation>
    </message>
    <message>
        <source>Metho&amp;ds paragraph:</source>
        <translation>M&amp;ethodenabsatz:</translation>
    </message>
    <message>
        <source>Cop&amp;y Methods</source>
        <translation>&amp;Methoden kopieren</translation>
    </message>
    <message>
        <source>Copy the methods paragraph</source>
        <translation>Den Methodenabsatz kopieren</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export the list</source>
        <translation>Die Liste exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Das Fenster schließen</translation>
    </message>
    <message>
        <source>Open Words</source>
        <translation>Wörter öffnen</translation>
    </message>
    <message>
        <source>Word Lists (*.txt *.csv)</source>
        <translation>Wortlisten (*.txt *.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The words cannot be read.
%1</source>
        <translation>Die Wörter können nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>Words from %1</source>
        <translation>Wörter aus %1</translation>
    </message>
    <message>
        <source>Choose the Lexicon</source>
        <translation>Lexikon wählen</translation>
    </message>
    <message>
        <source>Word Lists and Hunspell Dictionaries (*.dic *.txt *.csv)</source>
        <translation>Wortlisten und Hunspell-Wörterbücher (*.dic *.txt *.csv)</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 4294967295.</source>
        <translation>Der Startwert ist eine ganze Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>There are no words to make a list of: type or paste a word a line, or open a file of them.</source>
        <translation>Es gibt keine Wörter für eine Liste: Tippen oder fügen Sie ein Wort je Zeile ein, oder öffnen Sie eine Datei damit.</translation>
    </message>
    <message>
        <source>Making the list of %1 items...</source>
        <translation>Die Liste aus %1 Items wird erstellt...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the list</source>
        <translation>Die Liste abbrechen</translation>
    </message>
    <message>
        <source>Making the list: %1 of %2 items made</source>
        <translation>Die Liste wird erstellt: %1 von %2 Items fertig</translation>
    </message>
    <message>
        <source>There is not enough memory for the list.</source>
        <translation>Für die Liste reicht der Arbeitsspeicher nicht.</translation>
    </message>
    <message>
        <source>The lexicon cannot be read.
%1</source>
        <translation>Das Lexikon kann nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>Cancelled: no list was made, and the last one is kept.</source>
        <translation>Abgebrochen: Es wurde keine Liste erstellt; die letzte bleibt.</translation>
    </message>
    <message>
        <source>Items: %1; stimuli: %2.</source>
        <translation>Items: %1; Stimuli: %2.</translation>
    </message>
    <message>
        <source>Not made: %1 (the problem column says why).</source>
        <translation>Nicht erstellt: %1 (die Spalte problem sagt, warum).</translation>
    </message>
    <message>
        <source>At other positions than asked: %1.</source>
        <translation>An anderen Positionen als verlangt: %1.</translation>
    </message>
    <message>
        <source>The %1 items are not a multiple of the %2 lists, so the conditions are not equally often in each.</source>
        <translation>Die %1 Items sind kein Vielfaches der %2 Listen, daher kommen die Bedingungen nicht in jeder gleich oft vor.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>The list cannot be written.
%1</source>
        <translation>Die Liste kann nicht geschrieben werden.
%1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>The methods paragraph is on the clipboard.</source>
        <translation>Der Methodenabsatz ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>the text typed</source>
        <translation>der eingegebene Text</translation>
    </message>
</context>
<context>
    <name>TFormABOUT</name>
    <message>
        <source>About FLARB quiffle program</source>
        <translation>Über das FLARB-quiffle-Programm</translation>
    </message>
    <message>
        <source>quiffle</source>
        <translation>quiffle</translation>
    </message>
    <message>
        <source>Contact e-mail address</source>
        <translation>E-Mail-Adresse für Kontakt</translation>
    </message>
    <message>
        <source>Please email us with any requests, comments or questions at:</source>
        <translation>Schreiben Sie uns Wünsche, Anmerkungen oder Fragen an:</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Version n.n Release n.n</source>
        <translation>Version n.n Release n.n</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormHelp</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Pane divider</source>
        <translation>Fensterteiler</translation>
    </message>
    <message>
        <source>Source text</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save the source text as a file</source>
        <translation>Den Quelltext als Datei speichern</translation>
    </message>
    <message>
        <source>Source File:</source>
        <translation>Quelldatei:</translation>
    </message>
    <message>
        <source>Source file name</source>
        <translation>Name der Quelldatei</translation>
    </message>
    <message>
        <source>Processed text</source>
        <translation>Verarbeiteter Text</translation>
    </message>
    <message>
        <source>Save the processed text as a file</source>
        <translation>Den verarbeiteten Text als Datei speichern</translation>
    </message>
    <message>
        <source>Processed File:</source>
        <translation>Ergebnisdatei:</translation>
    </message>
    <message>
        <source>Processed file name</source>
        <translation>Name der Ergebnisdatei</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Source File Font...</source>
        <translation>Schriftart der Quelldatei...</translation>
    </message>
    <message>
        <source>Processed File Font...</source>
        <translation>Schriftart der Ergebnisdatei...</translation>
    </message>
    <message>
        <source>Letters of All Alphabets</source>
        <translation>Buchstaben aller Alphabete</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Erneut öffnen</translation>
    </message>
    <message>
        <source>Save Source File</source>
        <translation>Quelldatei speichern</translation>
    </message>
    <message>
        <source>Save Source File As...</source>
        <translation>Quelldatei speichern unter...</translation>
    </message>
    <message>
        <source>Close Source File</source>
        <translation>Quelldatei schließen</translation>
    </message>
    <message>
        <source>Save Processed File</source>
        <translation>Ergebnisdatei speichern</translation>
    </message>
    <message>
        <source>Save Processed File As...</source>
        <translation>Ergebnisdatei speichern unter...</translation>
    </message>
    <message>
        <source>Close Processed File</source>
        <translation>Ergebnisdatei schließen</translation>
    </message>
    <message>
        <source>Print Source File...</source>
        <translation>Quelldatei drucken...</translation>
    </message>
    <message>
        <source>Print Processed File...</source>
        <translation>Ergebnisdatei drucken...</translation>
    </message>
    <message>
        <source>Set Up Printer...</source>
        <translation>Drucker einrichten...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Do you wish to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>Source file is not saved.<byte value="xd"/>Do you want to save it?</source>
        <translation>Die Quelldatei ist nicht gespeichert.<byte value="xd"/>Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Processed file is not saved.<byte value="xd"/>Do you want to save it?</source>
        <translation>Die Ergebnisdatei ist nicht gespeichert.<byte value="xd"/>Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>%1% processed.</source>
        <translation>%1 % verarbeitet.</translation>
    </message>
    <message>
        <source>The file mixes line-break forms (%1).<byte value="xd"/>Saving it writes every line break as %2.</source>
        <translation>Die Datei mischt mehrere Formen des Zeilenumbruchs (%1).<byte value="xd"/>Beim Speichern wird jeder Zeilenumbruch als %2 geschrieben.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s Western (Windows-1252) encoding cannot store: %1<byte value="xd"/>Save it in UTF-8 instead?</source>
        <translation>Der Text enthält Zeichen, die die westliche Kodierung der Datei (Windows-1252) nicht speichern kann: %1<byte value="xd"/>Stattdessen in UTF-8 speichern?</translation>
    </message>
    <message>
        <source>The file held characters that the text pane shows as line breaks (%1).<byte value="xd"/>Save it with line breaks in their place?</source>
        <translation>Die Datei enthielt Zeichen, die das Textfeld als Zeilenumbrüche zeigt (%1).<byte value="xd"/>Mit Zeilenumbrüchen an ihrer Stelle speichern?</translation>
    </message>
    <message>
        <source>The font is too large to print: one line of text is taller than the printable area of the page</source>
        <translation>Die Schrift ist zu groß zum Drucken: Eine Textzeile ist höher als der bedruckbare Bereich der Seite</translation>
    </message>
    <message>
        <source>Printing in operation.
<byte value="xd"/>Do you wish to abort printing?</source>
        <translation>Es wird gedruckt.
<byte value="xd"/>Möchten Sie den Druck abbrechen?</translation>
    </message>
    <message>
        <source>Scramble Options...</source>
        <translation>Mischoptionen...</translation>
    </message>
    <message>
        <source>Save Answer Key...</source>
        <translation>Lösungsschlüssel speichern...</translation>
    </message>
    <message>
        <source>Seed of the last run: %1</source>
        <translation>Startwert des letzten Durchlaufs: %1</translation>
    </message>
    <message>
        <source>Save Answer Key</source>
        <translation>Lösungsschlüssel speichern</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Shuffle the letters of every alphabet (Cyrillic, Greek, Hindi, Thai...), not only A to Z</source>
        <translation>Die Buchstaben jedes Alphabets mischen (Kyrillisch, Griechisch, Hindi, Thailändisch ...), nicht nur A bis Z</translation>
    </message>
    <message>
        <source>Only a file on this computer can be opened. This is not one:<byte value="xd"/>%1</source>
        <translation>Nur eine Datei auf diesem Computer kann geöffnet werden. Dies ist keine:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The answer key cannot be saved as %1: that is the source file.</source>
        <translation>Der Lösungsschlüssel kann nicht als %1 gespeichert werden: Das ist die Quelldatei.</translation>
    </message>
    <message>
        <source>The answer key cannot be saved as %1: that is the processed file.</source>
        <translation>Der Lösungsschlüssel kann nicht als %1 gespeichert werden: Das ist die bearbeitete Datei.</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here.<byte value="xd"/>Do you want to replace it with the text in the pane?</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert, seit sie hier geöffnet oder gespeichert wurde.<byte value="xd"/>Möchten Sie sie durch den Text im Textfeld ersetzen?</translation>
    </message>
    <message>
        <source>The file %1 holds the processed text of another source.<byte value="xd"/>Do you want to replace it? Choose No to save the processed text under another name.</source>
        <translation>Die Datei %1 enthält den bearbeiteten Text einer anderen Quelle.<byte value="xd"/>Möchten Sie sie ersetzen? Wählen Sie Nein, um den bearbeiteten Text unter einem anderen Namen zu speichern.</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program, and the text in the pane has changes that are not saved.<byte value="xd"/>Do you want to reload the file and lose those changes?</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert, und der Text im Textfeld hat ungespeicherte Änderungen.<byte value="xd"/>Möchten Sie die Datei neu laden und diese Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program.<byte value="xd"/>Do you want to reload it?</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert.<byte value="xd"/>Möchten Sie sie neu laden?</translation>
    </message>
    <message>
        <source>No word changed: the text&apos;s letters are %1; Options &gt; Letters of All Alphabets scrambles them.</source>
        <translation>Kein Wort geändert: Die Buchstaben des Textes sind %1; Optionen &gt; Buchstaben aller Alphabete mischt sie.</translation>
    </message>
    <message>
        <source>No word changed: the text&apos;s letters are %1.
Turn on Letters of All Alphabets and scramble again?</source>
        <translation>Kein Wort geändert: Die Buchstaben des Textes sind %1.
Buchstaben aller Alphabete einschalten und erneut mischen?</translation>
    </message>
    <message>
        <source>The %1 letters were left as they are; Options &gt; Letters of All Alphabets scrambles them.</source>
        <translation>Die Buchstaben (%1) blieben, wie sie sind; Optionen &gt; Buchstaben aller Alphabete mischt sie.</translation>
    </message>
    <message>
        <source>No word changed: the text has no letters.</source>
        <translation>Kein Wort geändert: Der Text enthält keine Buchstaben.</translation>
    </message>
    <message>
        <source>No word changed: the share of words to change is 0 %.</source>
        <translation>Kein Wort geändert: Der Anteil der zu ändernden Wörter ist 0 %.</translation>
    </message>
    <message>
        <source>No word changed: no word is as long as the shortest word changed.</source>
        <translation>Kein Wort geändert: Kein Wort ist so lang wie das kürzeste geänderte Wort.</translation>
    </message>
    <message>
        <source>No word changed with these options.</source>
        <translation>Mit diesen Optionen wurde kein Wort geändert.</translation>
    </message>
    <message>
        <source>No word changed: no word is long enough for a swap across a gap of %1.</source>
        <translation>Kein Wort geändert: Kein Wort ist lang genug für einen Tausch über einen Abstand von %1.</translation>
    </message>
    <message>
        <source>&amp;Quiffle</source>
        <translation>&amp;Quiffle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save Source File As</source>
        <translation>Quelldatei speichern unter</translation>
    </message>
    <message>
        <source>Save Processed File As</source>
        <translation>Verarbeitete Datei speichern unter</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert...</translation>
    </message>
    <message>
        <source>Shuffle the source text into the right pane (%1)</source>
        <translation>Den Quelltext gemischt in den rechten Bereich bringen (%1)</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two keys</comment>
        <translation> oder </translation>
    </message>
    <message>
        <source>Showing the processed text...</source>
        <translation>Der verarbeitete Text wird angezeigt...</translation>
    </message>
    <message>
        <source>No installed font has %1 letters: the panes show them as empty boxes.</source>
        <translation>Keine installierte Schrift enthält Buchstaben der Schrift %1: Die Bereiche zeigen sie als leere Kästchen.</translation>
    </message>
    <message>
        <source>Saving the answer key...</source>
        <translation>Der Lösungsschlüssel wird gespeichert...</translation>
    </message>
    <message>
        <source>A list of words cannot be read.
%1</source>
        <translation>Eine Wortliste kann nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>Worksheet...</source>
        <translation>Arbeitsblatt...</translation>
    </message>
    <message>
        <source>A sheet to hand out, in several versions, with its answer key</source>
        <translation>Ein Blatt zum Austeilen, in mehreren Versionen, mit Lösungsblatt</translation>
    </message>
    <message>
        <source>There is no source text to make a worksheet of.</source>
        <translation>Es gibt keinen Quelltext, aus dem ein Arbeitsblatt entstehen könnte.</translation>
    </message>
    <message>
        <source>The source text is too long for a worksheet: a sheet takes up to %1 KB of text, about a hundred pages in large print.</source>
        <translation>Der Quelltext ist für ein Arbeitsblatt zu lang: ein Blatt nimmt bis zu %1 KB Text auf, etwa hundert Seiten in Großdruck.</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Voreinstellungen...</translation>
    </message>
    <message>
        <source>The options of the studies people repeat, and your own</source>
        <translation>Die Optionen oft wiederholter Studien, und Ihre eigenen</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <translation>Voreinstellung %1: %2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Highlight Changed Words</source>
        <translation>Veränderte Wörter hervorheben</translation>
    </message>
    <message>
        <source>Mark in the processed text the words that the last run changed</source>
        <translation>Im bearbeiteten Text die Wörter markieren, die der letzte Lauf verändert hat</translation>
    </message>
    <message>
        <source>Marking the changed words...</source>
        <translation>Die veränderten Wörter werden markiert...</translation>
    </message>
    <message>
        <source>The word list cannot be read.
%1</source>
        <translation>Die Wortliste kann nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>Stopped at %1% of the text: the blocks finished, whole and in order, are processed.</source>
        <translation>Angehalten bei %1 % des Textes: Die fertigen Blöcke sind verarbeitet, jeder ganz und in ihrer Reihenfolge.</translation>
    </message>
    <message>
        <source>Seed of the last run: %1, as independent blocks</source>
        <translation>Startwert des letzten Durchlaufs: %1, als unabhängige Blöcke</translation>
    </message>
    <message>
        <source>Stimulus List...</source>
        <translation>Stimulusliste...</translation>
    </message>
    <message>
        <source>Stimuli for reading research from a list of words: transposed and substituted letters, measures, lists and files for experiments</source>
        <translation>Stimuli für die Leseforschung aus einer Wortliste: vertauschte und ersetzte Buchstaben, Maße, Listen und Dateien für Experimente</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Cannot write file %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Der Text übersteigt die Kapazität des Textfelds</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Mixed-up words</source>
        <translation>Vertauschte Wörter</translation>
    </message>
    <message>
        <source>The letters inside many words of this text have been mixed up. Read it carefully, then write each mixed-up word correctly.</source>
        <translation>Die Buchstaben im Inneren vieler Wörter dieses Textes wurden vertauscht. Lies ihn sorgfältig und schreibe dann jedes vertauschte Wort richtig.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Großdruck</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Für Legasthenie geeignet</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Startwert: %1</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Instruction:</source>
        <translation>&amp;Anweisung:</translation>
    </message>
    <message>
        <source>&amp;Name and date line</source>
        <translation>Zeile für &amp;Name und Datum</translation>
    </message>
    <message>
        <source>N&amp;umbered lines</source>
        <translation>N&amp;ummerierte Zeilen</translation>
    </message>
    <message>
        <source>&amp;Word bank of the changed words</source>
        <translation>&amp;Wortspeicher der veränderten Wörter</translation>
    </message>
    <message>
        <source>Versions A to Z, each with its own answer key</source>
        <translation>Versionen A bis Z, jede mit eigenem Lösungsblatt</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versionen:</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Satz:</translation>
    </message>
    <message>
        <source>Worksheet preview</source>
        <translation>Vorschau des Arbeitsblatts</translation>
    </message>
    <message>
        <source>Every page of the worksheet as it will be printed</source>
        <translation>Jede Seite des Arbeitsblatts, wie sie gedruckt wird</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;ODT...</source>
        <translation>Als &amp;ODT exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export ODT</source>
        <translation>Als ODT exportieren</translation>
    </message>
    <message>
        <source>OpenDocument Text Files (*.odt)</source>
        <translation>OpenDocument-Textdateien (*.odt)</translation>
    </message>
    <message>
        <source>&amp;Stop Printing</source>
        <translation>Drucken &amp;abbrechen</translation>
    </message>
    <message>
        <source>This printer cannot print a worksheet</source>
        <translation>Dieser Drucker kann kein Arbeitsblatt drucken</translation>
    </message>
</context>
</TS>
