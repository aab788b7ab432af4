// Outputs of the rule of every alphabet recorded for texts whose every word is
// written in one script: changes to how words are cut and letters grouped must
// leave them byte for byte as they were.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/letters/unicodescrambler.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "tests/support/rows.h"

using namespace quiffle;

namespace {

// Each row's outputs follow this order, so reordering the seeds or changing one makes the recorded
// texts wrong for the code they check. 4000000000 lies above 2147483647, the largest signed 32-bit
// value, and below 4294967295, the largest unsigned one, so a seed with its top bit set is tried
// too.
constexpr std::array<std::uint32_t, 3> goldenSeeds = {1, 42, 4000000000u};

// One text with what the scrambler must give back for it. The pointers refer to string literals,
// which live as long as the program, so the copies of a row that GoogleTest makes stay valid.
struct GoldenCase
{
    const char *name;
    const char *text;
    // outputs[i] belongs to goldenSeeds[i]. The array takes its size from the seeds, so a longer
    // seed list still compiles with the old rows, but their missing last entries become null
    // pointers, which the comparison must not be given: extend every row together with the list.
    std::array<const char *, goldenSeeds.size()> outputs; // one for each seed
};

// Chooses the rows that the ASCII scrambler can be held to as well. Looking at single bytes is
// enough, since UTF-8 writes every character beyond ASCII with bytes of 0x80 and above only. An
// empty text counts as ASCII.
bool isAsciiText(std::string_view text)
{
    // The cast matters where char is signed: the byte 0xD0 would there be -48, below 0x80, and
    // Cyrillic text would pass for ASCII.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

class SingleScriptText : public ::testing::TestWithParam<GoldenCase>
{
};

// Compares whole strings, so a changed word boundary, a mark parted from its letter or a different
// sequence of draws can each show up as a mismatch, even where the new output would still be a
// fair scramble.
TEST_P(SingleScriptText, KeepsItsRecordedOutput)
{
    for (std::size_t i = 0; i < goldenSeeds.size(); ++i) {
        // A new generator for each seed keeps the outputs independent: none depends on how many
        // numbers the text before it drew.
        Generator gen(goldenSeeds[i]);
        // EXPECT rather than ASSERT lets the remaining seeds run after a mismatch, so one run
        // shows every output that changed.
        EXPECT_EQ(scrambleUnicodeText(GetParam().text, gen), GetParam().outputs[i])
            << "seed " << goldenSeeds[i];
        // Of the rows below, only "Ascii" passes this test; each of the others holds at least one
        // character beyond ASCII.
        if (isAsciiText(GetParam().text)) {
            // The first generator has already been used for the Unicode pass, so the second
            // scrambler starts from the same seed with its own.
            Generator asciiGen(goldenSeeds[i]);
            // Both scramblers are held to one recorded string, which ties them together: on ASCII
            // text they must cut the same words and make equivalent use of the draws. A change to
            // either that alters this row has to be matched in the other.
            EXPECT_EQ(ScrambleText(GetParam().text, asciiGen), GetParam().outputs[i]);
        }
    }
}

// Some rows pin down where words and clusters end more than the shuffle itself. In the French row
// "cafe" plus an accent is four clusters, so only "a" and "f" trade places and the accent stays on
// its "e", for all three seeds. The Chinese outputs equal their source, so a cut that joined its
// short words into longer ones could show here. Row names become part of the test names, which
// GoogleTest wants unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, SingleScriptText,
    ::testing::Values(
        GoldenCase{"Ascii",
                   "According to a researcher at Cambridge University, it doesn't matter in what "
                   "order the letters in a word are.",
                   {"Acnoricdg to a rsareceehr at Cabgrdmie Usirinvety, it dosen't mttaer in waht "
                    "oredr the lteters in a wrod are.",
                    "Aonccridg to a rcereaeshr at Cagrdbmie Uisevinrty, it dosen't mettar in waht "
                    "oredr the lteters in a wrod are.",
                    "Acnroidcg to a reherascer at Cdbgimare Uvniertisy, it dseon't mttear in waht "
                    "oerdr the lerttes in a wrod are."}},
        GoldenCase{
            "GermanPrecomposed",
            "Die Straßenbahn fährt über die Brücke nach Köln, während Mädchen Äpfel essen.",
            {"Die Staaßbernhn fhärt üebr die Brükce ncah Klön, wnrähed Mdcäehn Äpefl esesn.",
             "Die Sahrtßabenn fhrät üebr die Bücrke ncah Klön, wnhäerd Mecdähn Äpefl eessn.",
             "Die Sraeßbhnatn fhrät üebr die Bückre ncah Klön, wrähend Mädcehn Äefpl eessn."}},
        GoldenCase{"FrenchCombiningAccents",
                   "Le cafe\u0301 de\u0301ja\u0300 ce\u0301le\u0300bre, l'e\u0301tudiant "
                   "re\u0301fle\u0301chit.",
                   {"Le cfae\u0301 dje\u0301a\u0300 cle\u0301be\u0300re, l'e\u0301tiundat "
                    "rlifhe\u0301ce\u0301t.",
                    "Le cfae\u0301 dje\u0301a\u0300 cbe\u0301e\u0300rle, l'e\u0301idutnat "
                    "re\u0301ile\u0301hcft.",
                    "Le cfae\u0301 dje\u0301a\u0300 crbe\u0300e\u0301le, l'e\u0301iaudntt "
                    "rlhie\u0301e\u0301fct."}},
        GoldenCase{"Russian",
                   "Программирование — это искусство, требующее терпения и внимательности.",
                   {"Прнрмоагировмиае — это исувстксо, тюеуербще тприееня и висантеоьнмтли.",
                    "Пангораоррииммве — это исвстуксо, тещберуюе тепниеря и вльмоаннттиеси.",
                    "Пгамивниормаорре — это итувскссо, тбреуюеще тнипреея и внмелтстиноаьи."}},
        GoldenCase{"Greek",
                   "Η Θεσσαλονίκη είναι η δεύτερη μεγαλύτερη πόλη της Ελλάδας.",
                   {"Η Θείσανλσοκη ενίαι η δτερύεη μαρλτγεύεη πλόη της Ελαλάδς.",
                    "Η Θσκσεαίνλοη εναίι η δτύεερη μελραετύγη πλόη της Εάλλδας.",
                    "Η Θσίλανκοσεη εναίι η δεύτρεη μαερλεγύτη πλόη της Εδαάλλς."}},
        GoldenCase{"Hebrew",
                   "ירושלים היא עיר הבירה של מדינת ישראל והגדולה בערים",
                   {"יריושלם היא עיר הרביה של מידנת ירשאל ולהגודה בריעם",
                    "יוירשלם היא עיר הבריה של מנדית יראשל ודגוהלה בירעם",
                    "ירישולם היא עיר הריבה של מנידת יראשל ווגדלהה בריעם"}},
        GoldenCase{"Arabic",
                   "اللغة العربية من أكثر اللغات انتشاراً في العالم",
                   {"الغلة اعريلبة من أثكر اللاغت اترناشاً في الالعم",
                    "الغلة اعلريبة من أثكر الغالت اشتانراً في اعللام",
                    "الغلة ارعيبلة من أثكر االغلت ااتشرناً في اعلالم"}},
        GoldenCase{"Devanagari",
                   "हिन्दी विकिपीडिया एक स्वतंत्र ज्ञानकोश है",
                   {"हिन्दी विकिडिपीया एक स्वतंत्र ज्ञाकोनश है", "हिन्दी विकिडिपीया एक स्वतंत्र ज्ञाकोनश है",
                    "हिन्दी विकिडिपीया एक स्वतंत्र ज्ञाकोनश है"}},
        GoldenCase{"Thai",
                   "ภาษาไทยเป็นภาษาที่สวยงามมากและมีประวัติศาสตร์ยาวนาน",
                   {"ภาษาไทยเป็นภาษาที่สวงายมมากและมีปวัติสระศาตร์ยานาวน",
                    "ภาษาไทยเป็นภาษาที่สวงายมมากและมีปวัระติตสศาร์ยานาวน",
                    "ภาษาไทยเป็นภาษาที่สวงายมมากและมีปติศาตสวัระร์ยานาวน"}},
        GoldenCase{"Lao",
                   "ສະບາຍດີ ພາສາລາວເປັນພາສາທາງການຂອງປະເທດລາວ",
                   {"ສະຍບາດີ ພາສາລາວເປັນພາສາທາກາງນຂອງປະເທດລາວ",
                    "ສະຍບາດີ ພາສາລາວເປັນພາສາທາກາງນຂອງປະເທດລາວ",
                    "ສະຍບາດີ ພາສາລາວເປັນພາສາທາກາງນຂອງປະເທດລາວ"}},
        GoldenCase{"Khmer",
                   "ភាសាខ្មែរជាភាសាផ្លូវការរបស់ប្រទេសកម្ពុជា",
                   {"ភាខ្មែសារជាភាសាផ្លូកាវររបស់ប្រទេសកម្ពុជា", "ភាខ្មែសារជាភាកាវសាផ្លូររបស់ប្រទេសកម្ពុជា",
                    "ភាខ្មែសារជាភាផ្លូវកាសាររបស់ប្រទេសកម្ពុជា"}},
        GoldenCase{"Myanmar",
                   "မြန်မာဘာသာစကားသည် မြန်မာနိုင်ငံ၏ ရုံးသုံးဘာသာစကားဖြစ်သည်",
                   {"မြန်မာဘာသာစကားသည် မြန်မာနိုင်ငံ၏ ရုံးသုံးဘာသာစကားဖြသစ်ည်",
                    "မြန်မာဘာသာစကားသည် မြန်မာနိုင်ငံ၏ ရုံးသုံးဘာသာစကားဖြသစ်ည်",
                    "မြန်မာဘာသာစကားသည် မြန်မာနိုင်ငံ၏ ရုံးသုံးဘာသာစကားဖြသစ်ည်"}},
        GoldenCase{"Hangul",
                   "한국어 위키백과에 오신 것을 환영합니다 대한민국",
                   {"한국어 위키과백에 오신 것을 환니영합다 대민한국",
                    "한국어 위키과백에 오신 것을 환영니합다 대민한국",
                    "한국어 위키과백에 오신 것을 환합영니다 대민한국"}},
        GoldenCase{"Chinese",
                   "中文维基百科是维基百科的中文版本，我們的圖書館有很多書。",
                   {"中文维基百科是维基百科的中文版本，我們的圖書館有很多書。",
                    "中文维基百科是维基百科的中文版本，我們的圖書館有很多書。",
                    "中文维基百科是维基百科的中文版本，我們的圖書館有很多書。"}},
        GoldenCase{"JapaneseWithoutSmallKana",
                   "日本語の文章を書きます。ありがとうございます。東京都は日本の首都です。",
                   {"日本語の文章を書きます。ありとがうございます。東京都は日本の首都です。",
                    "日本語の文章を書きます。ありとがうございます。東京都は日本の首都です。",
                    "日本語の文章を書きます。ありとがうございます。東京都は日本の首都です。"}},
        GoldenCase{"Georgian",
                   "ქართული ენა არის ქართველური ენების ოჯახის წევრი",
                   {"ქალრთუი ენა აირს ქთრელაუვრი ეინებს ოიახჯს წერვი",
                    "ქრლათუი ენა აირს ქლაერვთრუი ენიბეს ოიაჯხს წრვეი",
                    "ქალთრუი ენა აირს ქურლრვთაეი ებინეს ოიხაჯს წრვეი"}},
        GoldenCase{"Armenian",
                   "Հայերենը հնդեվրոպական լեզվաընտանիքի առանձին ճյուղ է",
                   {"Հանյեերը հվդրոնաեապկն լաքընվաինեզտի աանռիձն ճյւող է",
                    "Հյնաերեը հկպնոավերդան լիննաեքաըվզտի առանիձն ճւոյղ է",
                    "Հաներեյը հկաաերոդվպնն լըիքնզվեատանի աձնիառն ճոյւղ է"}},
        GoldenCase{
            "Ethiopic",
            "አማርኛ የኢትዮጵያ መደበኛ ቋንቋ ነው",
            {"አርማኛ የኢትጵዮያ መበደኛ ቋንቋ ነው", "አርማኛ የጵዮኢትያ መበደኛ ቋንቋ ነው", "አርማኛ የትዮጵኢያ መበደኛ ቋንቋ ነው"}}),
    quiffle::testing::rowName);

} // namespace
