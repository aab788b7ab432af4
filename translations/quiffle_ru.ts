<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BannerStrip</name>
    <message>
        <source>Visit %1</source>
        <translation>Посетить %1</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Открывает %1</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>FLARB quiffle program</source>
        <translation>Программа FLARB quiffle</translation>
    </message>
    <message>
        <source>FALRB qfifule porgarm</source>
        <translation>Пргормама FALRB qfifule</translation>
    </message>
    <message>
        <source>Copyright © 2026 FLARB. All rights reserved.</source>
        <translation>Copyright © 2026 FLARB. Все права защищены.</translation>
    </message>
    <message>
        <source>Version number not available.</source>
        <translation>Номер версии недоступен.</translation>
    </message>
    <message>
        <source>&quot;TAKE CARE OF THE SENSE,<byte value="xd"/>
AND THE SOUNDS<byte value="xd"/>
WILL TAKE CARE<byte value="xd"/>
OF THEMSELVES.&quot;<byte value="xd"/>
          Lewis Carroll</source>
        <translation>«ЗАБОТЬСЯ О СМЫСЛЕ,<byte value="xd"/>
А ЗВУКИ<byte value="xd"/>
ПОЗАБОТЯТСЯ<byte value="xd"/>
О СЕБЕ САМИ».<byte value="xd"/>
          Льюис Кэрролл</translation>
    </message>
    <message>
        <source>quiffle is free software, with the compliments of FLARB:</source>
        <translation>quiffle — бесплатная программа, подарок от FLARB:</translation>
    </message>
    <message>
        <source>Word games, crosswords and a fresh riddle every day at:</source>
        <translation>Игры в слова, кроссворды и новая загадка каждый день на сайте:</translation>
    </message>
    <message>
        <source>Learn to type faster with free ten-minute lessons at:</source>
        <translation>Печатайте быстрее с бесплатными десятиминутными уроками на сайте:</translation>
    </message>
    <message>
        <source>Like quiffle? Untangle any jumble with FLARB Anagrammer:</source>
        <translation>Нравится quiffle? Распутайте любую анаграмму с FLARB Anagrammer:</translation>
    </message>
    <message>
        <source>Stuck on a clue? Friendly puzzlers are waiting for you @</source>
        <translation>Застряли на вопросе? Дружелюбные любители головоломок ждут вас @</translation>
    </message>
    <message>
        <source>Typing practice for every keyboard, free of charge @</source>
        <translation>Тренировка набора для любой клавиатуры, бесплатно @</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>Это FIFO (именованный канал), а не обычный файл</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>The file name is empty</source>
        <translation>Имя файла пустое</translation>
    </message>
    <message>
        <source>The file is already written</source>
        <translation>Файл уже записан</translation>
    </message>
    <message>
        <source>The file is locked by another process</source>
        <translation>Файл заблокирован другим процессом</translation>
    </message>
    <message>
        <source>The value holds a line break or a NUL character</source>
        <translation>Значение содержит разрыв строки или символ NUL</translation>
    </message>
    <message>
        <source>Invalid section name</source>
        <translation>Недопустимое имя раздела</translation>
    </message>
    <message>
        <source>Invalid key name</source>
        <translation>Недопустимое имя ключа</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Слишком длинная строка</translation>
    </message>
    <message>
        <source>Invalid string constant</source>
        <translation>Недопустимая строковая константа</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Ожидался идентификатор</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>Ожидалась строка</translation>
    </message>
    <message>
        <source>Number expected</source>
        <translation>Ожидалось число</translation>
    </message>
    <message>
        <source>Invalid binary value</source>
        <translation>Недопустимое двоичное значение</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Недопустимый путь к свойству</translation>
    </message>
    <message>
        <source>Version %1.%2 Release %3.%4</source>
        <translation>Версия %1.%2 Выпуск %3.%4</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 в строке %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Ошибка чтения %1: %2</translation>
    </message>
    <message>
        <source>Ancestor for &apos;%1&apos; not found</source>
        <translation>Предок для «%1» не найден</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Класс %1 не найден</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>Свойство %1 не существует</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Компонент с именем %1 уже существует</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <translation>«%1» — недопустимое имя компонента</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>Ожидалось «%1»</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>Ожидалось: %1</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: its words are in %2, and only UTF-8 and ISO8859-1 dictionaries are read</source>
        <translation>не удаётся прочитать «%1»: его слова в кодировке %2, а читаются только словари в UTF-8 и ISO8859-1</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: it is not UTF-8 text</source>
        <translation>не удаётся прочитать «%1»: это не текст в UTF-8</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>не удаётся прочитать «%1»</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>не удаётся открыть «%1»: %2</translation>
    </message>
    <message>
        <source>Letters of All Alphabets, in the <byte value="xd"/>
Options menu, shuffles the letters <byte value="xd"/>
of every alphabet: Russian, Greek, <byte value="xd"/>
Hindi, Thai and the others. Without <byte value="xd"/>
it only the letters A to Z are <byte value="xd"/>
shuffled.</source>
        <translation>Пункт «Буквы всех алфавитов» в меню «Параметры» перемешивает буквы любого алфавита: русского, греческого, хинди, тайского и других. Без него перемешиваются только буквы от A до Z.</translation>
    </message>
    <message>
        <source>The file was moved while it was being opened</source>
        <translation>Файл был перемещён во время открытия</translation>
    </message>
    <message>
        <source>cannot find the file the symbolic link leads to</source>
        <translation>не удаётся найти файл, на который указывает символьная ссылка</translation>
    </message>
    <message>
        <source>cannot keep a copy of the old text: %1</source>
        <translation>не удаётся сохранить копию прежнего текста: %1</translation>
    </message>
    <message>
        <source>cannot follow the symbolic link: %1</source>
        <translation>не удаётся перейти по символьной ссылке: %1</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, so it is left as it is; settings changed now are kept until the program ends</source>
        <translation>Файл больше 1 МиБ, поэтому он остаётся как есть; изменённые сейчас настройки сохраняются до завершения программы</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: it is larger than 256 MiB, the most a word list may hold</source>
        <translation>не удаётся прочитать «%1»: он больше 256 МиБ — наибольшего размера списка слов</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>не удаётся прочитать «%1»: %2</translation>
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
        <translation>Программа FLARB Quiffle<byte value="xd"/>
