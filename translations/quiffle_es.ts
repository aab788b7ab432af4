<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BannerStrip</name>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Abre %1</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>FLARB quiffle program</source>
        <translation>Programa FLARB quiffle</translation>
    </message>
    <message>
        <source>FALRB qfifule porgarm</source>
        <translation>Pagorrma FALRB qfifule</translation>
    </message>
    <message>
        <source>Copyright © 2026 FLARB. All rights reserved.</source>
        <translation>Copyright © 2026 FLARB. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Version number not available.</source>
        <translation>Número de versión no disponible.</translation>
    </message>
    <message>
        <source>&quot;TAKE CARE OF THE SENSE,<byte value="xd"/>
AND THE SOUNDS<byte value="xd"/>
WILL TAKE CARE<byte value="xd"/>
OF THEMSELVES.&quot;<byte value="xd"/>
          Lewis Carroll</source>
        <translation>«CUIDA EL SENTIDO,<byte value="xd"/>
QUE LOS SONIDOS<byte value="xd"/>
YA SE CUIDARÁN<byte value="xd"/>
SOLOS».<byte value="xd"/>
          Lewis Carroll</translation>
    </message>
    <message>
        <source>quiffle is free software, with the compliments of FLARB:</source>
        <translation>quiffle es software gratuito, por cortesía de FLARB:</translation>
    </message>
    <message>
        <source>Word games, crosswords and a fresh riddle every day at:</source>
        <translation>Juegos de palabras, crucigramas y un acertijo nuevo cada día en:</translation>
    </message>
    <message>
        <source>Learn to type faster with free ten-minute lessons at:</source>
        <translation>Aprenda a escribir más rápido con lecciones gratis de diez minutos en:</translation>
    </message>
    <message>
        <source>Like quiffle? Untangle any jumble with FLARB Anagrammer:</source>
        <translation>¿Le gusta quiffle? Desenrede cualquier revoltijo con FLARB Anagrammer:</translation>
    </message>
    <message>
        <source>Stuck on a clue? Friendly puzzlers are waiting for you @</source>
        <translation>¿Atascado en una pista? Aficionados amables le esperan @</translation>
    </message>
    <message>
        <source>Typing practice for every keyboard, free of charge @</source>
        <translation>Prácticas de mecanografía para cualquier teclado, gratis @</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>Es una FIFO (tubería con nombre), no un archivo normal</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>The file name is empty</source>
        <translation>El nombre del archivo está vacío</translation>
    </message>
    <message>
        <source>The file is already written</source>
        <translation>El archivo ya está escrito</translation>
    </message>
    <message>
        <source>The file is locked by another process</source>
        <translation>El archivo está bloqueado por otro proceso</translation>
    </message>
    <message>
        <source>The value holds a line break or a NUL character</source>
        <translation>El valor contiene un salto de línea o un carácter NUL</translation>
    </message>
    <message>
        <source>Invalid section name</source>
        <translation>Nombre de sección no válido</translation>
    </message>
    <message>
        <source>Invalid key name</source>
        <translation>Nombre de clave no válido</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Línea demasiado larga</translation>
    </message>
    <message>
        <source>Invalid string constant</source>
        <translation>Constante de cadena no válida</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Se esperaba un identificador</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>Se esperaba una cadena</translation>
    </message>
    <message>
        <source>Number expected</source>
        <translation>Se esperaba un número</translation>
    </message>
    <message>
        <source>Invalid binary value</source>
        <translation>Valor binario no válido</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Ruta de propiedad no válida</translation>
    </message>
    <message>
        <source>Version %1.%2 Release %3.%4</source>
        <translation>Versión %1.%2 Edición %3.%4</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 en la línea %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Error al leer %1: %2</translation>
    </message>
    <message>
        <source>Ancestor for &apos;%1&apos; not found</source>
        <translation>No se encontró el ancestro de «%1»</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>No se encontró la clase %1</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>La propiedad %1 no existe</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Ya existe un componente llamado %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <translation>«%1» no es un nombre de componente válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>Se esperaba «%1»</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>Se esperaba %1</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: its words are in %2, and only UTF-8 and ISO8859-1 dictionaries are read</source>
        <translation>no se puede leer «%1»: sus palabras están en %2, y solo se leen diccionarios en UTF-8 e ISO8859-1</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: it is not UTF-8 text</source>
        <translation>no se puede leer «%1»: no es texto UTF-8</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>no se puede leer «%1»</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>no se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Letters of All Alphabets, in the <byte value="xd"/>
Options menu, shuffles the letters <byte value="xd"/>
of every alphabet: Russian, Greek, <byte value="xd"/>
Hindi, Thai and the others. Without <byte value="xd"/>
it only the letters A to Z are <byte value="xd"/>
shuffled.</source>
        <translation>Letras de todos los alfabetos, en el menú Opciones, mezcla las letras de todos los alfabetos: ruso, griego, hindi, tailandés y los demás. Sin esta opción solo se mezclan las letras de la A a la Z.</translation>
    </message>
    <message>
        <source>The file was moved while it was being opened</source>
        <translation>El archivo se movió mientras se abría</translation>
    </message>
    <message>
        <source>cannot find the file the symbolic link leads to</source>
        <translation>no se encuentra el archivo al que apunta el enlace simbólico</translation>
    </message>
    <message>
        <source>cannot keep a copy of the old text: %1</source>
        <translation>no se puede conservar una copia del texto anterior: %1</translation>
    </message>
    <message>
        <source>cannot follow the symbolic link: %1</source>
        <translation>no se puede seguir el enlace simbólico: %1</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, so it is left as it is; settings changed now are kept until the program ends</source>
        <translation>El archivo ocupa más de 1 MiB, así que se deja como está; los ajustes que se cambien ahora se conservan hasta que termine el programa</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: it is larger than 256 MiB, the most a word list may hold</source>
        <translation>no se puede leer «%1»: ocupa más de 256 MiB, el máximo de una lista de palabras</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>no se puede leer «%1»: %2</translation>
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
        <translation>Programa FLARB Quiffle<byte value="xd"/>
