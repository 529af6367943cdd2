/*
 * Pins the behaviour of the text helpers with literal inputs and results: searching and padding,
 * splitting by separator or width, transliteration, byte recoding, and the XML and JSON readers.
 * The tests share no state, so each can be read alone. The helpers that recode bytes take
 * windows-1257 data, which the tests make from Unicode literals with a local encoder; the JSON
 * test parses its object once and reads it through both overloads.
 */
#include "common/helpers/Teksti.h"
#include "platform/core/Error.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// Looks the encoding up by name, so the Qt build must know windows-1257. Each Latvian letter
// becomes one byte, which the size check and the byte tables below rely on.
QByteArray uz1257(const QString& s) {
    return QStringEncoder("windows-1257").encode(s);
}

// Text that does not parse gives an empty object rather than a failure here; the lookups that
// follow would then fail.
QJsonObject jsonObjekts(const char* teksts) {
    return QJsonDocument::fromJson(teksts).object();
}

} // namespace

// Positions count from 1 and 0 means not found. Matches may overlap: in "aaaa" the pair "aa"
// starts at 1, 2 and 3, hence the count of 3. An empty search text or an occurrence of 0 finds
// nothing.
TEST(Teksti, PozicijaUnSkaits) {
    EXPECT_EQ(PozicijaNtais(",", "a,b,c", 1), 2);
    EXPECT_EQ(PozicijaNtais(",", "a,b,c", 2), 4);
    EXPECT_EQ(PozicijaNtais(",", "a,b,c", 3), 0);
    EXPECT_EQ(PozicijaNtais("aa", "aaa", 2), 2); // overlapping
    EXPECT_EQ(PozicijaNtais("aa", "aaa", 3), 0);
    EXPECT_EQ(PozicijaNtais("", "abc", 1), 0);
    EXPECT_EQ(PozicijaNtais(",", "a,b", 0), 0);
    EXPECT_EQ(ApakstekstaSkaits("aaaa", "aa"), 3);
    EXPECT_EQ(ApakstekstaSkaits("a;b;c", ";"), 2);
    EXPECT_EQ(ApakstekstaSkaits("abc", "x"), 0);
    EXPECT_EQ(ApakstekstaSkaits("abc", ""), 0);
}

// AizvietotBurtus works character by character: the n-th character of the second argument turns
// into the n-th of the third, here "/" into "-" and "." into ",".
TEST(Teksti, AizvietotIzlidzinatAtstarpes) {
    EXPECT_EQ(AizvietotBurtus("a/b.c", "/.", "-,"), "a-b,c");
    EXPECT_EQ(AizvietotBurtus("abc", "abc", "x"), "xbc"); // a short target changes only what it covers
    EXPECT_EQ(IzlidzinatPaLabi("123", 6, QLatin1Char('0')), "000123");
    // A text that is too long keeps its beginning: the seventh character is dropped, although
    // padding goes on the left.
    EXPECT_EQ(IzlidzinatPaLabi("1234567", 6), "123456");
    // A null fill character means a blank.
    EXPECT_EQ(IzlidzinatPaLabi("12", 4, QChar()), "  12");
    EXPECT_EQ(IzlidzinatPaLabi("12", 2, QLatin1Char('*')), "12");
    EXPECT_EQ(Atstarpes(0), "");
    // Two blanks for each unit, so 3 gives six.
    EXPECT_EQ(Atstarpes(3), "      ");
}