<byte value="xd"/>
Небольшое приложение, которое случайным образом перемешивает буквы в словах, оставляя первую и последнюю букву на месте.<byte value="xd"/>
<byte value="xd"/>
Умение читать такой текст иногда в шутку называют типогликемией.<byte value="xd"/>
<byte value="xd"/>
Просто откройте исходный файл в левом окне, нажмите кнопку «Quiffle», и обработанный текст появится в правом окне.<byte value="xd"/>
<byte value="xd"/>
Текст можно несложно править, а файлы — открывать, сохранять и печатать из меню.<byte value="xd"/>
<byte value="xd"/>
Но полезнее всего то, что текст можно скопировать из этого приложения в текстовый редактор или почтовую программу для более сложного оформления. Щёлкните текст правой кнопкой мыши и копируйте и вставляйте его через контекстное меню.</translation>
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
        <translation>Кнопка «Quiffle» срабатывает также по Alt+Q, Ctrl+R и F5.<byte value="xd"/>
<byte value="xd"/>
Параметры перемешивания... в меню «Параметры» задают, какие слова меняются (самые короткие и какая их доля), как (перемешать, поменять две буквы местами или поставить на их место другие буквы), какие буквы могут двигаться, и список настоящих слов, которыми перемешанные слова не должны стать.<byte value="xd"/>
<byte value="xd"/>
Каждая обработка начинается с начального значения от 0 до 4294967295. Параметры показывают начальное значение последней обработки; выберите «Постоянное», чтобы каждая обработка начиналась с одного значения: тот же текст и те же параметры тогда дают тот же результат.<byte value="xd"/>
<byte value="xd"/>
«Сохранить ключ ответов...» в меню «Файл» записывает каждое слово, изменённое последней обработкой, рядом с исходным, в файл CSV для электронной таблицы.<byte value="xd"/>
<byte value="xd"/>
quiffle-cli делает то же самое в терминале или сценарии, с теми же параметрами, и одно и то же начальное значение даёт в обоих один и тот же текст: см. quiffle-cli --help.</translation>
    </message>
    <message>
        <source>an empty pattern keeps nothing</source>
        <translation>пустой шаблон ничего не сохраняет</translation>
    </message>
    <message>
        <source>a pattern is matched within a line and cannot hold a line break</source>
        <translation>шаблон ищется в пределах строки и не может содержать перевод строки</translation>
    </message>
    <message>
        <source>word list: %1</source>
        <translation>список слов: %1</translation>
    </message>
    <message>
        <source>words to keep: %1</source>
        <translation>сохраняемые слова: %1</translation>
    </message>
    <message>
        <source>lexicon: %1</source>
        <translation>лексикон: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>это не текстовый файл</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1: не текст UTF-8</translation>
    </message>
    <message>
        <source>%1 holds no words</source>
        <translation>%1: нет слов</translation>
    </message>
    <message>
        <source>%1 has no &apos;%2&apos; column</source>
        <translation>%1: нет столбца «%2»</translation>
    </message>
    <message>
        <source>%1 line %2: %3 fields where the header has %4</source>
        <translation>%1, строка %2: %3 полей, а в заголовке %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is larger than %2 MiB</source>
        <translation>«%1» больше %2 МиБ</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>не удаётся создать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Western</source>
        <translation>Западноевропейский</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Центральноевропейский</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтийский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Хангыль</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Китайский (упрощённое письмо)</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Китайский (традиционное письмо)</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символы</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Полужирный курсив</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Набор символов</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Набор символов:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Font style:</source>
        <translation>Начертание:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Видоизменение</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Script %1</source>
        <translation>Набор символов %1</translation>
    </message>