<byte value="xd"/>
Una pequeña aplicación que mezcla al azar las letras de las palabras y deja en su sitio la primera y la última letra.<byte value="xd"/>
<byte value="xd"/>
A la capacidad de leer este tipo de texto a veces se la llama, en broma, tipoglucemia.<byte value="xd"/>
<byte value="xd"/>
Basta con abrir un archivo de origen en la ventana izquierda y pulsar el botón «Quiffle»: el texto procesado aparece en la ventana derecha.<byte value="xd"/>
<byte value="xd"/>
Se puede editar el texto de forma sencilla, y los archivos se pueden abrir, guardar e imprimir desde el menú.<byte value="xd"/>
<byte value="xd"/>
Más útil aún: el texto se puede copiar de esta aplicación a un procesador de textos o a un cliente de correo para darle un formato más elaborado. Haga clic con el botón derecho en el texto y use el menú contextual para copiar y pegar.</translation>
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
        <translation>El botón «Quiffle» también responde a Alt+Q, Ctrl+R y F5.<byte value="xd"/>
<byte value="xd"/>
Opciones de mezcla..., en el menú Opciones, elige qué palabras cambian (las más cortas y qué proporción de ellas), cómo (mezclar, intercambiar dos letras o poner otras letras en su lugar), qué letras pueden moverse y una lista de palabras reales en las que las palabras mezcladas no deben convertirse.<byte value="xd"/>
<byte value="xd"/>
Cada pasada parte de una semilla, un número de 0 a 4294967295. Las opciones muestran la semilla de la última pasada; elija «Fija» para que cada pasada parta de la misma semilla: el mismo texto y las mismas opciones dan entonces el mismo resultado.<byte value="xd"/>
<byte value="xd"/>
Guardar clave de respuestas..., en el menú Archivo, escribe cada palabra que cambió la última pasada junto a su original, como archivo CSV para una hoja de cálculo.<byte value="xd"/>
<byte value="xd"/>
quiffle-cli hace lo mismo en una terminal o un script, con las mismas opciones, y la misma semilla da el mismo texto en ambos: véase quiffle-cli --help.</translation>
    </message>
    <message>
        <source>an empty pattern keeps nothing</source>
        <translation>un patrón vacío no conserva nada</translation>
    </message>
    <message>
        <source>a pattern is matched within a line and cannot hold a line break</source>
        <translation>un patrón se busca dentro de una línea y no puede contener un salto de línea</translation>
    </message>
    <message>
        <source>word list: %1</source>
        <translation>lista de palabras: %1</translation>
    </message>
    <message>
        <source>words to keep: %1</source>
        <translation>palabras que conservar: %1</translation>
    </message>
    <message>
        <source>lexicon: %1</source>
        <translation>léxico: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>%1 holds no words</source>
        <translation>%1 no contiene palabras</translation>
    </message>
    <message>
        <source>%1 has no &apos;%2&apos; column</source>
        <translation>%1 no tiene columna «%2»</translation>
    </message>
    <message>
        <source>%1 line %2: %3 fields where the header has %4</source>
        <translation>%1 línea %2: %3 campos donde la cabecera tiene %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is larger than %2 MiB</source>
        <translation>«%1» ocupa más de %2 MiB</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>no se puede crear «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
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
        <translation>Centroeuropeo</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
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
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Alfabeto</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Alfabeto:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Font style:</source>
        <translation>Estilo de fuente:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo de fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Script %1</source>
        <translation>Alfabeto %1</translation>
    </message>