// The third argument of DalaNoTeksta picks the result type: 1 gives text, 2 a number, and 3 an
// invalid QVariant. Fields count from 1, and an empty separator stands for a semicolon.
TEST(Teksti, DalaNoTeksta) {
    struct {
        const char* teksts;
        int n;
        const char* sep;
        const char* gaidits;
    } teksti[] = {
        {"a;b;c", 1, "", "a"},  {"a;b;c", 2, "", "b"},      {"a;b;c", 3, "", "c"},
        {"a;b;c", 4, "", ""},   {"a;b;c", 0, "", ""},       {"user,pass,db", 3, ",", "db"},
        {"user", 2, ",", ""},   {"a;;c", 2, ";", ""},       {" a ;b", 1, ";", " a "},
        {"x|y|z", 2, "|", "y"}, {"a::b::c", 2, "::", ":b"}, // a longer separator: rest stays in field
    };
    for (const auto& t : teksti) {
        const QVariant v = DalaNoTeksta(t.teksts, t.n, 1, t.sep);
        // A field number out of range must still give an empty string, not an invalid QVariant, so
        // the type is checked apart from the value.
        EXPECT_EQ(v.typeId(), QMetaType::QString) << t.teksts;
        EXPECT_EQ(v.toString(), QString::fromUtf8(t.gaidits)) << t.teksts << " " << t.n;
    }
    // Comma and point both work as the decimal separator and blanks around the number are ignored.
    // What is not a number gives 0, as "1,2,3" does with its two commas.
    struct {
        const char* teksts;
        int n;
        double gaidits;
    } skaitli[] = {{"a;12,5;c", 2, 12.5}, {"a; 3.25 ;c", 2, 3.25}, {"a;-7;c", 2, -7},
                   {"a;b;c", 2, 0},       {"a;;c", 2, 0},          {"a;1,2,3", 2, 0}};
    for (const auto& s : skaitli)
        EXPECT_DOUBLE_EQ(DalaNoTeksta(s.teksts, s.n, 2, ";").toDouble(), s.gaidits) << s.teksts;
    EXPECT_FALSE(DalaNoTeksta("a;b", 1, 3, ";").isValid());
}

// One character gives one character, so the length is kept, but the result cannot be turned back:
// Ш and Щ both become S, and the hard sign and the slash both become a hyphen. Letters without a
// mapping, such as ä, stay.
TEST(Teksti, Transliteret) {
    EXPECT_EQ(Transliteret("Šķūņa ielā 5/7"), "Skuna iela 5-7");
    EXPECT_EQ(Transliteret("ĀāČčĒēĢģĪīĶķĻļŅņŠšŪūŽž"), "AaCcEeGgIiKkLlNnSsUuZz");
    EXPECT_EQ(Transliteret("АаБбВвГгДдЕеЁёЖжЗзИиЙйКкЛлМм"), "AaBbVvGgDdEeJjZzZzIiIiKkLlMm");
    EXPECT_EQ(Transliteret("НнОоПпРрСсТтУуФфХхЦцЧчШшЩщ"), "NnOoPpRrSsTtUuFfHhCcCcSsSs");
    EXPECT_EQ(Transliteret("ЪъЫыЬьЭэЮюЯя"), "--Ii--EeJjJj");
    EXPECT_EQ(Transliteret("Abc 123 äöõ"), "Abc 123 äöõ");
}

TEST(Teksti, LatviesuKoduTabulas) {
    const QString burti = QStringLiteral("ĀČĒĢĪĶĻŅŠŪŽāčēģīķļņšūž");
    const QByteArray cp = uz1257(burti);
    // The tables below hold one byte per letter in the order of this text, 11 capitals and then
    // their small letters, so a letter added or moved here must be added or moved there too.
    ASSERT_EQ(cp.size(), 22);
    const QByteArray vecais = QByteArray::fromHex("B5D3F0F2D7F4F6FCD0DEF8C6D2F1D6D8F3F5B7FDDDF7");
    EXPECT_EQ(ParkodetNo1257(cp).toHex(), vecais.toHex());
    EXPECT_EQ(Parkodet1257(vecais).toHex(), cp.toHex());

    const unsigned char svari[] = {203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213,
                                   235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245};
    EXPECT_EQ(ParkodetSvaruTekstu(cp).toHex(), QByteArray(reinterpret_cast<const char*>(svari), 22).toHex());

    // Other bytes pass unchanged, in every direction.
    const QByteArray citi = QByteArray("Rdz 12,- x") + char(0xE4) + char(0x80);
    EXPECT_EQ(ParkodetNo1257(citi), citi);
    EXPECT_EQ(Parkodet1257(citi), citi);
    EXPECT_EQ(ParkodetSvaruTekstu(citi), citi);
    const QByteArray teksts = uz1257(QStringLiteral("Rīga, Ķekava 5"));
    // Letters, comma, blanks and digits together come back unchanged from the pair of conversions.
    EXPECT_EQ(Parkodet1257(ParkodetNo1257(teksts)), teksts);
}

// Each byte is written as 6000 plus its signed value, followed by a comma. "A" is 65 and gives
// 6065; ā is byte 226, which is -30 when signed, and gives 5970.
TEST(Teksti, TekstsKodos) {
    EXPECT_EQ(TekstsKodos("A"), "6065,");
    EXPECT_EQ(TekstsKodos(uz1257(QStringLiteral("aā 1"))), "6097,5970,6032,6049,");
    EXPECT_EQ(TekstsKodos(QByteArray()), "");
}

