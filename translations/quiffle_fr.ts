<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BannerStrip</name>
    <message>
        <source>Visit %1</source>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Ouvre %1</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>FLARB quiffle program</source>
        <translation>Programme FLARB quiffle</translation>
    </message>
    <message>
        <source>FALRB qfifule porgarm</source>
        <translation>Porrgamme FALRB qfifule</translation>
    </message>
    <message>
        <source>Copyright © 2026 FLARB. All rights reserved.</source>
        <translation>Copyright © 2026 FLARB. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Version number not available.</source>
        <translation>Numéro de version non disponible.</translation>
    </message>
    <message>
        <source>&quot;TAKE CARE OF THE SENSE,<byte value="xd"/>
AND THE SOUNDS<byte value="xd"/>
WILL TAKE CARE<byte value="xd"/>
OF THEMSELVES.&quot;<byte value="xd"/>
          Lewis Carroll</source>
        <translation>«&#xa0;OCCUPEZ-VOUS DU SENS,<byte value="xd"/>
ET LES SONS<byte value="xd"/>
S’OCCUPERONT<byte value="xd"/>
D’EUX-MÊMES.&#xa0;»<byte value="xd"/>
          Lewis Carroll</translation>
    </message>
    <message>
        <source>quiffle is free software, with the compliments of FLARB:</source>
        <translation>quiffle est un logiciel gratuit, offert par FLARB&#xa0;:</translation>
    </message>
    <message>
        <source>Word games, crosswords and a fresh riddle every day at:</source>
        <translation>Jeux de mots, mots croisés et une nouvelle énigme chaque jour sur&#xa0;:</translation>
    </message>
    <message>
        <source>Learn to type faster with free ten-minute lessons at:</source>
        <translation>Tapez plus vite grâce à des leçons gratuites de dix minutes sur&#xa0;:</translation>
    </message>
    <message>
        <source>Like quiffle? Untangle any jumble with FLARB Anagrammer:</source>
        <translation>Vous aimez quiffle&#xa0;? Démêlez tous les mots avec FLARB Anagrammer&#xa0;:</translation>
    </message>
    <message>
        <source>Stuck on a clue? Friendly puzzlers are waiting for you @</source>
        <translation>Bloqué sur une définition&#xa0;? Des cruciverbistes sympathiques vous attendent @</translation>
    </message>
    <message>
        <source>Typing practice for every keyboard, free of charge @</source>
        <translation>Entraînement à la frappe pour tous les claviers, gratuit @</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>Est un FIFO (tube nommé), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>N’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The file name is empty</source>
        <translation>Le nom de fichier est vide</translation>
    </message>
    <message>
        <source>The file is already written</source>
        <translation>Le fichier est déjà écrit</translation>
    </message>
    <message>
        <source>The file is locked by another process</source>
        <translation>Le fichier est verrouillé par un autre processus</translation>
    </message>
    <message>
        <source>The value holds a line break or a NUL character</source>
        <translation>La valeur contient un saut de ligne ou un caractère NUL</translation>
    </message>
    <message>
        <source>Invalid section name</source>
        <translation>Nom de section non valide</translation>
    </message>
    <message>
        <source>Invalid key name</source>
        <translation>Nom de clé non valide</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Ligne trop longue</translation>
    </message>
    <message>
        <source>Invalid string constant</source>
        <translation>Constante chaîne non valide</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Identificateur attendu</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>Chaîne attendue</translation>
    </message>
    <message>
        <source>Number expected</source>
        <translation>Nombre attendu</translation>
    </message>
    <message>
        <source>Invalid binary value</source>
        <translation>Valeur binaire non valide</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Chemin de propriété non valide</translation>
    </message>
    <message>
        <source>Version %1.%2 Release %3.%4</source>
        <translation>Version %1.%2 Édition %3.%4</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 à la ligne %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Erreur lors de la lecture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Ancestor for &apos;%1&apos; not found</source>
        <translation>Ancêtre de «&#xa0;%1&#xa0;» introuvable</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Classe %1 introuvable</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>La propriété %1 n’existe pas</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Un composant nommé %1 existe déjà</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de composant valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>«&#xa0;%1&#xa0;» attendu</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 attendu</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: its words are in %2, and only UTF-8 and ISO8859-1 dictionaries are read</source>
        <translation>impossible de lire «&#xa0;%1&#xa0;»&#xa0;: ses mots sont en %2, et seuls les dictionnaires en UTF-8 et en ISO8859-1 sont lus</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: it is not UTF-8 text</source>
        <translation>impossible de lire «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>impossible de lire «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Letters of All Alphabets, in the <byte value="xd"/>
Options menu, shuffles the letters <byte value="xd"/>
of every alphabet: Russian, Greek, <byte value="xd"/>
Hindi, Thai and the others. Without <byte value="xd"/>
it only the letters A to Z are <byte value="xd"/>
shuffled.</source>
        <translation>Lettres de tous les alphabets, dans le menu Options, mélange les lettres de tous les alphabets&#xa0;: russe, grec, hindi, thaï et les autres. Sans cette option, seules les lettres de A à Z sont mélangées.</translation>
    </message>
    <message>
        <source>The file was moved while it was being opened</source>
        <translation>Le fichier a été déplacé pendant son ouverture</translation>
    </message>
    <message>
        <source>cannot find the file the symbolic link leads to</source>
        <translation>impossible de trouver le fichier vers lequel pointe le lien symbolique</translation>
    </message>
    <message>
        <source>cannot keep a copy of the old text: %1</source>
        <translation>impossible de conserver une copie de l’ancien texte&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot follow the symbolic link: %1</source>
        <translation>impossible de suivre le lien symbolique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, so it is left as it is; settings changed now are kept until the program ends</source>
        <translation>Le fichier dépasse 1 Mio, il est donc laissé tel quel&#xa0;; les réglages modifiés maintenant sont conservés jusqu’à la fin du programme</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: it is larger than 256 MiB, the most a word list may hold</source>
        <translation>impossible de lire «&#xa0;%1&#xa0;»&#xa0;: il dépasse 256 Mio, la taille maximale d’une liste de mots</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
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
        <translation>Programme FLARB Quiffle<byte value="xd"/>