</context>
<context>
    <name>KeepBox</name>
    <message>
        <source>Web &amp;addresses</source>
        <translation>&amp;Direcciones web</translation>
    </message>
    <message>
        <source>E-&amp;mail addresses</source>
        <translation>C&amp;orreos electrónicos</translation>
    </message>
    <message>
        <source>Han&amp;dles (@name)</source>
        <translation>Usuar&amp;ios (@nombre)</translation>
    </message>
    <message>
        <source>Hashta&amp;gs (#tag)</source>
        <translation>&amp;Hashtags (#tag)</translation>
    </message>
    <message>
        <source>C&amp;ode in backticks</source>
        <translation>Códi&amp;go entre comillas invertidas</translation>
    </message>
    <message>
        <source>&amp;Placeholders ({name}, %s)</source>
        <translation>M&amp;arcadores ({name}, %s)</translation>
    </message>
    <message>
        <source>Kept as written</source>
        <translation>Se conserva tal cual</translation>
    </message>
    <message>
        <source>Patterns (RE2), one a l&amp;ine:</source>
        <translation>Pa&amp;trones (RE2), uno por línea:</translation>
    </message>
    <message>
        <source>Patterns to keep</source>
        <translation>Patrones que conservar</translation>
    </message>
    <message>
        <source>Keep &amp;words that start with a capital</source>
        <translation>Conservar las palabras que empiezan con ma&amp;yúscula</translation>
    </message>
    <message>
        <source>No words to keep</source>
        <translation>Ninguna palabra que conservar</translation>
    </message>
    <message>
        <source>File of words to keep</source>
        <translation>Archivo de palabras que conservar</translation>
    </message>
    <message>
        <source>Words to &amp;Keep...</source>
        <translation>Palabras que con&amp;servar...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clear the words to keep</source>
        <translation>Quitar las palabras que conservar</translation>
    </message>
    <message>
        <source>Line %1 cannot be used: %2</source>
        <translation>La línea %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>Words to Keep</source>
        <translation>Palabras que conservar</translation>
    </message>
    <message>
        <source>Word Lists (*.dic *.txt)</source>
        <translation>Listas de palabras (*.dic *.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file holds no words.</source>
        <translation>El archivo no contiene palabras.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Shuffle the inner letters (the rule)</source>
        <translation>Mezclar las letras interiores (la regla)</translation>
    </message>
    <message>
        <source>Swap two inner letters</source>
        <translation>Intercambiar dos letras interiores</translation>
    </message>
    <message>
        <source>Swap the first two letters</source>
        <translation>Intercambiar las dos primeras letras</translation>
    </message>
    <message>
        <source>Swap the last two letters</source>
        <translation>Intercambiar las dos últimas letras</translation>
    </message>
    <message>
        <source>Substitute the letters a swap would move</source>
        <translation>Sustituir las letras que movería un intercambio</translation>
    </message>
    <message>
        <source>Any letter</source>
        <translation>Cualquier letra</translation>
    </message>
    <message>
        <source>Consonants only</source>
        <translation>Solo consonantes</translation>
    </message>
    <message>
        <source>Vowels only</source>
        <translation>Solo vocales</translation>
    </message>
    <message>
        <source>Scramble Options</source>
        <translation>Opciones de mezcla</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>&amp;New for every run</source>
        <translation>&amp;Nueva en cada pasada</translation>
    </message>
    <message>
        <source>&amp;Fixed:</source>
        <translation>&amp;Fija:</translation>
    </message>
    <message>
        <source>0 to 4294967295</source>
        <translation>0 a 4294967295</translation>
    </message>
    <message>
        <source>&amp;Use It</source>
        <translation>&amp;Usarla</translation>
    </message>
    <message>
        <source>Seed of the last run: %1</source>
        <translation>Semilla de la última pasada: %1</translation>
    </message>
    <message>
        <source>No run yet.</source>
        <translation>Aún no hay ninguna pasada.</translation>
    </message>
    <message>
        <source>Which words</source>
        <translation>Qué palabras</translation>
    </message>
    <message>
        <source> letters</source>
        <translation> letras</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Shortest word changed:</source>
        <translation>Palabra cambiada más &amp;corta:</translation>
    </message>
    <message>
        <source>S&amp;hare of those words:</source>
        <translation>&amp;Proporción de esas palabras:</translation>
    </message>
    <message>
        <source>Kind of change</source>
        <translation>Tipo de cambio</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>Ca&amp;mbio:</translation>
    </message>
    <message>
        <source>Letters &amp;between the two:</source>
        <translation>Letras &amp;entre las dos:</translation>
    </message>
    <message>
        <source>Which letters may move</source>
        <translation>Qué letras pueden moverse</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Letras:</translation>
    </message>
    <message>
        <source>No real words</source>
        <translation>Sin palabras reales</translation>
    </message>
    <message>
        <source>No word list</source>
        <translation>Sin lista de palabras</translation>
    </message>
    <message>
        <source>Word Lis&amp;t...</source>
        <translation>Lista de pala&amp;bras...</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Word Lists (*.dic *.txt)</source>
        <translation>Listas de palabras (*.dic *.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file holds no words.</source>
        <translation>El archivo no contiene palabras.</translation>
    </message>
    <message>
        <source>Puts the seed of the last run into the Fixed field</source>
        <translation>Pone la semilla de la última pasada en el campo «Fija»</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Big texts</source>
        <translation>Textos grandes</translation>
    </message>
    <message>
        <source>Independent blocks on e&amp;very processor</source>
        <translation>Traba&amp;jar en bloques independientes en cada procesador</translation>
    </message>
    <message>
        <source>The text is cut at the first line break after every %1 MiB, and each block is scrambled from a seed of its own, all at once. The result differs from the one chain of draws without this, and is what quiffle-cli --blocks gives for the same seed, whatever the number of processors.</source>
        <translation>El texto se corta en el primer salto de línea tras cada %1 MiB, y cada bloque se mezcla desde una semilla propia, todos a la vez. El resultado difiere de la única cadena de sorteos sin esta opción, y es lo que da quiffle-cli --blocks con la misma semilla, sea cual sea el número de procesadores.</translation>
    </message>
</context>
<context>
    <name>PresetsDialog</name>
    <message>
        <source>Presets</source>
        <translation>Ajustes predefinidos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Presets:</source>
        <translation>&amp;Ajustes predefinidos:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>a name without spaces</source>
        <translation>un nombre sin espacios</translation>
    </message>
    <message>
        <source>Save the current options &amp;as:</source>
        <translation>Guardar las opciones actuales &amp;como:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Current options: %1</source>
        <translation>Opciones actuales: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>saved by you</source>
        <translation>guardado por usted</translation>
    </message>
    <message>
        <source>%1 is the name of a built-in preset (%2). Choose another name.</source>
        <translation>%1 es el nombre de un ajuste predefinido incorporado (%2). Elija otro nombre.</translation>
    </message>
    <message>
        <source>A preset&apos;s name has 1 to 64 characters, without spaces, quotes or backslashes.</source>
        <translation>El nombre de un ajuste predefinido tiene de 1 a 64 caracteres, sin espacios, comillas ni barras invertidas.</translation>
    </message>
    <message>
        <source>Replace your preset %1?</source>
        <translation>¿Reemplazar su ajuste predefinido %1?</translation>
    </message>
    <message>
        <source>There is room for %1 presets of your own: delete one first.</source>
        <translation>Hay sitio para %1 ajustes predefinidos propios: elimine uno primero.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printer is not currently printing</source>
        <translation>La impresora no está imprimiendo</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Ya hay una impresión en curso</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file</source>
        <translation>No se indicó un nombre para el archivo PDF</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada seleccionada</translation>
    </message>
    <message>
        <source>Printing could not be started</source>
        <translation>No se pudo iniciar la impresión</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>No se pudo empezar una página nueva</translation>
    </message>
    <message>
        <source>Printing could not be finished</source>
        <translation>No se pudo terminar la impresión</translation>
    </message>
    <message>
        <source>Scheduler is not running</source>
        <translation>El servicio de impresión no está en marcha</translation>
    </message>
    <message>
        <source>Printer %1 did not take the job: %2</source>
        <translation>La impresora %1 no aceptó el trabajo: %2</translation>
    </message>
    <message>
        <source>The print server does not answer</source>
        <translation>El servidor de impresión no responde</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Word bank</source>
        <translation>Banco de palabras</translation>
    </message>
    <message>
        <source>Answer key, version %1</source>
        <translation>Solucionario, versión %1</translation>
    </message>
    <message>
        <source>No word of this version was changed.</source>
        <translation>En esta versión no se ha cambiado ninguna palabra.</translation>
    </message>
    <message>
        <source>The text with the changed words marked</source>
        <translation>El texto con las palabras cambiadas marcadas</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Desordenada</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Version %1 · worksheet seed %2</source>
        <translation>Versión %1 · semilla de la ficha %2</translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation>%1 · página %2 de %3</translation>
    </message>
    <message>
        <source>This version&apos;s text: quiffle-cli %1</source>
        <translation>Texto de esta versión: quiffle-cli %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Saving %1 was stopped before it was finished, so the file may be incomplete.<byte value="xd"/>Its previous text is kept in %2.</source>
        <translation>El guardado de %1 se detuvo antes de terminar, así que el archivo puede estar incompleto.<byte value="xd"/>Su texto anterior se conserva en %2.</translation>
    </message>
</context>
<context>
    <name>StimulusDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel Workbooks (*.xlsx)</source>
        <translation>Libros de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>JavaScript Files (*.js)</source>
        <translation>Archivos JavaScript (*.js)</translation>
    </message>
    <message>
        <source>Long: a row per stimulus</source>
        <translation>Largo: una fila por estímulo</translation>
    </message>
    <message>
        <source>Wide: a row per item</source>
        <translation>Ancho: una fila por ítem</translation>
    </message>
    <message>
        <source>PsychoPy conditions</source>
        <translation>Condiciones de PsychoPy</translation>
    </message>
    <message>
        <source>jsPsych timeline variables</source>
        <translation>Variables de línea de tiempo de jsPsych</translation>
    </message>
    <message>
        <source>PCIbex</source>
        <translation>PCIbex</translation>
    </message>
    <message>
        <source>Gorilla spreadsheet</source>
        <translation>Hoja de cálculo de Gorilla</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Inner initial (from letter 2)</source>
        <translation>Interior inicial (desde la letra 2)</translation>
    </message>
    <message>
        <source>Inner final (to the last but one)</source>
        <translation>Interior final (hasta la penúltima)</translation>
    </message>
    <message>
        <source>From letter number</source>
        <translation>Desde la letra número</translation>
    </message>
    <message>
        <source>Any letters</source>
        <translation>Cualquier letra</translation>
    </message>
    <message>
        <source>Consonants (CC)</source>
        <translation>Consonantes (CC)</translation>
    </message>
    <message>
        <source>Vowels (VV)</source>
        <translation>Vocales (VV)</translation>
    </message>
    <message>
        <source>Tick at least one condition.</source>
        <translation>Marque al menos una condición.</translation>
    </message>
    <message>
        <source>The constraints and the frequency column need a lexicon.</source>
        <translation>Las restricciones y la columna de frecuencia necesitan un léxico.</translation>
    </message>
    <message>
        <source>A Latin square of %1 lists needs %1 conditions, and %2 are ticked.</source>
        <translation>Un cuadrado latino de %1 listas necesita %1 condiciones, y hay %2 marcadas.</translation>
    </message>
    <message>
        <source>A random order within each list needs lists.</source>
        <translation>Un orden aleatorio dentro de cada lista necesita listas.</translation>
    </message>
    <message>
        <source>A PCIbex file needs lists: its Group column is the list. Make the list again with lists.</source>
        <translation>Un archivo de PCIbex necesita listas: su columna Group es la lista. Vuelva a hacer la lista con listas.</translation>
    </message>
    <message>
        <source>The wide layout has a row per item and no room for lists. Make the list again without lists.</source>
        <translation>El formato ancho tiene una fila por ítem y no tiene sitio para listas. Vuelva a hacer la lista sin listas.</translation>
    </message>
    <message>
        <source>Stimulus List</source>
        <translation>Lista de estímulos</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>A word a line, or a CSV whose first line names the columns, one of them &apos;word&apos;</source>
        <translation>Una palabra por línea, o un CSV cuya primera línea nombra las columnas, una de ellas «word»</translation>
    </message>
    <message>
        <source>A word a line</source>
        <translation>Una palabra por línea</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Palabras:</translation>
    </message>
    <message>
        <source>Open F&amp;ile...</source>
        <translation>A&amp;brir archivo...</translation>
    </message>
    <message>
        <source>Open a file of words</source>
        <translation>Abrir un archivo de palabras</translation>
    </message>
    <message>
        <source>Fir&amp;st line names the columns (CSV)</source>
        <translation>&amp;La primera línea nombra las columnas (CSV)</translation>
    </message>
    <message>
        <source>A CSV with a &apos;word&apos; column; its other columns are carried into the list</source>
        <translation>Un CSV con una columna «word»; sus otras columnas pasan tal cual a la lista</translation>
    </message>
    <message>
        <source>First line names the columns (CSV)</source>
        <translation>La primera línea nombra las columnas (CSV)</translation>
    </message>
    <message>
        <source>Co&amp;nditions</source>
        <translation>Co&amp;ndiciones</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Condition %1</source>
        <translation>Condición %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Letter number</source>
        <translation>Número de letra</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>Posici&amp;ón:</translation>
    </message>
    <message>
        <source>Only</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>&amp;Only:</source>
        <translation>S&amp;olo:</translation>
    </message>
    <message>
        <source>SL letters keep the s&amp;hape (ascending, descending)</source>
        <translation>Las le&amp;tras SL conservan la forma (ascendentes, descendentes)</translation>
    </message>
    <message>
        <source>SL letters keep the shape</source>
        <translation>Las letras SL conservan la forma</translation>
    </message>
    <message>
        <source>Lexicon and constraints</source>
        <translation>Léxico y restricciones</translation>
    </message>
    <message>
        <source>Lexicon</source>
        <translation>Léxico</translation>
    </message>
    <message>
        <source>A word list or a Hunspell .dic; no stimulus but the base is one of its words</source>
        <translation>Una lista de palabras o un .dic de Hunspell; ningún estímulo salvo la base es una de sus palabras</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Ex&amp;aminar...</translation>
    </message>
    <message>
        <source>Choose the lexicon</source>
        <translation>Elegir el léxico</translation>
    </message>
    <message>
        <source>&amp;Lexicon:</source>
        <translation>L&amp;éxico:</translation>
    </message>
    <message>
        <source>No &amp;ambiguous TL stimuli (trial and trail)</source>
        <translation>Sin estímulos TL ambiguos (trial &amp;y trail)</translation>
    </message>
    <message>
        <source>No ambiguous TL stimuli</source>
        <translation>Sin estímulos TL ambiguos</translation>
    </message>
    <message>
        <source>Only bi&amp;grams of the lexicon&apos;s words</source>
        <translation>&amp;Solo bigramas de las palabras del léxico</translation>
    </message>
    <message>
        <source>Only bigrams of the lexicon&apos;s words</source>
        <translation>Solo bigramas de las palabras del léxico</translation>
    </message>
    <message>
        <source>Frequency column</source>
        <translation>Columna de frecuencia</translation>
    </message>
    <message>
        <source>A column of a CSV lexicon whose numbers weigh its words&apos; bigrams</source>
        <translation>Una columna de un léxico CSV cuyos números ponderan los bigramas de sus palabras</translation>
    </message>
    <message>
        <source>Fre&amp;quency column:</source>
        <translation>Columna de &amp;frecuencia:</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>A Latin square: as many lists as conditions, each item once in each list</source>
        <translation>Un cuadrado latino: tantas listas como condiciones, cada ítem una vez en cada lista</translation>
    </message>
    <message>
        <source>Lis&amp;ts (Latin square):</source>
        <translation>L&amp;istas (cuadrado latino):</translation>
    </message>
    <message>
        <source>&amp;Random order within each list</source>
        <translation>Orden aleatorio &amp;dentro de cada lista</translation>
    </message>
    <message>
        <source>Random order within each list</source>
        <translation>Orden aleatorio dentro de cada lista</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>The same seed and words make the same list</source>
        <translation>La misma semilla y las mismas palabras dan la misma lista</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>una nueva</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Se&amp;milla:</translation>
    </message>
    <message>
        <source>&amp;Make List</source>
        <translation>&amp;Hacer la lista</translation>
    </message>
    <message>
        <source>Make the list</source>
        <translation>Hacer la lista</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Stimuli</source>
        <translation>Estímulos</translation>
    </message>
    <message>
        <source>Every stimulus with its measures; a column&apos;s header sorts by it</source>
        <translation>Cada estímulo con sus medidas; la cabecera de una columna ordena por ella</translation>
    </message>
    <message>
        <source>Stim&amp;uli:</source>
        <translation>Est&amp;ímulos:</translation>
    </message>
    <message>
        <source>Methods paragraph</source>
        <translation>Párrafo de método</translation>
    </message>
    <message>
        <source>Metho&amp;ds paragraph:</source>
        <translation>P&amp;árrafo de método:</translation>
    </message>
    <message>
        <source>Cop&amp;y Methods</source>
        <translation>Copiar &amp;el método</translation>
    </message>
    <message>
        <source>Copy the methods paragraph</source>
        <translation>Copiar el párrafo de método</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>Fo&amp;rmato:</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Export the list</source>
        <translation>Exportar la lista</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Open Words</source>
        <translation>Abrir palabras</translation>
    </message>
    <message>
        <source>Word Lists (*.txt *.csv)</source>
        <translation>Listas de palabras (*.txt *.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The words cannot be read.
%1</source>
        <translation>No se pueden leer las palabras.
%1</translation>
    </message>
    <message>
        <source>Words from %1</source>
        <translation>Palabras de %1</translation>
    </message>
    <message>
        <source>Choose the Lexicon</source>
        <translation>Elegir el léxico</translation>
    </message>
    <message>
        <source>Word Lists and Hunspell Dictionaries (*.dic *.txt *.csv)</source>
        <translation>Listas de palabras y diccionarios de Hunspell (*.dic *.txt *.csv)</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 4294967295.</source>
        <translation>La semilla es un número entero de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>There are no words to make a list of: type or paste a word a line, or open a file of them.</source>
        <translation>No hay palabras con que hacer una lista: escriba o pegue una palabra por línea, o abra un archivo de ellas.</translation>
    </message>
    <message>
        <source>Making the list of %1 items...</source>
        <translation>Haciendo la lista de %1 ítems...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel the list</source>
        <translation>Cancelar la lista</translation>
    </message>
    <message>
        <source>Making the list: %1 of %2 items made</source>
        <translation>Haciendo la lista: %1 de %2 ítems hechos</translation>
    </message>
    <message>
        <source>There is not enough memory for the list.</source>
        <translation>No hay memoria suficiente para la lista.</translation>
    </message>
    <message>
        <source>The lexicon cannot be read.
%1</source>
        <translation>No se puede leer el léxico.
%1</translation>
    </message>
    <message>
        <source>Cancelled: no list was made, and the last one is kept.</source>
        <translation>Cancelado: no se hizo ninguna lista y se conserva la última.</translation>
    </message>
    <message>
        <source>Items: %1; stimuli: %2.</source>
        <translation>Ítems: %1; estímulos: %2.</translation>
    </message>
    <message>
        <source>Not made: %1 (the problem column says why).</source>
        <translation>Sin hacer: %1 (la columna problem dice por qué).</translation>
    </message>
    <message>
        <source>At other positions than asked: %1.</source>
        <translation>En otras posiciones que las pedidas: %1.</translation>
    </message>
    <message>
        <source>The %1 items are not a multiple of the %2 lists, so the conditions are not equally often in each.</source>
        <translation>Los %1 ítems no son múltiplo de las %2 listas, así que las condiciones no aparecen igual de a menudo en cada una.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>The list cannot be written.
%1</source>
        <translation>No se puede escribir la lista.
%1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <source>The methods paragraph is on the clipboard.</source>
        <translation>El párrafo de método está en el portapapeles.</translation>
    </message>
    <message>
        <source>the text typed</source>
        <translation>el texto escrito</translation>
    </message>
</context>
<context>
    <name>TFormABOUT</name>
    <message>
        <source>About FLARB quiffle program</source>
        <translation>Acerca del programa FLARB quiffle</translation>
    </message>
    <message>
        <source>quiffle</source>
        <translation>quiffle</translation>
    </message>
    <message>
        <source>Contact e-mail address</source>
        <translation>Dirección de correo de contacto</translation>
    </message>
    <message>
        <source>Please email us with any requests, comments or questions at:</source>
        <translation>Escríbanos con cualquier petición, comentario o pregunta a:</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>Version n.n Release n.n</source>
        <translation>Versión n.n Edición n.n</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TFormHelp</name>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Pane divider</source>
        <translation>Divisor de paneles</translation>
    </message>
    <message>
        <source>Source text</source>
        <translation>Texto de origen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save the source text as a file</source>
        <translation>Guardar el texto de origen en un archivo</translation>
    </message>
    <message>
        <source>Source File:</source>
        <translation>Archivo de origen:</translation>
    </message>
    <message>
        <source>Source file name</source>
        <translation>Nombre del archivo de origen</translation>
    </message>
    <message>
        <source>Processed text</source>
        <translation>Texto procesado</translation>
    </message>
    <message>
        <source>Save the processed text as a file</source>
        <translation>Guardar el texto procesado en un archivo</translation>
    </message>
    <message>
        <source>Processed File:</source>
        <translation>Archivo procesado:</translation>
    </message>
    <message>
        <source>Processed file name</source>
        <translation>Nombre del archivo procesado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Source File Font...</source>
        <translation>Fuente del archivo de origen...</translation>
    </message>
    <message>
        <source>Processed File Font...</source>
        <translation>Fuente del archivo procesado...</translation>
    </message>
    <message>
        <source>Letters of All Alphabets</source>
        <translation>Letras de todos los alfabetos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>Save Source File</source>
        <translation>Guardar archivo de origen</translation>
    </message>
    <message>
        <source>Save Source File As...</source>
        <translation>Guardar archivo de origen como...</translation>
    </message>
    <message>
        <source>Close Source File</source>
        <translation>Cerrar archivo de origen</translation>
    </message>
    <message>
        <source>Save Processed File</source>
        <translation>Guardar archivo procesado</translation>
    </message>
    <message>
        <source>Save Processed File As...</source>
        <translation>Guardar archivo procesado como...</translation>
    </message>
    <message>
        <source>Close Processed File</source>
        <translation>Cerrar archivo procesado</translation>
    </message>
    <message>
        <source>Print Source File...</source>
        <translation>Imprimir archivo de origen...</translation>
    </message>
    <message>
        <source>Print Processed File...</source>
        <translation>Imprimir archivo procesado...</translation>
    </message>
    <message>
        <source>Set Up Printer...</source>
        <translation>Configurar impresora...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do you wish to stop the current process?</source>
        <translation>¿Desea detener el proceso en curso?</translation>
    </message>
    <message>
        <source>Source file is not saved.<byte value="xd"/>Do you want to save it?</source>
        <translation>El archivo de origen no está guardado.<byte value="xd"/>¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>Processed file is not saved.<byte value="xd"/>Do you want to save it?</source>
        <translation>El archivo procesado no está guardado.<byte value="xd"/>¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>%1% processed.</source>
        <translation>%1 % procesado.</translation>
    </message>
    <message>
        <source>The file mixes line-break forms (%1).<byte value="xd"/>Saving it writes every line break as %2.</source>
        <translation>El archivo mezcla varias formas de salto de línea (%1).<byte value="xd"/>Al guardarlo, cada salto de línea se escribe como %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s Western (Windows-1252) encoding cannot store: %1<byte value="xd"/>Save it in UTF-8 instead?</source>
        <translation>El texto contiene caracteres que la codificación occidental del archivo (Windows-1252) no puede almacenar: %1<byte value="xd"/>¿Guardarlo en UTF-8?</translation>
    </message>
    <message>
        <source>The file held characters that the text pane shows as line breaks (%1).<byte value="xd"/>Save it with line breaks in their place?</source>
        <translation>El archivo contenía caracteres que el panel de texto muestra como saltos de línea (%1).<byte value="xd"/>¿Guardarlo con saltos de línea en su lugar?</translation>
    </message>
    <message>
        <source>The font is too large to print: one line of text is taller than the printable area of the page</source>
        <translation>La fuente es demasiado grande para imprimir: una línea de texto es más alta que el área imprimible de la página</translation>
    </message>
    <message>
        <source>Printing in operation.
<byte value="xd"/>Do you wish to abort printing?</source>
        <translation>Impresión en curso.
<byte value="xd"/>¿Desea cancelar la impresión?</translation>
    </message>
    <message>
        <source>Scramble Options...</source>
        <translation>Opciones de mezcla...</translation>
    </message>
    <message>
        <source>Save Answer Key...</source>
        <translation>Guardar clave de respuestas...</translation>
    </message>
    <message>
        <source>Seed of the last run: %1</source>
        <translation>Semilla de la última pasada: %1</translation>
    </message>
    <message>
        <source>Save Answer Key</source>
        <translation>Guardar clave de respuestas</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Shuffle the letters of every alphabet (Cyrillic, Greek, Hindi, Thai...), not only A to Z</source>
        <translation>Mezclar las letras de todos los alfabetos (cirílico, griego, hindi, tailandés...), no solo de la A a la Z</translation>
    </message>
    <message>
        <source>Only a file on this computer can be opened. This is not one:<byte value="xd"/>%1</source>
        <translation>Solo se puede abrir un archivo de este equipo. Este no lo es:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The answer key cannot be saved as %1: that is the source file.</source>
        <translation>La clave de respuestas no se puede guardar como %1: es el archivo de origen.</translation>
    </message>
    <message>
        <source>The answer key cannot be saved as %1: that is the processed file.</source>
        <translation>La clave de respuestas no se puede guardar como %1: es el archivo procesado.</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here.<byte value="xd"/>Do you want to replace it with the text in the pane?</source>
        <translation>Otro programa ha cambiado el archivo %1 desde que se abrió o se guardó aquí.<byte value="xd"/>¿Desea reemplazarlo con el texto del panel?</translation>
    </message>
    <message>
        <source>The file %1 holds the processed text of another source.<byte value="xd"/>Do you want to replace it? Choose No to save the processed text under another name.</source>
        <translation>El archivo %1 contiene el texto procesado de otra fuente.<byte value="xd"/>¿Desea reemplazarlo? Elija No para guardar el texto procesado con otro nombre.</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program, and the text in the pane has changes that are not saved.<byte value="xd"/>Do you want to reload the file and lose those changes?</source>
        <translation>Otro programa ha cambiado el archivo %1, y el texto del panel tiene cambios sin guardar.<byte value="xd"/>¿Desea volver a cargar el archivo y perder esos cambios?</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program.<byte value="xd"/>Do you want to reload it?</source>
        <translation>Otro programa ha cambiado el archivo %1.<byte value="xd"/>¿Desea volver a cargarlo?</translation>
    </message>
    <message>
        <source>No word changed: the text&apos;s letters are %1; Options &gt; Letters of All Alphabets scrambles them.</source>
        <translation>Ninguna palabra cambió: las letras del texto son %1; Opciones &gt; Letras de todos los alfabetos las mezcla.</translation>
    </message>
    <message>
        <source>No word changed: the text&apos;s letters are %1.
Turn on Letters of All Alphabets and scramble again?</source>
        <translation>Ninguna palabra cambió: las letras del texto son %1.
¿Activar Letras de todos los alfabetos y mezclar de nuevo?</translation>
    </message>
    <message>
        <source>The %1 letters were left as they are; Options &gt; Letters of All Alphabets scrambles them.</source>
        <translation>Las letras (%1) quedaron como estaban; Opciones &gt; Letras de todos los alfabetos las mezcla.</translation>
    </message>
    <message>
        <source>No word changed: the text has no letters.</source>
        <translation>Ninguna palabra cambió: el texto no tiene letras.</translation>
    </message>
    <message>
        <source>No word changed: the share of words to change is 0 %.</source>
        <translation>Ninguna palabra cambió: la proporción de palabras que cambiar es 0 %.</translation>
    </message>
    <message>
        <source>No word changed: no word is as long as the shortest word changed.</source>
        <translation>Ninguna palabra cambió: ninguna palabra es tan larga como la más corta que se cambia.</translation>
    </message>
    <message>
        <source>No word changed with these options.</source>
        <translation>Ninguna palabra cambió con estas opciones.</translation>
    </message>
    <message>
        <source>No word changed: no word is long enough for a swap across a gap of %1.</source>
        <translation>Ninguna palabra cambió: ninguna palabra es lo bastante larga para un intercambio con una separación de %1.</translation>
    </message>
    <message>
        <source>&amp;Quiffle</source>
        <translation>&amp;Quiffle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Save Source File As</source>
        <translation>Guardar archivo de origen como</translation>
    </message>
    <message>
        <source>Save Processed File As</source>
        <translation>Guardar archivo procesado como</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Guardando %1...</translation>
    </message>
    <message>
        <source>Shuffle the source text into the right pane (%1)</source>
        <translation>Mezclar el texto de origen en el panel derecho (%1)</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two keys</comment>
        <translation> o </translation>
    </message>
    <message>
        <source>Showing the processed text...</source>
        <translation>Mostrando el texto procesado...</translation>
    </message>
    <message>
        <source>No installed font has %1 letters: the panes show them as empty boxes.</source>
        <translation>Ninguna fuente instalada tiene letras %1: los paneles las muestran como cuadros vacíos.</translation>
    </message>
    <message>
        <source>Saving the answer key...</source>
        <translation>Guardando la clave de respuestas...</translation>
    </message>
    <message>
        <source>A list of words cannot be read.
%1</source>
        <translation>No se puede leer una lista de palabras.
%1</translation>
    </message>
    <message>
        <source>Worksheet...</source>
        <translation>Ficha de ejercicios...</translation>
    </message>
    <message>
        <source>A sheet to hand out, in several versions, with its answer key</source>
        <translation>Una ficha para repartir, en varias versiones, con su solucionario</translation>
    </message>
    <message>
        <source>There is no source text to make a worksheet of.</source>
        <translation>No hay texto de origen con el que hacer una ficha.</translation>
    </message>
    <message>
        <source>The source text is too long for a worksheet: a sheet takes up to %1 KB of text, about a hundred pages in large print.</source>
        <translation>El texto de origen es demasiado largo para una ficha: una ficha admite hasta %1 KB de texto, unas cien páginas en letra grande.</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Ajustes predefinidos...</translation>
    </message>
    <message>
        <source>The options of the studies people repeat, and your own</source>
        <translation>Las opciones de los estudios que se repiten, y las suyas</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <translation>Ajuste predefinido %1: %2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Highlight Changed Words</source>
        <translation>Resaltar las palabras cambiadas</translation>
    </message>
    <message>
        <source>Mark in the processed text the words that the last run changed</source>
        <translation>Marcar en el texto procesado las palabras que cambió la última ejecución</translation>
    </message>
    <message>
        <source>Marking the changed words...</source>
        <translation>Marcando las palabras cambiadas...</translation>
    </message>
    <message>
        <source>The word list cannot be read.
%1</source>
        <translation>No se puede leer la lista de palabras.
%1</translation>
    </message>
    <message>
        <source>Stopped at %1% of the text: the blocks finished, whole and in order, are processed.</source>
        <translation>Detenido al %1 % del texto: los bloques terminados, enteros y en orden, están procesados.</translation>
    </message>
    <message>
        <source>Seed of the last run: %1, as independent blocks</source>
        <translation>Semilla de la última pasada: %1, en bloques independientes</translation>
    </message>
    <message>
        <source>Stimulus List...</source>
        <translation>Lista de estímulos...</translation>
    </message>
    <message>
        <source>Stimuli for reading research from a list of words: transposed and substituted letters, measures, lists and files for experiments</source>
        <translation>Estímulos para la investigación de la lectura a partir de una lista de palabras: letras transpuestas y sustituidas, medidas, listas y archivos para experimentos</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>El texto supera la capacidad del panel de texto</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura en el flujo</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Mixed-up words</source>
        <translation>Palabras desordenadas</translation>
    </message>
    <message>
        <source>The letters inside many words of this text have been mixed up. Read it carefully, then write each mixed-up word correctly.</source>
        <translation>Las letras interiores de muchas palabras de este texto se han desordenado. Léelo con atención y luego escribe bien cada palabra desordenada.</translation>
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
        <translation>Letra grande</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Adaptada a la dislexia</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Ficha de ejercicios</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Semilla: %1</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Instruction:</source>
        <translation>&amp;Instrucción:</translation>
    </message>
    <message>
        <source>&amp;Name and date line</source>
        <translation>Línea para el &amp;nombre y la fecha</translation>
    </message>
    <message>
        <source>N&amp;umbered lines</source>
        <translation>Líneas n&amp;umeradas</translation>
    </message>
    <message>
        <source>&amp;Word bank of the changed words</source>
        <translation>&amp;Banco de las palabras cambiadas</translation>
    </message>
    <message>
        <source>Versions A to Z, each with its own answer key</source>
        <translation>Versiones de la A a la Z, cada una con su propio solucionario</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versiones:</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>Di&amp;seño:</translation>
    </message>
    <message>
        <source>Worksheet preview</source>
        <translation>Vista previa de la ficha</translation>
    </message>
    <message>
        <source>Every page of the worksheet as it will be printed</source>
        <translation>Cada página de la ficha tal como se imprimirá</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar a P&amp;DF...</translation>
    </message>
    <message>
        <source>Export &amp;ODT...</source>
        <translation>Exportar a &amp;ODT...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export ODT</source>
        <translation>Exportar a ODT</translation>
    </message>
    <message>
        <source>OpenDocument Text Files (*.odt)</source>
        <translation>Archivos de texto OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>&amp;Stop Printing</source>
        <translation>&amp;Detener la impresión</translation>
    </message>
    <message>
        <source>This printer cannot print a worksheet</source>
        <translation>Esta impresora no puede imprimir una ficha</translation>
    </message>
</context>
</TS>