</context>
<context>
    <name>KeepBox</name>
    <message>
        <source>Web &amp;addresses</source>
        <translation>Веб-&amp;адреса</translation>
    </message>
    <message>
        <source>E-&amp;mail addresses</source>
        <translation>Адреса &amp;эл. почты</translation>
    </message>
    <message>
        <source>Han&amp;dles (@name)</source>
        <translation>Имена по&amp;льзователей (@имя)</translation>
    </message>
    <message>
        <source>Hashta&amp;gs (#tag)</source>
        <translation>&amp;Хештеги (#тег)</translation>
    </message>
    <message>
        <source>C&amp;ode in backticks</source>
        <translation>Код в обра&amp;тных кавычках</translation>
    </message>
    <message>
        <source>&amp;Placeholders ({name}, %s)</source>
        <translation>&amp;Заполнители ({name}, %s)</translation>
    </message>
    <message>
        <source>Kept as written</source>
        <translation>Оставить как есть</translation>
    </message>
    <message>
        <source>Patterns (RE2), one a l&amp;ine:</source>
        <translation>&amp;Шаблоны (RE2), по одному в строке:</translation>
    </message>
    <message>
        <source>Patterns to keep</source>
        <translation>Сохраняемые шаблоны</translation>
    </message>
    <message>
        <source>Keep &amp;words that start with a capital</source>
        <translation>Сохранять слова с за&amp;главной буквы</translation>
    </message>
    <message>
        <source>No words to keep</source>
        <translation>Нет сохраняемых слов</translation>
    </message>
    <message>
        <source>File of words to keep</source>
        <translation>Файл сохраняемых слов</translation>
    </message>
    <message>
        <source>Words to &amp;Keep...</source>
        <translation>Сох&amp;раняемые слова...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear the words to keep</source>
        <translation>Убрать сохраняемые слова</translation>
    </message>
    <message>
        <source>Line %1 cannot be used: %2</source>
        <translation>Строку %1 нельзя использовать: %2</translation>
    </message>
    <message>
        <source>Words to Keep</source>
        <translation>Сохраняемые слова</translation>
    </message>
    <message>
        <source>Word Lists (*.dic *.txt)</source>
        <translation>Списки слов (*.dic *.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The file holds no words.</source>
        <translation>В файле нет слов.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Shuffle the inner letters (the rule)</source>
        <translation>Перемешать внутренние буквы (правило)</translation>
    </message>
    <message>
        <source>Swap two inner letters</source>
        <translation>Поменять местами две внутренние буквы</translation>
    </message>
    <message>
        <source>Swap the first two letters</source>
        <translation>Поменять местами две первые буквы</translation>
    </message>
    <message>
        <source>Swap the last two letters</source>
        <translation>Поменять местами две последние буквы</translation>
    </message>
    <message>
        <source>Substitute the letters a swap would move</source>
        <translation>Заменить буквы, которые переставил бы обмен</translation>
    </message>
    <message>
        <source>Any letter</source>
        <translation>Любая буква</translation>
    </message>
    <message>
        <source>Consonants only</source>
        <translation>Только согласные</translation>
    </message>
    <message>
        <source>Vowels only</source>
        <translation>Только гласные</translation>
    </message>
    <message>
        <source>Scramble Options</source>
        <translation>Параметры перемешивания</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Начальное значение</translation>
    </message>
    <message>
        <source>&amp;New for every run</source>
        <translation>&amp;Новое при каждой обработке</translation>
    </message>
    <message>
        <source>&amp;Fixed:</source>
        <translation>&amp;Постоянное:</translation>
    </message>
    <message>
        <source>0 to 4294967295</source>
        <translation>от 0 до 4294967295</translation>
    </message>
    <message>
        <source>&amp;Use It</source>
        <translation>&amp;Взять его</translation>
    </message>
    <message>
        <source>Seed of the last run: %1</source>
        <translation>Начальное значение последней обработки: %1</translation>
    </message>
    <message>
        <source>No run yet.</source>
        <translation>Обработки ещё не было.</translation>
    </message>
    <message>
        <source>Which words</source>
        <translation>Какие слова</translation>
    </message>
    <message>
        <source> letters</source>
        <translation> букв</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Shortest word changed:</source>
        <translation>&amp;Кратчайшее изменяемое слово:</translation>
    </message>
    <message>
        <source>S&amp;hare of those words:</source>
        <translation>&amp;Доля этих слов:</translation>
    </message>
    <message>
        <source>Kind of change</source>
        <translation>Вид изменения</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>&amp;Изменение:</translation>
    </message>
    <message>
        <source>Letters &amp;between the two:</source>
        <translation>Букв &amp;между ними:</translation>
    </message>
    <message>
        <source>Which letters may move</source>
        <translation>Какие буквы можно переставлять</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Буквы:</translation>
    </message>
    <message>
        <source>No real words</source>
        <translation>Без настоящих слов</translation>
    </message>
    <message>
        <source>No word list</source>
        <translation>Нет списка слов</translation>
    </message>
    <message>
        <source>Word Lis&amp;t...</source>
        <translation>&amp;Список слов...</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Список слов</translation>
    </message>
    <message>
        <source>Word Lists (*.dic *.txt)</source>
        <translation>Списки слов (*.dic *.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The file holds no words.</source>
        <translation>В файле нет слов.</translation>
    </message>
    <message>
        <source>Puts the seed of the last run into the Fixed field</source>
        <translation>Подставляет начальное значение последней обработки в поле «Постоянное»</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>Восстановить по &amp;умолчанию</translation>
    </message>
    <message>
        <source>Big texts</source>
        <translation>Большие тексты</translation>
    </message>
    <message>
        <source>Independent blocks on e&amp;very processor</source>
        <translation>Независимые блоки на ка&amp;ждом процессоре</translation>
    </message>
    <message>
        <source>The text is cut at the first line break after every %1 MiB, and each block is scrambled from a seed of its own, all at once. The result differs from the one chain of draws without this, and is what quiffle-cli --blocks gives for the same seed, whatever the number of processors.</source>
        <translation>Текст разрезается по первому переносу строки после каждых %1 МиБ, и каждый блок перемешивается от собственного начального значения, все одновременно. Результат отличается от единой цепочки случайных чисел без этого параметра и совпадает с тем, что даёт quiffle-cli --blocks с тем же начальным значением, при любом числе процессоров.</translation>
    </message>
</context>
<context>
    <name>PresetsDialog</name>
    <message>
        <source>Presets</source>
        <translation>Наборы настроек</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>&amp;Presets:</source>
        <translation>&amp;Наборы настроек:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>a name without spaces</source>
        <translation>имя без пробелов</translation>
    </message>
    <message>
        <source>Save the current options &amp;as:</source>
        <translation>Сохранить текущие параметры &amp;как:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Current options: %1</source>
        <translation>Текущие параметры: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>saved by you</source>
        <translation>сохранён вами</translation>
    </message>
    <message>
        <source>%1 is the name of a built-in preset (%2). Choose another name.</source>
        <translation>%1 — имя встроенного набора настроек (%2). Выберите другое имя.</translation>
    </message>
    <message>
        <source>A preset&apos;s name has 1 to 64 characters, without spaces, quotes or backslashes.</source>
        <translation>Имя набора настроек содержит от 1 до 64 символов, без пробелов, кавычек и обратных косых черт.</translation>
    </message>
    <message>
        <source>Replace your preset %1?</source>
        <translation>Заменить ваш набор настроек %1?</translation>
    </message>
    <message>
        <source>There is room for %1 presets of your own: delete one first.</source>
        <translation>Можно хранить %1 собственных наборов настроек: сначала удалите один.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Принтер сейчас не печатает</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Печать уже идёт</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file</source>
        <translation>Не указано имя PDF-файла</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Принтер по умолчанию не выбран</translation>
    </message>
    <message>
        <source>Printing could not be started</source>
        <translation>Не удалось начать печать</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>Не удалось начать новую страницу</translation>
    </message>
    <message>
        <source>Printing could not be finished</source>
        <translation>Не удалось завершить печать</translation>
    </message>
    <message>
        <source>Scheduler is not running</source>
        <translation>Служба печати не запущена</translation>
    </message>
    <message>
        <source>Printer %1 did not take the job: %2</source>
        <translation>Принтер %1 не принял задание: %2</translation>
    </message>
    <message>
        <source>The print server does not answer</source>
        <translation>Сервер печати не отвечает</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Word bank</source>
        <translation>Банк слов</translation>
    </message>
    <message>
        <source>Answer key, version %1</source>
        <translation>Ответы, вариант %1</translation>
    </message>
    <message>
        <source>No word of this version was changed.</source>
        <translation>В этом варианте ни одно слово не изменено.</translation>
    </message>
    <message>
        <source>The text with the changed words marked</source>
        <translation>Текст с отмеченными изменёнными словами</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Перемешано</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Version %1 · worksheet seed %2</source>
        <translation>Вариант %1 · начальное число листа %2</translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation>%1 · страница %2 из %3</translation>
    </message>
    <message>
        <source>This version&apos;s text: quiffle-cli %1</source>
        <translation>Текст этого варианта: quiffle-cli %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Saving %1 was stopped before it was finished, so the file may be incomplete.<byte value="xd"/>Its previous text is kept in %2.</source>
        <translation>Сохранение %1 было прервано до завершения, поэтому файл может быть неполным.<byte value="xd"/>Его прежний текст сохранён в %2.</translation>
    </message>
</context>
<context>
    <name>StimulusDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel Workbooks (*.xlsx)</source>
        <translation>Книги Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>JavaScript Files (*.js)</source>
        <translation>Файлы JavaScript (*.js)</translation>
    </message>
    <message>
        <source>Long: a row per stimulus</source>
        <translation>Длинный: строка на стимул</translation>
    </message>
    <message>
        <source>Wide: a row per item</source>
        <translation>Широкий: строка на пункт</translation>
    </message>
    <message>
        <source>PsychoPy conditions</source>
        <translation>Условия PsychoPy</translation>
    </message>
    <message>
        <source>jsPsych timeline variables</source>
        <translation>Переменные временной шкалы jsPsych</translation>
    </message>
    <message>
        <source>PCIbex</source>
        <translation>PCIbex</translation>
    </message>
    <message>
        <source>Gorilla spreadsheet</source>
        <translation>Таблица Gorilla</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Середина</translation>
    </message>
    <message>
        <source>Inner initial (from letter 2)</source>
        <translation>Внутри в начале (с буквы 2)</translation>
    </message>
    <message>
        <source>Inner final (to the last but one)</source>
        <translation>Внутри в конце (до предпоследней)</translation>
    </message>
    <message>
        <source>From letter number</source>
        <translation>С буквы номер</translation>
    </message>
    <message>
        <source>Any letters</source>
        <translation>Любые буквы</translation>
    </message>
    <message>
        <source>Consonants (CC)</source>
        <translation>Согласные (CC)</translation>
    </message>
    <message>
        <source>Vowels (VV)</source>
        <translation>Гласные (VV)</translation>
    </message>
    <message>
        <source>Tick at least one condition.</source>
        <translation>Отметьте хотя бы одно условие.</translation>
    </message>
    <message>
        <source>The constraints and the frequency column need a lexicon.</source>
        <translation>Ограничениям и столбцу частоты нужен лексикон.</translation>
    </message>
    <message>
        <source>A Latin square of %1 lists needs %1 conditions, and %2 are ticked.</source>
        <translation>Латинскому квадрату из %1 списков нужно %1 условий, а отмечено %2.</translation>
    </message>
    <message>
        <source>A random order within each list needs lists.</source>
        <translation>Случайному порядку в каждом списке нужны списки.</translation>
    </message>
    <message>
        <source>A PCIbex file needs lists: its Group column is the list. Make the list again with lists.</source>
        <translation>Файлу PCIbex нужны списки: его столбец Group и есть список. Составьте список заново со списками.</translation>
    </message>
    <message>
        <source>The wide layout has a row per item and no room for lists. Make the list again without lists.</source>
        <translation>В широком формате строка на пункт и нет места для списков. Составьте список заново без списков.</translation>
    </message>
    <message>
        <source>Stimulus List</source>
        <translation>Список стимулов</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>A word a line, or a CSV whose first line names the columns, one of them &apos;word&apos;</source>
        <translation>По слову в строке или CSV, первая строка которого называет столбцы, среди них «word»</translation>
    </message>
    <message>
        <source>A word a line</source>
        <translation>По слову в строке</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>Сло&amp;ва:</translation>
    </message>
    <message>
        <source>Open F&amp;ile...</source>
        <translation>Открыть &amp;файл...</translation>
    </message>
    <message>
        <source>Open a file of words</source>
        <translation>Открыть файл со словами</translation>
    </message>
    <message>
        <source>Fir&amp;st line names the columns (CSV)</source>
        <translation>Первая &amp;строка называет столбцы (CSV)</translation>
    </message>
    <message>
        <source>A CSV with a &apos;word&apos; column; its other columns are carried into the list</source>
        <translation>CSV со столбцом «word»; остальные его столбцы переходят в список без изменений</translation>
    </message>
    <message>
        <source>First line names the columns (CSV)</source>
        <translation>Первая строка называет столбцы (CSV)</translation>
    </message>
    <message>
        <source>Co&amp;nditions</source>
        <translation>&amp;Условия</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Condition %1</source>
        <translation>Условие %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Letter number</source>
        <translation>Номер буквы</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Позиция:</translation>
    </message>
    <message>
        <source>Only</source>
        <translation>Только</translation>
    </message>
    <message>
        <source>&amp;Only:</source>
        <translation>Тол&amp;ько:</translation>
    </message>
    <message>
        <source>SL letters keep the s&amp;hape (ascending, descending)</source>
        <translation>Буквы &amp;SL сохраняют форму (выносные вверх, вниз)</translation>
    </message>
    <message>
        <source>SL letters keep the shape</source>
        <translation>Буквы SL сохраняют форму</translation>
    </message>
    <message>
        <source>Lexicon and constraints</source>
        <translation>Лексикон и ограничения</translation>
    </message>
    <message>
        <source>Lexicon</source>
        <translation>Лексикон</translation>
    </message>
    <message>
        <source>A word list or a Hunspell .dic; no stimulus but the base is one of its words</source>
        <translation>Список слов или .dic Hunspell; ни один стимул, кроме основы, не является его словом</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Об&amp;зор...</translation>
    </message>
    <message>
        <source>Choose the lexicon</source>
        <translation>Выбрать лексикон</translation>
    </message>
    <message>
        <source>&amp;Lexicon:</source>
        <translation>Л&amp;ексикон:</translation>
    </message>
    <message>
        <source>No &amp;ambiguous TL stimuli (trial and trail)</source>
        <translation>Без неоднозначных стимулов &amp;TL (trial и trail)</translation>
    </message>
    <message>
        <source>No ambiguous TL stimuli</source>
        <translation>Без неоднозначных стимулов TL</translation>
    </message>
    <message>
        <source>Only bi&amp;grams of the lexicon&apos;s words</source>
        <translation>Только &amp;биграммы из слов лексикона</translation>
    </message>
    <message>
        <source>Only bigrams of the lexicon&apos;s words</source>
        <translation>Только биграммы из слов лексикона</translation>
    </message>
    <message>
        <source>Frequency column</source>
        <translation>Столбец частоты</translation>
    </message>
    <message>
        <source>A column of a CSV lexicon whose numbers weigh its words&apos; bigrams</source>
        <translation>Столбец CSV-лексикона, числа которого взвешивают биграммы его слов</translation>
    </message>
    <message>
        <source>Fre&amp;quency column:</source>
        <translation>Столбец &amp;частоты:</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>A Latin square: as many lists as conditions, each item once in each list</source>
        <translation>Латинский квадрат: столько списков, сколько условий, каждый пункт по разу в каждом списке</translation>
    </message>
    <message>
        <source>Lis&amp;ts (Latin square):</source>
        <translation>Списки (&amp;латинский квадрат):</translation>
    </message>
    <message>
        <source>&amp;Random order within each list</source>
        <translation>Случайный порядок в &amp;каждом списке</translation>
    </message>
    <message>
        <source>Random order within each list</source>
        <translation>Случайный порядок в каждом списке</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Начальное число</translation>
    </message>
    <message>
        <source>The same seed and words make the same list</source>
        <translation>Одно и то же начальное число и слова дают тот же список</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>новое</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Начальное число:</translation>
    </message>
    <message>
        <source>&amp;Make List</source>
        <translation>Сос&amp;тавить список</translation>
    </message>
    <message>
        <source>Make the list</source>
        <translation>Составить список</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход работы</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Stimuli</source>
        <translation>Стимулы</translation>
    </message>
    <message>
        <source>Every stimulus with its measures; a column&apos;s header sorts by it</source>
        <translation>Каждый стимул с его мерами; заголовок столбца сортирует по нему</translation>
    </message>
    <message>
        <source>Stim&amp;uli:</source>
        <translation>Ст&amp;имулы:</translation>
    </message>
    <message>
        <source>Methods paragraph</source>
        <translation>Абзац о методике</translation>
    </message>
    <message>
        <source>Metho&amp;ds paragraph:</source>
        <translation>&amp;Абзац о методике:</translation>
    </message>
    <message>
        <source>Cop&amp;y Methods</source>
        <translation>Копировать &amp;методику</translation>
    </message>
    <message>
        <source>Copy the methods paragraph</source>
        <translation>Копировать абзац о методике</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>Фо&amp;рмат:</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Export the list</source>
        <translation>Экспортировать список</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Open Words</source>
        <translation>Открыть слова</translation>
    </message>
    <message>
        <source>Word Lists (*.txt *.csv)</source>
        <translation>Списки слов (*.txt *.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The words cannot be read.
%1</source>
        <translation>Не удаётся прочитать слова.
%1</translation>
    </message>
    <message>
        <source>Words from %1</source>
        <translation>Слова из %1</translation>
    </message>
    <message>
        <source>Choose the Lexicon</source>
        <translation>Выбор лексикона</translation>
    </message>
    <message>
        <source>Word Lists and Hunspell Dictionaries (*.dic *.txt *.csv)</source>
        <translation>Списки слов и словари Hunspell (*.dic *.txt *.csv)</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 4294967295.</source>
        <translation>Начальное число — целое число от 0 до 4294967295.</translation>
    </message>
    <message>
        <source>There are no words to make a list of: type or paste a word a line, or open a file of them.</source>
        <translation>Нет слов для списка: введите или вставьте по слову в строке или откройте файл со словами.</translation>
    </message>
    <message>
        <source>Making the list of %1 items...</source>
        <translation>Составляется список из %1 пунктов...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Cancel the list</source>
        <translation>Отменить список</translation>
    </message>
    <message>
        <source>Making the list: %1 of %2 items made</source>
        <translation>Составляется список: готово %1 из %2 пунктов</translation>
    </message>
    <message>
        <source>There is not enough memory for the list.</source>
        <translation>Для списка не хватает памяти.</translation>
    </message>
    <message>
        <source>The lexicon cannot be read.
%1</source>
        <translation>Не удаётся прочитать лексикон.
%1</translation>
    </message>
    <message>
        <source>Cancelled: no list was made, and the last one is kept.</source>
        <translation>Отменено: список не составлен, предыдущий сохранён.</translation>
    </message>
    <message>
        <source>Items: %1; stimuli: %2.</source>
        <translation>Пунктов: %1; стимулов: %2.</translation>
    </message>
    <message>
        <source>Not made: %1 (the problem column says why).</source>
        <translation>Не составлено: %1 (причина в столбце problem).</translation>
    </message>
    <message>
        <source>At other positions than asked: %1.</source>
        <translation>В других позициях, чем задано: %1.</translation>
    </message>
    <message>
        <source>The %1 items are not a multiple of the %2 lists, so the conditions are not equally often in each.</source>
        <translation>%1 пунктов не кратно %2 спискам, поэтому условия встречаются в них не одинаково часто.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Экспорт: %1</translation>
    </message>
    <message>
        <source>The list cannot be written.
%1</source>
        <translation>Не удаётся записать список.
%1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <source>The methods paragraph is on the clipboard.</source>
        <translation>Абзац о методике скопирован в буфер обмена.</translation>
    </message>
    <message>
        <source>the text typed</source>
        <translation>введённый текст</translation>
    </message>
</context>
<context>
    <name>TFormABOUT</name>
    <message>
        <source>About FLARB quiffle program</source>
        <translation>О программе FLARB quiffle</translation>
    </message>
    <message>
        <source>quiffle</source>
        <translation>quiffle</translation>
    </message>
    <message>
        <source>Contact e-mail address</source>
        <translation>Адрес электронной почты для связи</translation>
    </message>
    <message>
        <source>Please email us with any requests, comments or questions at:</source>
        <translation>Пишите нам с просьбами, замечаниями и вопросами:</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Веб-адрес</translation>
    </message>
    <message>
        <source>Version n.n Release n.n</source>
        <translation>Версия n.n Выпуск n.n</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TFormHelp</name>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Pane divider</source>
        <translation>Разделитель панелей</translation>
    </message>
    <message>
        <source>Source text</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save the source text as a file</source>
        <translation>Сохранить исходный текст в файл</translation>
    </message>
    <message>
        <source>Source File:</source>
        <translation>Исходный файл:</translation>
    </message>
    <message>
        <source>Source file name</source>
        <translation>Имя исходного файла</translation>
    </message>
    <message>
        <source>Processed text</source>
        <translation>Обработанный текст</translation>
    </message>
    <message>
        <source>Save the processed text as a file</source>
        <translation>Сохранить обработанный текст в файл</translation>
    </message>
    <message>
        <source>Processed File:</source>
        <translation>Обработанный файл:</translation>
    </message>
    <message>
        <source>Processed file name</source>
        <translation>Имя обработанного файла</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход обработки</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Source File Font...</source>
        <translation>Шрифт исходного файла...</translation>
    </message>
    <message>
        <source>Processed File Font...</source>
        <translation>Шрифт обработанного файла...</translation>
    </message>
    <message>
        <source>Letters of All Alphabets</source>
        <translation>Буквы всех алфавитов</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Открыть снова</translation>
    </message>
    <message>
        <source>Save Source File</source>
        <translation>Сохранить исходный файл</translation>
    </message>
    <message>
        <source>Save Source File As...</source>
        <translation>Сохранить исходный файл как...</translation>
    </message>
    <message>
        <source>Close Source File</source>
        <translation>Закрыть исходный файл</translation>
    </message>
    <message>
        <source>Save Processed File</source>
        <translation>Сохранить обработанный файл</translation>
    </message>
    <message>
        <source>Save Processed File As...</source>
        <translation>Сохранить обработанный файл как...</translation>
    </message>
    <message>
        <source>Close Processed File</source>
        <translation>Закрыть обработанный файл</translation>
    </message>
    <message>
        <source>Print Source File...</source>
        <translation>Печать исходного файла...</translation>
    </message>
    <message>
        <source>Print Processed File...</source>
        <translation>Печать обработанного файла...</translation>
    </message>
    <message>
        <source>Set Up Printer...</source>
        <translation>Настройка принтера...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Do you wish to stop the current process?</source>
        <translation>Остановить текущую обработку?</translation>
    </message>
    <message>
        <source>Source file is not saved.<byte value="xd"/>Do you want to save it?</source>
        <translation>Исходный файл не сохранён.<byte value="xd"/>Сохранить его?</translation>
    </message>
    <message>
        <source>Processed file is not saved.<byte value="xd"/>Do you want to save it?</source>
        <translation>Обработанный файл не сохранён.<byte value="xd"/>Сохранить его?</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Файл «%1» не существует.</translation>
    </message>
    <message>
        <source>%1% processed.</source>
        <translation>Обработано %1 %.</translation>
    </message>
    <message>
        <source>The file mixes line-break forms (%1).<byte value="xd"/>Saving it writes every line break as %2.</source>
        <translation>В файле смешаны разные формы разрыва строки (%1).<byte value="xd"/>При сохранении каждый разрыв строки будет записан как %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s Western (Windows-1252) encoding cannot store: %1<byte value="xd"/>Save it in UTF-8 instead?</source>
        <translation>Текст содержит символы, которые западная кодировка файла (Windows-1252) не может сохранить: %1<byte value="xd"/>Сохранить его в UTF-8?</translation>
    </message>
    <message>
        <source>The file held characters that the text pane shows as line breaks (%1).<byte value="xd"/>Save it with line breaks in their place?</source>
        <translation>Файл содержал символы, которые текстовая панель показывает как разрывы строк (%1).<byte value="xd"/>Сохранить его с разрывами строк на их месте?</translation>
    </message>
    <message>
        <source>The font is too large to print: one line of text is taller than the printable area of the page</source>
        <translation>Шрифт слишком велик для печати: одна строка текста выше области печати страницы</translation>
    </message>
    <message>
        <source>Printing in operation.
<byte value="xd"/>Do you wish to abort printing?</source>
        <translation>Идёт печать.
<byte value="xd"/>Прервать печать?</translation>
    </message>
    <message>
        <source>Scramble Options...</source>
        <translation>Параметры перемешивания...</translation>
    </message>
    <message>
        <source>Save Answer Key...</source>
        <translation>Сохранить ключ ответов...</translation>
    </message>
    <message>
        <source>Seed of the last run: %1</source>
        <translation>Начальное значение последней обработки: %1</translation>
    </message>
    <message>
        <source>Save Answer Key</source>
        <translation>Сохранить ключ ответов</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Shuffle the letters of every alphabet (Cyrillic, Greek, Hindi, Thai...), not only A to Z</source>
        <translation>Перемешивать буквы любого алфавита (кириллицы, греческого, хинди, тайского...), а не только от A до Z</translation>
    </message>
    <message>
        <source>Only a file on this computer can be opened. This is not one:<byte value="xd"/>%1</source>
        <translation>Открыть можно только файл на этом компьютере. Это не такой файл:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The answer key cannot be saved as %1: that is the source file.</source>
        <translation>Ключ ответов нельзя сохранить как %1: это исходный файл.</translation>
    </message>
    <message>
        <source>The answer key cannot be saved as %1: that is the processed file.</source>
        <translation>Ключ ответов нельзя сохранить как %1: это обработанный файл.</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here.<byte value="xd"/>Do you want to replace it with the text in the pane?</source>
        <translation>Файл %1 изменён другой программой после того, как был открыт или сохранён здесь.<byte value="xd"/>Заменить его текстом из панели?</translation>
    </message>
    <message>
        <source>The file %1 holds the processed text of another source.<byte value="xd"/>Do you want to replace it? Choose No to save the processed text under another name.</source>
        <translation>Файл %1 содержит обработанный текст другого источника.<byte value="xd"/>Заменить его? Выберите «Нет», чтобы сохранить обработанный текст под другим именем.</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program, and the text in the pane has changes that are not saved.<byte value="xd"/>Do you want to reload the file and lose those changes?</source>
        <translation>Файл %1 изменён другой программой, а в тексте панели есть несохранённые изменения.<byte value="xd"/>Загрузить файл заново и потерять эти изменения?</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program.<byte value="xd"/>Do you want to reload it?</source>
        <translation>Файл %1 изменён другой программой.<byte value="xd"/>Загрузить его заново?</translation>
    </message>
    <message>
        <source>No word changed: the text&apos;s letters are %1; Options &gt; Letters of All Alphabets scrambles them.</source>
        <translation>Ни одно слово не изменено: буквы текста — %1; «Параметры &gt; Буквы всех алфавитов» перемешивает их.</translation>
    </message>
    <message>
        <source>No word changed: the text&apos;s letters are %1.
Turn on Letters of All Alphabets and scramble again?</source>
        <translation>Ни одно слово не изменено: буквы текста — %1.
Включить «Буквы всех алфавитов» и перемешать снова?</translation>
    </message>
    <message>
        <source>The %1 letters were left as they are; Options &gt; Letters of All Alphabets scrambles them.</source>
        <translation>Буквы (%1) оставлены как есть; «Параметры &gt; Буквы всех алфавитов» перемешивает их.</translation>
    </message>
    <message>
        <source>No word changed: the text has no letters.</source>
        <translation>Ни одно слово не изменено: в тексте нет букв.</translation>
    </message>
    <message>
        <source>No word changed: the share of words to change is 0 %.</source>
        <translation>Ни одно слово не изменено: доля изменяемых слов — 0 %.</translation>
    </message>
    <message>
        <source>No word changed: no word is as long as the shortest word changed.</source>
        <translation>Ни одно слово не изменено: нет слов длиной с самое короткое изменяемое слово.</translation>
    </message>
    <message>
        <source>No word changed with these options.</source>
        <translation>С этими параметрами ни одно слово не изменено.</translation>
    </message>
    <message>
        <source>No word changed: no word is long enough for a swap across a gap of %1.</source>
        <translation>Ни одно слово не изменено: нет слов, достаточно длинных для перестановки через промежуток %1.</translation>
    </message>
    <message>
        <source>&amp;Quiffle</source>
        <translation>&amp;Quiffle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Save Source File As</source>
        <translation>Сохранить исходный файл как</translation>
    </message>
    <message>
        <source>Save Processed File As</source>
        <translation>Сохранить обработанный файл как</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Открывается %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Сохраняется %1...</translation>
    </message>
    <message>
        <source>Shuffle the source text into the right pane (%1)</source>
        <translation>Перемешать исходный текст в правую панель (%1)</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two keys</comment>
        <translation> или </translation>
    </message>
    <message>
        <source>Showing the processed text...</source>
        <translation>Показывается обработанный текст...</translation>
    </message>
    <message>
        <source>No installed font has %1 letters: the panes show them as empty boxes.</source>
        <translation>Ни в одном установленном шрифте нет букв письма %1: панели показывают их пустыми прямоугольниками.</translation>
    </message>
    <message>
        <source>Saving the answer key...</source>
        <translation>Сохраняется ключ ответов...</translation>
    </message>
    <message>
        <source>A list of words cannot be read.
%1</source>
        <translation>Не удаётся прочитать список слов.
%1</translation>
    </message>
    <message>
        <source>Worksheet...</source>
        <translation>Рабочий лист...</translation>
    </message>
    <message>
        <source>A sheet to hand out, in several versions, with its answer key</source>
        <translation>Лист для раздачи, в нескольких вариантах, с ответами</translation>
    </message>
    <message>
        <source>There is no source text to make a worksheet of.</source>
        <translation>Нет исходного текста, из которого можно сделать рабочий лист.</translation>
    </message>
    <message>
        <source>The source text is too long for a worksheet: a sheet takes up to %1 KB of text, about a hundred pages in large print.</source>
        <translation>Исходный текст слишком длинный для рабочего листа: лист вмещает до %1 КБ текста, около ста страниц крупным шрифтом.</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Наборы настроек...</translation>
    </message>
    <message>
        <source>The options of the studies people repeat, and your own</source>
        <translation>Параметры часто повторяемых исследований и ваши собственные</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <translation>Набор настроек %1: %2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Highlight Changed Words</source>
        <translation>Выделять изменённые слова</translation>
    </message>
    <message>
        <source>Mark in the processed text the words that the last run changed</source>
        <translation>Отмечать в обработанном тексте слова, изменённые последним запуском</translation>
    </message>
    <message>
        <source>Marking the changed words...</source>
        <translation>Отмечаются изменённые слова...</translation>
    </message>
    <message>
        <source>The word list cannot be read.
%1</source>
        <translation>Не удаётся прочитать список слов.
%1</translation>
    </message>
    <message>
        <source>Stopped at %1% of the text: the blocks finished, whole and in order, are processed.</source>
        <translation>Остановлено на %1 % текста: готовые блоки обработаны целиком и по порядку.</translation>
    </message>
    <message>
        <source>Seed of the last run: %1, as independent blocks</source>
        <translation>Начальное значение последней обработки: %1, независимыми блоками</translation>
    </message>
    <message>
        <source>Stimulus List...</source>
        <translation>Список стимулов...</translation>
    </message>
    <message>
        <source>Stimuli for reading research from a list of words: transposed and substituted letters, measures, lists and files for experiments</source>
        <translation>Стимулы для исследований чтения из списка слов: переставленные и заменённые буквы, меры, списки и файлы для экспериментов</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текст превышает ёмкость текстовой панели</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи в поток</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Mixed-up words</source>
        <translation>Перепутанные слова</translation>
    </message>
    <message>
        <source>The letters inside many words of this text have been mixed up. Read it carefully, then write each mixed-up word correctly.</source>
        <translation>Буквы внутри многих слов этого текста перепутаны. Внимательно прочитай его, а затем правильно напиши каждое перепутанное слово.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Крупный шрифт</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Для читателей с дислексией</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Рабочий лист</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Начальное число: %1</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Заголовок:</translation>
    </message>
    <message>
        <source>&amp;Instruction:</source>
        <translation>За&amp;дание:</translation>
    </message>
    <message>
        <source>&amp;Name and date line</source>
        <translation>Строка для &amp;имени и даты</translation>
    </message>
    <message>
        <source>N&amp;umbered lines</source>
        <translation>&amp;Нумерация строк</translation>
    </message>
    <message>
        <source>&amp;Word bank of the changed words</source>
        <translation>&amp;Банк изменённых слов</translation>
    </message>
    <message>
        <source>Versions A to Z, each with its own answer key</source>
        <translation>Варианты от A до Z, у каждого свои ответы</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Варианты:</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Оформление:</translation>
    </message>
    <message>
        <source>Worksheet preview</source>
        <translation>Предпросмотр рабочего листа</translation>
    </message>
    <message>
        <source>Every page of the worksheet as it will be printed</source>
        <translation>Каждая страница рабочего листа в том виде, в каком она будет напечатана</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Экспорт в P&amp;DF...</translation>
    </message>
    <message>
        <source>Export &amp;ODT...</source>
        <translation>Экспорт в &amp;ODT...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export ODT</source>
        <translation>Экспорт в ODT</translation>
    </message>
    <message>
        <source>OpenDocument Text Files (*.odt)</source>
        <translation>Текстовые файлы OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>&amp;Stop Printing</source>
        <translation>&amp;Остановить печать</translation>
    </message>
    <message>
        <source>This printer cannot print a worksheet</source>
        <translation>Этот принтер не может напечатать рабочий лист</translation>
    </message>
</context>
</TS>