<byte value="xd"/>
Une petite application qui mélange au hasard les lettres des mots en laissant la première et la dernière lettre à leur place.<byte value="xd"/>
<byte value="xd"/>
Savoir lire ce genre de texte s’appelle parfois, avec humour, la typoglycémie.<byte value="xd"/>
<byte value="xd"/>
Ouvrez simplement un fichier source dans la fenêtre de gauche, cliquez sur le bouton «&#xa0;Quiffle&#xa0;» et le texte traité apparaît dans la fenêtre de droite.<byte value="xd"/>
<byte value="xd"/>
Une édition simple est possible, et les fichiers peuvent être ouverts, enregistrés et imprimés depuis le menu.<byte value="xd"/>
<byte value="xd"/>
Plus utile encore, le texte peut être copié de cette application vers un traitement de texte ou un client de messagerie pour une mise en forme plus élaborée. Cliquez avec le bouton droit sur le texte et utilisez le menu contextuel pour copier et coller le texte.</translation>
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
        <translation>Le bouton « Quiffle » répond aussi à Alt+Q, Ctrl+R et F5.<byte value="xd"/>
<byte value="xd"/>
Options de mélange..., dans le menu Options, choisit quels mots changent (les plus courts, et quelle part d’entre eux), comment (mélanger, échanger deux lettres ou mettre d’autres lettres à leur place), quelles lettres peuvent bouger, et une liste de vrais mots que les mots mélangés ne doivent pas devenir.<byte value="xd"/>
<byte value="xd"/>
Chaque traitement part d’une graine, un nombre de 0 à 4294967295. Les options montrent la graine du dernier traitement ; choisissez « Fixe » pour que chaque traitement parte de la même graine : le même texte et les mêmes options donnent alors le même résultat.<byte value="xd"/>
<byte value="xd"/>
Enregistrer le corrigé..., dans le menu Fichier, écrit chaque mot changé par le dernier traitement à côté de son original, dans un fichier CSV pour un tableur.<byte value="xd"/>
<byte value="xd"/>
quiffle-cli fait de même dans un terminal ou un script, avec les mêmes options, et la même graine donne le même texte dans les deux : voir quiffle-cli --help.</translation>
    </message>
    <message>
        <source>an empty pattern keeps nothing</source>
        <translation>un motif vide ne garde rien</translation>
    </message>
    <message>
        <source>a pattern is matched within a line and cannot hold a line break</source>
        <translation>un motif est cherché dans une ligne et ne peut pas contenir de saut de ligne</translation>
    </message>
    <message>
        <source>word list: %1</source>
        <translation>liste de mots : %1</translation>
    </message>
    <message>
        <source>words to keep: %1</source>
        <translation>mots à garder : %1</translation>
    </message>
    <message>
        <source>lexicon: %1</source>
        <translation>lexique : %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>%1 holds no words</source>
        <translation>%1 ne contient aucun mot</translation>
    </message>
    <message>
        <source>%1 has no &apos;%2&apos; column</source>
        <translation>%1 n’a pas de colonne « %2 »</translation>
    </message>
    <message>
        <source>%1 line %2: %3 fields where the header has %4</source>
        <translation>%1 ligne %2 : %3 champs là où l’en-tête en a %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is larger than %2 MiB</source>
        <translation>« %1 » dépasse %2 Mio</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>impossible de créer « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Western</source>
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Script&#xa0;:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>Font style:</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Script %1</source>
        <translation>Script %1</translation>
    </message>