// The element may be named with or without its angle brackets, and occurrences count from 1. A
// CDATA wrapper is removed and its content returned as it stands. With no "</" left, the value
// runs to the end of the text.
TEST(Teksti, XMLElementaVertiba) {
    const QString xml = "<Doc><Name>Pirmais</Name><Name><![CDATA[A & <B>]]></Name><Nr>7</Doc>";
    EXPECT_EQ(XMLElementaVertiba(xml, "Name", 1), "Pirmais");
    EXPECT_EQ(XMLElementaVertiba(xml, "<Name>", 1), "Pirmais");
    EXPECT_EQ(XMLElementaVertiba(xml, "Name", 2), "A & <B>");
    EXPECT_EQ(XMLElementaVertiba(xml, "Name", 3), "");
    EXPECT_EQ(XMLElementaVertiba(xml, "Nr", 1), "7"); // no end tag: up to the next "</"
    EXPECT_EQ(XMLElementaVertiba("<a>beigas", "a", 1), "beigas");
    EXPECT_EQ(XMLElementaVertiba(xml, "Cits", 1), "");
}

TEST(Teksti, XMLAizsargatUnAtkodet) {
    EXPECT_EQ(XMLAizsargat("A&B <x>"), "A&amp;B &lt;x&gt;");
    EXPECT_EQ(XMLAizsargat("50% off!"), "50  off ");
    EXPECT_EQ(XMLAizsargat("O'Brien \"SIA\""), "O&apos;Brien &quot;SIA&quot;");
    // 16 ASCII characters and the curly quote make 17 blanks: each is replaced singly, so the
    // length stays.
    EXPECT_EQ(XMLAizsargat(QStringLiteral("!@#$%^*;|\\=_{}[]") + QChar(0x2018)), QString(17, ' '));
    EXPECT_EQ(XMLAizsargat("Rīga-1/2.5"), "Rīga-1/2.5");

    // The five characters that XMLAizsargat turns into entities become blanks here as well, which
    // makes 22.
    EXPECT_EQ(AizvietotSpeczimes(QStringLiteral("!@#$%^*;|\\=_{}[]") + QChar(0x2018) + "&<>'\""),
              QString(22, ' '));
    EXPECT_EQ(AizvietotSpeczimes("SIA \"Ābols\", Nr.5/6-7"), "SIA  Ābols , Nr.5/6-7");

    // A double quote comes back as an apostrophe, so XMLAtkodet is not an exact inverse of
    // XMLAizsargat.
    EXPECT_EQ(XMLAtkodet("&quot;x&quot;"), "'x'");
    EXPECT_EQ(XMLAtkodet("&apos;a&apos; &amp; &lt;b&gt;"), "'a' & <b>");
    EXPECT_EQ(XMLAtkodet("&amp;lt;"), "&lt;"); // decoded once
    EXPECT_EQ(XMLAtkodet("a & b &x;"), "a & b &x;");
    EXPECT_EQ(XMLAtkodet(XMLAizsargat("A&B <x>")), "A&B <x>");
}

// A key that holds null gives an empty text, while a missing key throws; callers can thus tell the
// two apart. Arrays and objects come back as compact JSON.
TEST(Teksti, JSONVertiba) {
    const QJsonObject o = jsonObjekts(
        R"({"n":null,"s":"abc","x":12.5,"i":42,"t":true,"f":false,"a":[1,"b",null],"o":{"k":"v"},)"
        R"("e":"a\"b\\c/d\nRīga","u":""})");
    struct {
        const char* atslega;
        QString gaidits;
    } gadijumi[] = {
        {"n", ""},
        {"s", "abc"},
        {"x", "12.5"},
        {"i", "42"},
        {"t", "true"},
        {"f", "false"},
        {"a", "[1,\"b\",null]"},
        {"o", "{\"k\":\"v\"}"},
        {"e", QStringLiteral("a\\\"b\\\\c\\/d\\nRīga")}, // escapes kept as a JSON writer puts them
        {"u", ""},
    };
    for (const auto& g : gadijumi) {
        EXPECT_EQ(JSONVertiba(o, g.atslega), g.gaidits) << g.atslega;
        EXPECT_EQ(JSONVertiba(o.value(g.atslega)), g.gaidits) << g.atslega;
    }
    EXPECT_THROW(JSONVertiba(o, "nav"), core::Error);
    // QJsonObject::value returns an undefined value for a missing key, and that overload must
    // throw on it too.
    EXPECT_THROW(JSONVertiba(o.value("nav")), core::Error);
}