</context>
<context>
    <name>KeepBox</name>
    <message>
        <source>Web &amp;addresses</source>
        <translation>&amp;Adresses web</translation>
    </message>
    <message>
        <source>E-&amp;mail addresses</source>
        <translation>Adre&amp;sses e-mail</translation>
    </message>
    <message>
        <source>Han&amp;dles (@name)</source>
        <translation>&amp;Identifiants (@nom)</translation>
    </message>
    <message>
        <source>Hashta&amp;gs (#tag)</source>
        <translation>&amp;Hashtags (#tag)</translation>
    </message>
    <message>
        <source>C&amp;ode in backticks</source>
        <translation>C&amp;ode entre accents graves</translation>
    </message>
    <message>
        <source>&amp;Placeholders ({name}, %s)</source>
        <translation>Varia&amp;bles ({name}, %s)</translation>
    </message>
    <message>
        <source>Kept as written</source>
        <translation>Gardé tel quel</translation>
    </message>
    <message>
        <source>Patterns (RE2), one a l&amp;ine:</source>
        <translation>Motifs (RE2), &amp;un par ligne :</translation>
    </message>
    <message>
        <source>Patterns to keep</source>
        <translation>Motifs à garder</translation>
    </message>
    <message>
        <source>Keep &amp;words that start with a capital</source>
        <translation>Garder les mots commençant par une ma&amp;juscule</translation>
    </message>
    <message>
        <source>No words to keep</source>
        <translation>Aucun mot à garder</translation>
    </message>
    <message>
        <source>File of words to keep</source>
        <translation>Fichier des mots à garder</translation>
    </message>
    <message>
        <source>Words to &amp;Keep...</source>
        <translation>Mots à &amp;garder...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear the words to keep</source>
        <translation>Retirer les mots à garder</translation>
    </message>
    <message>
        <source>Line %1 cannot be used: %2</source>
        <translation>La ligne %1 n’est pas utilisable : %2</translation>
    </message>
    <message>
        <source>Words to Keep</source>
        <translation>Mots à garder</translation>
    </message>
    <message>
        <source>Word Lists (*.dic *.txt)</source>
        <translation>Listes de mots (*.dic *.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file holds no words.</source>
        <translation>Le fichier ne contient aucun mot.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Shuffle the inner letters (the rule)</source>
        <translation>Mélanger les lettres intérieures (la règle)</translation>
    </message>
    <message>
        <source>Swap two inner letters</source>
        <translation>Échanger deux lettres intérieures</translation>
    </message>
    <message>
        <source>Swap the first two letters</source>
        <translation>Échanger les deux premières lettres</translation>
    </message>
    <message>
        <source>Swap the last two letters</source>
        <translation>Échanger les deux dernières lettres</translation>
    </message>
    <message>
        <source>Substitute the letters a swap would move</source>
        <translation>Remplacer les lettres qu’un échange déplacerait</translation>
    </message>
    <message>
        <source>Any letter</source>
        <translation>Toutes les lettres</translation>
    </message>
    <message>
        <source>Consonants only</source>
        <translation>Consonnes seulement</translation>
    </message>
    <message>
        <source>Vowels only</source>
        <translation>Voyelles seulement</translation>
    </message>
    <message>
        <source>Scramble Options</source>
        <translation>Options de mélange</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>&amp;New for every run</source>
        <translation>&amp;Nouvelle à chaque traitement</translation>
    </message>
    <message>
        <source>&amp;Fixed:</source>
        <translation>&amp;Fixe&#xa0;:</translation>
    </message>
    <message>
        <source>0 to 4294967295</source>
        <translation>0 à 4294967295</translation>
    </message>
    <message>
        <source>&amp;Use It</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Seed of the last run: %1</source>
        <translation>Graine du dernier traitement&#xa0;: %1</translation>
    </message>
    <message>
        <source>No run yet.</source>
        <translation>Aucun traitement pour l’instant.</translation>
    </message>
    <message>
        <source>Which words</source>
        <translation>Quels mots</translation>
    </message>
    <message>
        <source> letters</source>
        <translation> lettres</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Shortest word changed:</source>
        <translation>Mot modifié le plus &amp;court&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;hare of those words:</source>
        <translation>&amp;Part de ces mots&#xa0;:</translation>
    </message>
    <message>
        <source>Kind of change</source>
        <translation>Type de modification</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>&amp;Modification&#xa0;:</translation>
    </message>
    <message>
        <source>Letters &amp;between the two:</source>
        <translation>Lettres &amp;entre les deux&#xa0;:</translation>
    </message>
    <message>
        <source>Which letters may move</source>
        <translation>Quelles lettres peuvent bouger</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Lettres&#xa0;:</translation>
    </message>
    <message>
        <source>No real words</source>
        <translation>Pas de vrais mots</translation>
    </message>
    <message>
        <source>No word list</source>
        <translation>Aucune liste de mots</translation>
    </message>
    <message>
        <source>Word Lis&amp;t...</source>
        <translation>Liste de mo&amp;ts...</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Word Lists (*.dic *.txt)</source>
        <translation>Listes de mots (*.dic *.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file holds no words.</source>
        <translation>Le fichier ne contient aucun mot.</translation>
    </message>
    <message>
        <source>Puts the seed of the last run into the Fixed field</source>
        <translation>Met la graine du dernier traitement dans le champ « Fixe »</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>Rétablir les valeurs par &amp;défaut</translation>
    </message>
    <message>
        <source>Big texts</source>
        <translation>Grands textes</translation>
    </message>
    <message>
        <source>Independent blocks on e&amp;very processor</source>
        <translation>Blocs indépendants sur cha&amp;que processeur</translation>
    </message>
    <message>
        <source>The text is cut at the first line break after every %1 MiB, and each block is scrambled from a seed of its own, all at once. The result differs from the one chain of draws without this, and is what quiffle-cli --blocks gives for the same seed, whatever the number of processors.</source>
        <translation>Le texte est coupé au premier saut de ligne après chaque %1&#xa0;Mio, et chaque bloc est mélangé à partir d’une graine qui lui est propre, tous à la fois. Le résultat diffère de la chaîne unique de tirages sans cette option, et c’est ce que donne quiffle-cli --blocks avec la même graine, quel que soit le nombre de processeurs.</translation>
    </message>
</context>
<context>
    <name>PresetsDialog</name>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>&amp;Presets:</source>
        <translation>&amp;Préréglages :</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>a name without spaces</source>
        <translation>un nom sans espaces</translation>
    </message>
    <message>
        <source>Save the current options &amp;as:</source>
        <translation>Enregistrer les options actuelles s&amp;ous :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Current options: %1</source>
        <translation>Options actuelles : %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>saved by you</source>
        <translation>enregistré par vous</translation>
    </message>
    <message>
        <source>%1 is the name of a built-in preset (%2). Choose another name.</source>
        <translation>%1 est le nom d’un préréglage intégré (%2). Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>A preset&apos;s name has 1 to 64 characters, without spaces, quotes or backslashes.</source>
        <translation>Le nom d’un préréglage compte de 1 à 64 caractères, sans espaces, guillemets ni barres obliques inverses.</translation>
    </message>
    <message>
        <source>Replace your preset %1?</source>
        <translation>Remplacer votre préréglage %1 ?</translation>
    </message>
    <message>
        <source>There is room for %1 presets of your own: delete one first.</source>
        <translation>Il y a de la place pour %1 préréglages personnels : supprimez-en d’abord un.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printer is not currently printing</source>
        <translation>L’imprimante n’est pas en train d’imprimer</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Une impression est déjà en cours</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file</source>
        <translation>Aucun nom n’a été donné au fichier PDF</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n’est sélectionnée</translation>
    </message>
    <message>
        <source>Printing could not be started</source>
        <translation>L’impression n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>Une nouvelle page n’a pas pu être commencée</translation>
    </message>
    <message>
        <source>Printing could not be finished</source>
        <translation>L’impression n’a pas pu être terminée</translation>
    </message>
    <message>
        <source>Scheduler is not running</source>
        <translation>Le service d’impression ne fonctionne pas</translation>
    </message>
    <message>
        <source>Printer %1 did not take the job: %2</source>
        <translation>L’imprimante %1 n’a pas accepté la tâche&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print server does not answer</source>
        <translation>Le serveur d’impression ne répond pas</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Word bank</source>
        <translation>Banque de mots</translation>
    </message>
    <message>
        <source>Answer key, version %1</source>
        <translation>Corrigé, version %1</translation>
    </message>
    <message>
        <source>No word of this version was changed.</source>
        <translation>Aucun mot de cette version n’a été modifié.</translation>
    </message>
    <message>
        <source>The text with the changed words marked</source>
        <translation>Le texte avec les mots modifiés signalés</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Mélangé</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Version %1 · worksheet seed %2</source>
        <translation>Version %1 · graine de la fiche %2</translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation>%1 · page %2 sur %3</translation>
    </message>
    <message>
        <source>This version&apos;s text: quiffle-cli %1</source>
        <translation>Texte de cette version : quiffle-cli %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Saving %1 was stopped before it was finished, so the file may be incomplete.<byte value="xd"/>Its previous text is kept in %2.</source>
        <translation>L’enregistrement de %1 a été interrompu avant la fin, le fichier est donc peut-être incomplet.<byte value="xd"/>Son texte précédent est conservé dans %2.</translation>
    </message>
</context>
<context>
    <name>StimulusDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel Workbooks (*.xlsx)</source>
        <translation>Classeurs Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>JavaScript Files (*.js)</source>
        <translation>Fichiers JavaScript (*.js)</translation>
    </message>
    <message>
        <source>Long: a row per stimulus</source>
        <translation>Long : une ligne par stimulus</translation>
    </message>
    <message>
        <source>Wide: a row per item</source>
        <translation>Large : une ligne par item</translation>
    </message>
    <message>
        <source>PsychoPy conditions</source>
        <translation>Conditions PsychoPy</translation>
    </message>
    <message>
        <source>jsPsych timeline variables</source>
        <translation>Variables de timeline jsPsych</translation>
    </message>
    <message>
        <source>PCIbex</source>
        <translation>PCIbex</translation>
    </message>
    <message>
        <source>Gorilla spreadsheet</source>
        <translation>Feuille de calcul Gorilla</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Inner initial (from letter 2)</source>
        <translation>Intérieur initial (dès la lettre 2)</translation>
    </message>
    <message>
        <source>Inner final (to the last but one)</source>
        <translation>Intérieur final (jusqu’à l’avant-dernière)</translation>
    </message>
    <message>
        <source>From letter number</source>
        <translation>À partir de la lettre numéro</translation>
    </message>
    <message>
        <source>Any letters</source>
        <translation>Toutes les lettres</translation>
    </message>
    <message>
        <source>Consonants (CC)</source>
        <translation>Consonnes (CC)</translation>
    </message>
    <message>
        <source>Vowels (VV)</source>
        <translation>Voyelles (VV)</translation>
    </message>
    <message>
        <source>Tick at least one condition.</source>
        <translation>Cochez au moins une condition.</translation>
    </message>
    <message>
        <source>The constraints and the frequency column need a lexicon.</source>
        <translation>Les contraintes et la colonne de fréquence demandent un lexique.</translation>
    </message>
    <message>
        <source>A Latin square of %1 lists needs %1 conditions, and %2 are ticked.</source>
        <translation>Un carré latin de %1 listes demande %1 conditions, et %2 sont cochées.</translation>
    </message>
    <message>
        <source>A random order within each list needs lists.</source>
        <translation>Un ordre aléatoire dans chaque liste demande des listes.</translation>
    </message>
    <message>
        <source>A PCIbex file needs lists: its Group column is the list. Make the list again with lists.</source>
        <translation>Un fichier PCIbex demande des listes : sa colonne Group est la liste. Refaites la liste avec des listes.</translation>
    </message>
    <message>
        <source>The wide layout has a row per item and no room for lists. Make the list again without lists.</source>
        <translation>La disposition large a une ligne par item et pas de place pour des listes. Refaites la liste sans listes.</translation>
    </message>
    <message>
        <source>Stimulus List</source>
        <translation>Liste de stimuli</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>A word a line, or a CSV whose first line names the columns, one of them &apos;word&apos;</source>
        <translation>Un mot par ligne, ou un CSV dont la première ligne nomme les colonnes, dont « word »</translation>
    </message>
    <message>
        <source>A word a line</source>
        <translation>Un mot par ligne</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Mots :</translation>
    </message>
    <message>
        <source>Open F&amp;ile...</source>
        <translation>Ou&amp;vrir un fichier...</translation>
    </message>
    <message>
        <source>Open a file of words</source>
        <translation>Ouvrir un fichier de mots</translation>
    </message>
    <message>
        <source>Fir&amp;st line names the columns (CSV)</source>
        <translation>La premi&amp;ère ligne nomme les colonnes (CSV)</translation>
    </message>
    <message>
        <source>A CSV with a &apos;word&apos; column; its other columns are carried into the list</source>
        <translation>Un CSV avec une colonne « word » ; ses autres colonnes passent telles quelles dans la liste</translation>
    </message>
    <message>
        <source>First line names the columns (CSV)</source>
        <translation>La première ligne nomme les colonnes (CSV)</translation>
    </message>
    <message>
        <source>Co&amp;nditions</source>
        <translation>Co&amp;nditions</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Condition %1</source>
        <translation>Condition %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Letter number</source>
        <translation>Numéro de lettre</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position :</translation>
    </message>
    <message>
        <source>Only</source>
        <translation>Seulement</translation>
    </message>
    <message>
        <source>&amp;Only:</source>
        <translation>S&amp;eulement :</translation>
    </message>
    <message>
        <source>SL letters keep the s&amp;hape (ascending, descending)</source>
        <translation>Les lettres &amp;SL gardent la forme (montantes, descendantes)</translation>
    </message>
    <message>
        <source>SL letters keep the shape</source>
        <translation>Les lettres SL gardent la forme</translation>
    </message>
    <message>
        <source>Lexicon and constraints</source>
        <translation>Lexique et contraintes</translation>
    </message>
    <message>
        <source>Lexicon</source>
        <translation>Lexique</translation>
    </message>
    <message>
        <source>A word list or a Hunspell .dic; no stimulus but the base is one of its words</source>
        <translation>Une liste de mots ou un .dic Hunspell ; aucun stimulus sauf la base n’est un de ses mots</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Parco&amp;urir...</translation>
    </message>
    <message>
        <source>Choose the lexicon</source>
        <translation>Choisir le lexique</translation>
    </message>
    <message>
        <source>&amp;Lexicon:</source>
        <translation>Lex&amp;ique :</translation>
    </message>
    <message>
        <source>No &amp;ambiguous TL stimuli (trial and trail)</source>
        <translation>Pas &amp;de stimuli TL ambigus (trial et trail)</translation>
    </message>
    <message>
        <source>No ambiguous TL stimuli</source>
        <translation>Pas de stimuli TL ambigus</translation>
    </message>
    <message>
        <source>Only bi&amp;grams of the lexicon&apos;s words</source>
        <translation>Seulement des &amp;bigrammes des mots du lexique</translation>
    </message>
    <message>
        <source>Only bigrams of the lexicon&apos;s words</source>
        <translation>Seulement des bigrammes des mots du lexique</translation>
    </message>
    <message>
        <source>Frequency column</source>
        <translation>Colonne de fréquence</translation>
    </message>
    <message>
        <source>A column of a CSV lexicon whose numbers weigh its words&apos; bigrams</source>
        <translation>Une colonne d’un lexique CSV dont les nombres pondèrent les bigrammes de ses mots</translation>
    </message>
    <message>
        <source>Fre&amp;quency column:</source>
        <translation>&amp;Colonne de fréquence :</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>A Latin square: as many lists as conditions, each item once in each list</source>
        <translation>Un carré latin : autant de listes que de conditions, chaque item une fois dans chaque liste</translation>
    </message>
    <message>
        <source>Lis&amp;ts (Latin square):</source>
        <translation>Listes (carr&amp;é latin) :</translation>
    </message>
    <message>
        <source>&amp;Random order within each list</source>
        <translation>&amp;Ordre aléatoire dans chaque liste</translation>
    </message>
    <message>
        <source>Random order within each list</source>
        <translation>Ordre aléatoire dans chaque liste</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>The same seed and words make the same list</source>
        <translation>La même graine et les mêmes mots font la même liste</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>une nouvelle</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Graine :</translation>
    </message>
    <message>
        <source>&amp;Make List</source>
        <translation>&amp;Faire la liste</translation>
    </message>
    <message>
        <source>Make the list</source>
        <translation>Faire la liste</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Stimuli</source>
        <translation>Stimuli</translation>
    </message>
    <message>
        <source>Every stimulus with its measures; a column&apos;s header sorts by it</source>
        <translation>Chaque stimulus avec ses mesures ; l’en-tête d’une colonne trie selon elle</translation>
    </message>
    <message>
        <source>Stim&amp;uli:</source>
        <translation>S&amp;timuli :</translation>
    </message>
    <message>
        <source>Methods paragraph</source>
        <translation>Paragraphe de méthode</translation>
    </message>
    <message>
        <source>Metho&amp;ds paragraph:</source>
        <translation>Paragrap&amp;he de méthode :</translation>
    </message>
    <message>
        <source>Cop&amp;y Methods</source>
        <translation>Copier &amp;la méthode</translation>
    </message>
    <message>
        <source>Copy the methods paragraph</source>
        <translation>Copier le paragraphe de méthode</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>Fo&amp;rmat :</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Export the list</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Open Words</source>
        <translation>Ouvrir des mots</translation>
    </message>
    <message>
        <source>Word Lists (*.txt *.csv)</source>
        <translation>Listes de mots (*.txt *.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The words cannot be read.
%1</source>
        <translation>Les mots ne peuvent pas être lus.
%1</translation>
    </message>
    <message>
        <source>Words from %1</source>
        <translation>Mots de %1</translation>
    </message>
    <message>
        <source>Choose the Lexicon</source>
        <translation>Choisir le lexique</translation>
    </message>
    <message>
        <source>Word Lists and Hunspell Dictionaries (*.dic *.txt *.csv)</source>
        <translation>Listes de mots et dictionnaires Hunspell (*.dic *.txt *.csv)</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 4294967295.</source>
        <translation>La graine est un nombre entier de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>There are no words to make a list of: type or paste a word a line, or open a file of them.</source>
        <translation>Il n’y a pas de mots pour faire une liste : tapez ou collez un mot par ligne, ou ouvrez-en un fichier.</translation>
    </message>
    <message>
        <source>Making the list of %1 items...</source>
        <translation>Création de la liste de %1 items...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel the list</source>
        <translation>Annuler la liste</translation>
    </message>
    <message>
        <source>Making the list: %1 of %2 items made</source>
        <translation>Création de la liste : %1 items sur %2 faits</translation>
    </message>
    <message>
        <source>There is not enough memory for the list.</source>
        <translation>Il n’y a pas assez de mémoire pour la liste.</translation>
    </message>
    <message>
        <source>The lexicon cannot be read.
%1</source>
        <translation>Le lexique ne peut pas être lu.
%1</translation>
    </message>
    <message>
        <source>Cancelled: no list was made, and the last one is kept.</source>
        <translation>Annulé : aucune liste n’a été faite, et la dernière est gardée.</translation>
    </message>
    <message>
        <source>Items: %1; stimuli: %2.</source>
        <translation>Items : %1 ; stimuli : %2.</translation>
    </message>
    <message>
        <source>Not made: %1 (the problem column says why).</source>
        <translation>Non faits : %1 (la colonne problem dit pourquoi).</translation>
    </message>
    <message>
        <source>At other positions than asked: %1.</source>
        <translation>À d’autres positions que demandé : %1.</translation>
    </message>
    <message>
        <source>The %1 items are not a multiple of the %2 lists, so the conditions are not equally often in each.</source>
        <translation>Les %1 items ne sont pas un multiple des %2 listes : les conditions ne sont donc pas aussi fréquentes dans chacune.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exporter : %1</translation>
    </message>
    <message>
        <source>The list cannot be written.
%1</source>
        <translation>La liste ne peut pas être écrite.
%1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Écrit : %1</translation>
    </message>
    <message>
        <source>The methods paragraph is on the clipboard.</source>
        <translation>Le paragraphe de méthode est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>the text typed</source>
        <translation>le texte saisi</translation>
    </message>
</context>
<context>
    <name>TFormABOUT</name>
    <message>
        <source>About FLARB quiffle program</source>
        <translation>À propos du programme FLARB quiffle</translation>
    </message>
    <message>
        <source>quiffle</source>
        <translation>quiffle</translation>
    </message>
    <message>
        <source>Contact e-mail address</source>
        <translation>Adresse e-mail de contact</translation>
    </message>
    <message>
        <source>Please email us with any requests, comments or questions at:</source>
        <translation>Écrivez-nous pour toute demande, remarque ou question à&#xa0;:</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>Version n.n Release n.n</source>
        <translation>Version n.n Édition n.n</translation>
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
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Pane divider</source>
        <translation>Séparateur des volets</translation>
    </message>
    <message>
        <source>Source text</source>
        <translation>Texte source</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save the source text as a file</source>
        <translation>Enregistrer le texte source dans un fichier</translation>
    </message>
    <message>
        <source>Source File:</source>
        <translation>Fichier source&#xa0;:</translation>
    </message>
    <message>
        <source>Source file name</source>
        <translation>Nom du fichier source</translation>
    </message>
    <message>
        <source>Processed text</source>
        <translation>Texte traité</translation>
    </message>
    <message>
        <source>Save the processed text as a file</source>
        <translation>Enregistrer le texte traité dans un fichier</translation>
    </message>
    <message>
        <source>Processed File:</source>
        <translation>Fichier traité&#xa0;:</translation>
    </message>
    <message>
        <source>Processed file name</source>
        <translation>Nom du fichier traité</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Source File Font...</source>
        <translation>Police du fichier source...</translation>
    </message>
    <message>
        <source>Processed File Font...</source>
        <translation>Police du fichier traité...</translation>
    </message>
    <message>
        <source>Letters of All Alphabets</source>
        <translation>Lettres de tous les alphabets</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <source>Save Source File</source>
        <translation>Enregistrer le fichier source</translation>
    </message>
    <message>
        <source>Save Source File As...</source>
        <translation>Enregistrer le fichier source sous...</translation>
    </message>
    <message>
        <source>Close Source File</source>
        <translation>Fermer le fichier source</translation>
    </message>
    <message>
        <source>Save Processed File</source>
        <translation>Enregistrer le fichier traité</translation>
    </message>
    <message>
        <source>Save Processed File As...</source>
        <translation>Enregistrer le fichier traité sous...</translation>
    </message>
    <message>
        <source>Close Processed File</source>
        <translation>Fermer le fichier traité</translation>
    </message>
    <message>
        <source>Print Source File...</source>
        <translation>Imprimer le fichier source...</translation>
    </message>
    <message>
        <source>Print Processed File...</source>
        <translation>Imprimer le fichier traité...</translation>
    </message>
    <message>
        <source>Set Up Printer...</source>
        <translation>Configurer l’imprimante...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Do you wish to stop the current process?</source>
        <translation>Voulez-vous arrêter le traitement en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Source file is not saved.<byte value="xd"/>Do you want to save it?</source>
        <translation>Le fichier source n’est pas enregistré.<byte value="xd"/>Voulez-vous l’enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Processed file is not saved.<byte value="xd"/>Do you want to save it?</source>
        <translation>Le fichier traité n’est pas enregistré.<byte value="xd"/>Voulez-vous l’enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>%1% processed.</source>
        <translation>%1&#xa0;% traité.</translation>
    </message>
    <message>
        <source>The file mixes line-break forms (%1).<byte value="xd"/>Saving it writes every line break as %2.</source>
        <translation>Le fichier mélange plusieurs formes de saut de ligne (%1).<byte value="xd"/>L’enregistrement écrit chaque saut de ligne sous la forme %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s Western (Windows-1252) encoding cannot store: %1<byte value="xd"/>Save it in UTF-8 instead?</source>
        <translation>Le texte contient des caractères que l’encodage occidental du fichier (Windows-1252) ne peut pas stocker&#xa0;: %1<byte value="xd"/>L’enregistrer plutôt en UTF-8&#xa0;?</translation>
    </message>
    <message>
        <source>The file held characters that the text pane shows as line breaks (%1).<byte value="xd"/>Save it with line breaks in their place?</source>
        <translation>Le fichier contenait des caractères que le volet de texte affiche comme des sauts de ligne (%1).<byte value="xd"/>L’enregistrer avec des sauts de ligne à leur place&#xa0;?</translation>
    </message>
    <message>
        <source>The font is too large to print: one line of text is taller than the printable area of the page</source>
        <translation>La police est trop grande pour l’impression&#xa0;: une ligne de texte est plus haute que la zone imprimable de la page</translation>
    </message>
    <message>
        <source>Printing in operation.
<byte value="xd"/>Do you wish to abort printing?</source>
        <translation>Impression en cours.
<byte value="xd"/>Voulez-vous annuler l’impression&#xa0;?</translation>
    </message>
    <message>
        <source>Scramble Options...</source>
        <translation>Options de mélange...</translation>
    </message>
    <message>
        <source>Save Answer Key...</source>
        <translation>Enregistrer le corrigé...</translation>
    </message>
    <message>
        <source>Seed of the last run: %1</source>
        <translation>Graine du dernier traitement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save Answer Key</source>
        <translation>Enregistrer le corrigé</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>Shuffle the letters of every alphabet (Cyrillic, Greek, Hindi, Thai...), not only A to Z</source>
        <translation>Mélanger les lettres de tous les alphabets (cyrillique, grec, hindi, thaï...), pas seulement de A à Z</translation>
    </message>
    <message>
        <source>Only a file on this computer can be opened. This is not one:<byte value="xd"/>%1</source>
        <translation>Seul un fichier de cet ordinateur peut être ouvert. Ceci n’en est pas un&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The answer key cannot be saved as %1: that is the source file.</source>
        <translation>Le corrigé ne peut pas être enregistré sous %1 : c&apos;est le fichier source.</translation>
    </message>
    <message>
        <source>The answer key cannot be saved as %1: that is the processed file.</source>
        <translation>Le corrigé ne peut pas être enregistré sous %1 : c&apos;est le fichier traité.</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here.<byte value="xd"/>Do you want to replace it with the text in the pane?</source>
        <translation>Le fichier %1 a été modifié par un autre programme depuis qu’il a été ouvert ou enregistré ici.<byte value="xd"/>Voulez-vous le remplacer par le texte du volet&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 holds the processed text of another source.<byte value="xd"/>Do you want to replace it? Choose No to save the processed text under another name.</source>
        <translation>Le fichier %1 contient le texte traité d’une autre source.<byte value="xd"/>Voulez-vous le remplacer&#xa0;? Choisissez Non pour enregistrer le texte traité sous un autre nom.</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program, and the text in the pane has changes that are not saved.<byte value="xd"/>Do you want to reload the file and lose those changes?</source>
        <translation>Le fichier %1 a été modifié par un autre programme, et le texte du volet comporte des modifications non enregistrées.<byte value="xd"/>Voulez-vous recharger le fichier et perdre ces modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program.<byte value="xd"/>Do you want to reload it?</source>
        <translation>Le fichier %1 a été modifié par un autre programme.<byte value="xd"/>Voulez-vous le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>No word changed: the text&apos;s letters are %1; Options &gt; Letters of All Alphabets scrambles them.</source>
        <translation>Aucun mot modifié : les lettres du texte sont %1 ; Options &gt; Lettres de tous les alphabets les mélange.</translation>
    </message>
    <message>
        <source>No word changed: the text&apos;s letters are %1.
Turn on Letters of All Alphabets and scramble again?</source>
        <translation>Aucun mot modifié : les lettres du texte sont %1.
Activer Lettres de tous les alphabets et mélanger à nouveau ?</translation>
    </message>
    <message>
        <source>The %1 letters were left as they are; Options &gt; Letters of All Alphabets scrambles them.</source>
        <translation>Les lettres (%1) sont restées telles quelles ; Options &gt; Lettres de tous les alphabets les mélange.</translation>
    </message>
    <message>
        <source>No word changed: the text has no letters.</source>
        <translation>Aucun mot modifié : le texte ne contient aucune lettre.</translation>
    </message>
    <message>
        <source>No word changed: the share of words to change is 0 %.</source>
        <translation>Aucun mot modifié : la part des mots à modifier est de 0 %.</translation>
    </message>
    <message>
        <source>No word changed: no word is as long as the shortest word changed.</source>
        <translation>Aucun mot modifié : aucun mot n&apos;est aussi long que le plus court mot modifié.</translation>
    </message>
    <message>
        <source>No word changed with these options.</source>
        <translation>Aucun mot modifié avec ces options.</translation>
    </message>
    <message>
        <source>No word changed: no word is long enough for a swap across a gap of %1.</source>
        <translation>Aucun mot modifié : aucun mot n&apos;est assez long pour un échange avec un écart de %1.</translation>
    </message>
    <message>
        <source>&amp;Quiffle</source>
        <translation>&amp;Quiffle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Save Source File As</source>
        <translation>Enregistrer le fichier source sous</translation>
    </message>
    <message>
        <source>Save Processed File As</source>
        <translation>Enregistrer le fichier traité sous</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
    <message>
        <source>Shuffle the source text into the right pane (%1)</source>
        <translation>Mélanger le texte source dans le volet de droite (%1)</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two keys</comment>
        <translation> ou </translation>
    </message>
    <message>
        <source>Showing the processed text...</source>
        <translation>Affichage du texte traité...</translation>
    </message>
    <message>
        <source>No installed font has %1 letters: the panes show them as empty boxes.</source>
        <translation>Aucune police installée n’a de lettres %1 : les volets les montrent comme des cases vides.</translation>
    </message>
    <message>
        <source>Saving the answer key...</source>
        <translation>Enregistrement du corrigé...</translation>
    </message>
    <message>
        <source>A list of words cannot be read.
%1</source>
        <translation>Une liste de mots ne peut pas être lue.
%1</translation>
    </message>
    <message>
        <source>Worksheet...</source>
        <translation>Fiche d’exercices...</translation>
    </message>
    <message>
        <source>A sheet to hand out, in several versions, with its answer key</source>
        <translation>Une fiche à distribuer, en plusieurs versions, avec son corrigé</translation>
    </message>
    <message>
        <source>There is no source text to make a worksheet of.</source>
        <translation>Il n’y a pas de texte source dont faire une fiche.</translation>
    </message>
    <message>
        <source>The source text is too long for a worksheet: a sheet takes up to %1 KB of text, about a hundred pages in large print.</source>
        <translation>Le texte source est trop long pour une fiche : une fiche prend jusqu’à %1 Ko de texte, soit une centaine de pages en gros caractères.</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Préréglages...</translation>
    </message>
    <message>
        <source>The options of the studies people repeat, and your own</source>
        <translation>Les options des études que l’on répète, et les vôtres</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <translation>Préréglage %1 : %2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Highlight Changed Words</source>
        <translation>Surligner les mots modifiés</translation>
    </message>
    <message>
        <source>Mark in the processed text the words that the last run changed</source>
        <translation>Signaler dans le texte traité les mots que le dernier passage a modifiés</translation>
    </message>
    <message>
        <source>Marking the changed words...</source>
        <translation>Signalement des mots modifiés...</translation>
    </message>
    <message>
        <source>The word list cannot be read.
%1</source>
        <translation>La liste de mots ne peut pas être lue.
%1</translation>
    </message>
    <message>
        <source>Stopped at %1% of the text: the blocks finished, whole and in order, are processed.</source>
        <translation>Arrêté à %1&#xa0;% du texte&#xa0;: les blocs terminés, entiers et dans l’ordre, sont traités.</translation>
    </message>
    <message>
        <source>Seed of the last run: %1, as independent blocks</source>
        <translation>Graine du dernier traitement&#xa0;: %1, en blocs indépendants</translation>
    </message>
    <message>
        <source>Stimulus List...</source>
        <translation>Liste de stimuli...</translation>
    </message>
    <message>
        <source>Stimuli for reading research from a list of words: transposed and substituted letters, measures, lists and files for experiments</source>
        <translation>Des stimuli pour la recherche sur la lecture à partir d’une liste de mots : lettres transposées et substituées, mesures, listes et fichiers pour les expériences</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d’écrire le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Le texte dépasse la capacité du volet de texte</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture du flux</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Mixed-up words</source>
        <translation>Mots mélangés</translation>
    </message>
    <message>
        <source>The letters inside many words of this text have been mixed up. Read it carefully, then write each mixed-up word correctly.</source>
        <translation>Les lettres à l’intérieur de nombreux mots de ce texte ont été mélangées. Lis-le attentivement, puis écris correctement chaque mot mélangé.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Gros caractères</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Adaptée à la dyslexie</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche d’exercices</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Graine : %1</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Instruction:</source>
        <translation>&amp;Consigne :</translation>
    </message>
    <message>
        <source>&amp;Name and date line</source>
        <translation>Ligne pour le &amp;nom et la date</translation>
    </message>
    <message>
        <source>N&amp;umbered lines</source>
        <translation>Lignes n&amp;umérotées</translation>
    </message>
    <message>
        <source>&amp;Word bank of the changed words</source>
        <translation>&amp;Banque des mots modifiés</translation>
    </message>
    <message>
        <source>Versions A to Z, each with its own answer key</source>
        <translation>Versions A à Z, chacune avec son propre corrigé</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versions :</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Mise en page :</translation>
    </message>
    <message>
        <source>Worksheet preview</source>
        <translation>Aperçu de la fiche</translation>
    </message>
    <message>
        <source>Every page of the worksheet as it will be printed</source>
        <translation>Chaque page de la fiche telle qu’elle sera imprimée</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>Export &amp;ODT...</source>
        <translation>Exporter en &amp;ODT...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export ODT</source>
        <translation>Exporter en ODT</translation>
    </message>
    <message>
        <source>OpenDocument Text Files (*.odt)</source>
        <translation>Fichiers texte OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>&amp;Stop Printing</source>
        <translation>&amp;Arrêter l’impression</translation>
    </message>
    <message>
        <source>This printer cannot print a worksheet</source>
        <translation>Cette imprimante ne peut pas imprimer de fiche</translation>
    </message>
</context>
</TS>