// One long line, several elements a line and one element a line all end up one closing tag a line.
TEST(Teksti, SadalitXMLRindasVienaSlegtajaTagaRinda) {
    // A closing tag cut across rows is joined again, as "</" and "b>" are. Blanks after a closing
    // tag move to the front of the next row, and blank rows run into the row that follows them.
    const struct {
        QStringList ievade;
        QStringList sagaidams;
    } gadijumi[] = {
        {{"<a><b>1</b><c>2</c></a>"}, {"<a><b>1</b>", "<c>2</c>", "</a>"}},
        {{"<a>", "  <b>1</b>  ", "</a>"}, {"<a>", "  <b>1</b>", "  </a>"}},
        {{"<a><b>1</", "b><c>2</c>"}, {"<a><b>1</b>", "<c>2</c>"}},
        {{"<a", " x=\"1\">", "teksts bez taga"}, {"<a x=\"1\">", "teksts bez taga"}},
        {{"", "   ", "<x/>"}, {"   <x/>"}},
    };
    for (const auto& g : gadijumi) {
        // SadalitXMLRindas changes the list in place, so it gets a copy and the input stays for
        // the failure message.
        QStringList r = g.ievade;
        SadalitXMLRindas(r);
        EXPECT_EQ(r, g.sagaidams) << g.ievade.join("\\n").toStdString();
    }
}

// The n-th element, and the m-th sub-element inside it, never past the element's closing tag.
TEST(Teksti, XMLElementaTekstsBlokaRobezas) {
    // The second B has no V. Asking for one must give an empty text, not the 3 that belongs to the
    // third B.
    const QStringList r = {"<B>",  "<N>Viens</N>", "<V>1</V>", "<V>2</V>", "</B>", "<B><N>Divi</N>",
                           "</B>", "<B>",          "<V>3</V>", "</B>"};
    // Without a sub-element the count runs over the whole list, and the second N is found although
    // its row starts with another tag.
    EXPECT_EQ(XMLElementaTeksts(r, "N", 2), "Divi");
    EXPECT_EQ(XMLElementaTeksts(r, "B", 1, "V", 2), "2");
    EXPECT_EQ(XMLElementaTeksts(r, "B", 1, "V", 3), "");
    EXPECT_EQ(XMLElementaTeksts(r, "B", 2, "V", 1), "");
    EXPECT_EQ(XMLElementaTeksts(r, "B", 2, "N", 1), "Divi");
    EXPECT_EQ(XMLElementaTeksts(r, "B", 3, "V", 1), "3");
    EXPECT_EQ(XMLElementaTeksts(r, "B", 4, "V", 1), "");
    EXPECT_EQ(XMLElementaTeksts(r, "B", 0), "");
}

// DalitTekstu returns the first part and hands the rest back through its third argument. In the
// long name "nosaukumu" ends at character 29, but the blank after it is the 30th and not looked
// at, so the cut falls on the blank at 20. Without a usable blank the text is cut at the full
// width.
TEST(Teksti, DalitTekstu) {
    struct Gadijums {
        const char *teksts;
        int platums;
        const char *pirma, *atlikums;
    };
    const Gadijums g[] = {
        {"Īss", 30, "Īss", ""},
        // the last blank before the width's last character; the blank itself dropped
        {"Gabals ar ļoti garu nosaukumu kas neiet", 30, "Gabals ar ļoti garu", "nosaukumu kas neiet"},
        {"abcdefghij", 4, "abcd", "efghij"},
        // only the first three characters are looked at for a blank
        {"abc defgh", 4, "abc ", "defgh"},
        {"ab cdefg", 4, "ab", "cdefg"},
        {"", 5, "", ""},
    };
    for (const Gadijums& x : g) {
        QString atl;
        EXPECT_EQ(DalitTekstu(QString::fromUtf8(x.teksts), x.platums, atl), QString::fromUtf8(x.pirma)) << x.teksts;
        // Filled by the call above, so the two checks must stay in this order.
        EXPECT_EQ(atl, QString::fromUtf8(x.atlikums)) << x.teksts;
    }
}
