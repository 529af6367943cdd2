/*
 * Takes a label layout and four records through the whole path to printed text, then tests name
 * recognition and label texts on their own. The launcher writes the records to a data file,
 * korvela::Ieladet joins that file to the saved layout under a fixed clock, and the prepared
 * document is dumped as text. The dump is held against a kept golden file and against some
 * outright expectations. The two smaller tests call the name parser and the text maker directly,
 * so a failure there points to the rule and not to the path.
 */
#include "designer/Aizpildisana.h"
#include "common/output/Dizainers.h"
#include "platform/report/Layout.h"
#include "tests/testlib/Biblioteka2Fixture.h"
#include "tests/testlib/Golden.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Encodes a one-colour picture in the given format. The records use different sizes, and since the
// dump prints a picture as its size, "3x2" or "5x4" tells whose picture was printed.
QByteArray attels(int w, int h, const char* formats, QColor krasa) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(krasa);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, formats);
    return b;
}

// Labels are 46 wide and 4 high, which is why the callers place them in steps of 4 down and 47 or
// 50 across.
rep::Element* uzlime(rep::Band* b, const QString& name, double left, double top, const QString& caption) {
    rep::Element* e = b->addLabel(name, left, top, 46, 4, caption);
    e->font = rep::defaultFont(5);
    return e;
}

// Reserved labels in the title band and on a sheet of labels: all 24 base names, most with a digit
// after them and in mixed case, each kind with its caption; beside them names that are not reserved
// and a reserved name on a field, the pictures of BILDE and BILDE2 and the bars of EAN.
std::unique_ptr<rep::Report> izkartojums() {
    auto r = std::make_unique<rep::Report>();
    r->title = QStringLiteral("Uzlīmes");
    r->labels.columns = 2;
    r->labels.spacingMm = 4;
    r->labels.rowSpacingMm = 2;
    rep::Band* t = r->addBand(rep::BandKind::Title, QStringLiteral("Virsraksts"), 17);
    uzlime(t, QStringLiteral("SumLatEur5"), 0, 0, QStringLiteral("KOPSUMMA"));
    uzlime(t, QStringLiteral("datlat5"), 50, 0, QStringLiteral("DATUMS"));
    uzlime(t, QStringLiteral("SUMENGEXPR5"), 0, 4, QStringLiteral("12,5"));
    uzlime(t, QStringLiteral("DatSweExpr5"), 50, 4, QStringLiteral("05.01.2024"));
    uzlime(t, QStringLiteral("DatRus5"), 0, 8, QStringLiteral("DATUMS_T"));
    uzlime(t, QStringLiteral("SumLatExpr5"), 50, 8, QStringLiteral("nav skaitlis"));
    uzlime(t, QStringLiteral("SumSwe5"), 0, 12, QStringLiteral("NAV_LAUKA"));

    rep::Band* d = r->addBand(rep::BandKind::Detail, QStringLiteral("Uzlime"), 62);
    // The remainders of i spread digits and letter case over the names. For i = 10 the name gets
    // the digit 3, is made lower case and then upper case, so the later step wins. Every sixth
    // name keeps no digit.
    const QStringList bazes = korvela::BazesNosaukumi();
    for (int i = 0; i < bazes.size(); ++i) {
        QString name = bazes[i];
        if (i % 6 != 0) name += QString::number(1 + i % 4);
        if (i % 3 == 1) name = name.toLower();
        if (i % 4 == 2) name = name.toUpper();
        // The result is used without a test, so each base name must be reserved both bare and with
        // the digits 1 to 4; the name test below covers all of these.
        const auto u = korvela::RezervetaisNosaukums(name);
        QString caption;
        // The kind decides what caption makes sense: 0 names a sum field, 1 is a written amount, 2
        // names a date field and the rest hold a written date. Language 3 gets the impossible date
        // 32.01.2024, to cover a caption that cannot be read.
        switch (u->tips) {
        case 0:
            caption = QStringLiteral("KOPSUMMA");
            break;
        case 1:
            caption = QStringLiteral("12,5");
            break;
        case 2:
            caption = u->valoda <= 2 ? QStringLiteral("DATUMS") : QStringLiteral("DATUMS_T");
            break;
        default:
            caption = u->valoda == 2   ? QStringLiteral("tek_dat")
                      : u->valoda == 3 ? QStringLiteral("32.01.2024")
                                       : QStringLiteral("05.01.2024");
        }
        // Twelve labels to a column: i = 13 lands at left 47, top 4. The 24 names end at height
        // 48, where the labels below begin.
        uzlime(d, name, (i / 12) * 47, (i % 12) * 4, caption);
    }
    // The digit 6 lies outside the reserved range, so this label must print its caption KOPSUMMA
    // as it stands.
    uzlime(d, QStringLiteral("SumLat6"), 0, 48, QStringLiteral("KOPSUMMA"));
    uzlime(d, QStringLiteral("KopsummaLat"), 47, 48, QStringLiteral("KOPSUMMA"));
    d->addField(QStringLiteral("SumRus4"), 0, 52, 30, 4, QStringLiteral("NOS"))->font = rep::defaultFont(5);
    // The designed picture is 4x3, a size no record uses, so its appearance in the dump means that
    // the record's own picture was not taken.
    QImage izkartota(4, 3, QImage::Format_RGB32);
    izkartota.fill(Qt::gray);
    d->addImage(QStringLiteral("Bilde"), 30, 52, 10, 10, izkartota)->field = QStringLiteral("BILDE");
    d->addImage(QStringLiteral("Bilde2"), 42, 52, 10, 10)->field = QStringLiteral("BILDE2");
    d->addEan13(QStringLiteral("Svitri"), 55, 52, 30, 10)->field = QStringLiteral("EAN");
    return r;
}

class DizaineraAizpildisana : public Biblioteka2Db {
protected:
    static void radit(const QString& t) { ui::msg().show(t); }
    // A missing file reads as empty, which makes the argument count in datuFails fail instead of
    // ending the test run.
    static QByteArray lasit(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Four records as a goods query brings them, with or without the currency field.
    static void avots(db::MemTable& t, bool arValutu) {
        t.defineField("NOS", db::FieldType::Text, 40);
        t.defineField("ARTIKULS", db::FieldType::Text, 20);
        t.defineField("KOPSUMMA", db::FieldType::Real);
        if (arValutu) t.defineField("VALUTA", db::FieldType::Text, 3);
        t.defineField("DATUMS", db::FieldType::DateTime, 0, true);
        t.defineField("DATUMS_T", db::FieldType::Text, 20);
        for (const char* n :
             {"BILDE", "BILDE2"}) { // pictures as the database's binary large objects hold them
            db::FieldDef d;
            d.name = QString::fromLatin1(n);
            d.type = db::FieldType::Blob;
            // Marks the field as binary data, so that the picture bytes are not treated as text.
            d.binary = true;
            t.defineField(d);
        }
        t.open();
        struct R {
            const char* nos;
            const char* art;
            double summa;
            const char* valuta;
            QDate datums;
            const char* teksts;
            QByteArray bilde;
        };
        // Starts with the eight-byte PNG signature but goes on with plain text, so it is
        // recognised as a PNG and then fails to decode. The length is passed explicitly to fix how
        // many bytes are taken.
        const QByteArray bojats = QByteArray("\x89PNG\r\n\x1a\n", 8) + "bez attēla";
        // The first code is a valid EAN-13: 17 + 3 * 22 = 83, so its check digit is 7. The second
        // differs just by ending in 8, and the last record has no code, which gives the two
        // reasons for a label without bars.
        const R rindas[] = {
            {"Ābolu sula", "5901234123457", 125.50, "EUR", QDate(2024, 1, 5), "tek_dat",
             attels(3, 2, "PNG", Qt::red)},
            {"Piens", "5901234123458", 21.01, "usd", QDate(2025, 2, 7), "31.08.2025 14:30:00",
             attels(5, 4, "JPEG", Qt::green)},
            {"Maize", "4006381333931", 1234567.89, "SEK", QDate(2026, 3, 10), "",
             attels(6, 5, "BMP", Qt::blue)},
            {"Sāls", "", 0, "", QDate(), "nav datums", bojats},
        };
        for (const R& x : rindas) {
            t.append();
            t.field(u"NOS").setValue(QString::fromUtf8(x.nos));
            t.field(u"ARTIKULS").setValue(QString::fromLatin1(x.art));
            t.field(u"KOPSUMMA").setValue(x.summa);
            if (arValutu) t.field(u"VALUTA").setValue(QString::fromLatin1(x.valuta));
            // An invalid date leaves the field without a value, so the last record also covers an
            // empty date.
            if (x.datums.isValid()) t.field(u"DATUMS").setValue(QDateTime(x.datums, QTime(0, 0)));
            t.field(u"DATUMS_T").setValue(QString::fromUtf8(x.teksts));
            t.field(u"BILDE").setValue(x.bilde);
            t.field(u"BILDE2").setValue(x.bilde);
            t.post();
        }
    }

    // The data file the launcher writes, as the designer is handed it.
    QString datuFails(db::MemTable& src, const QString& layout) {
        // Removed before each launch, because the test launches twice and could otherwise read the
        // arguments of the earlier run.
        QFile::remove(QStringLiteral("args.txt"));
        const QString fails = QRDesignReport(c(), {}, &src, 1, false, 0, 0, layout, "", false, radit, true);
        const QList<QByteArray> args = lasit(QStringLiteral("args.txt")).split('\n');
        EXPECT_GE(args.size(), 4);
        EXPECT_EQ(args.value(0), "-\"" + layout.toUtf8() + "\"");
        // The third argument is the data file, written as a dash and a quoted path. Dropping the
        // first character and the quotes turns -"C:\t\a.dat" into C:\t\a.dat. value() yields an
        // empty array for a missing entry, so a short list fails a check and does not crash.
        QString dati = QString::fromUtf8(args.value(2)).mid(1);
        dati.remove(QLatin1Char('"'));
        EXPECT_EQ(QDir::fromNativeSeparators(dati), fails);
        return dati;
    }
};

TEST_F(DizaineraAizpildisana, EveryLabelPrintsItsOwnRecordsWordsAndPicturesComeFromBilde) {
    // The program has to be in place before datuFails starts it, so a failed copy stops the test
    // here.
    ASSERT_TRUE(QFile::copy(KORVELA_STANDIN, KorvelaFails()));
    const QString layout = mape.file("Uzlimes.QR2");
    rep::saveLayout(*izkartojums(), layout);
    // A fixed clock keeps tek_dat, which stands for the current date, at 30 December 2026, so the
    // golden dump does not change from day to day.
    const korvela::Pulkstenis pulkstenis = [] { return QDateTime(QDate(2026, 12, 30), QTime(3, 4, 5)); };

    db::MemTable arValutu, bezValutas;
    avots(arValutu, true);
    avots(bezValutas, false);
    QString dumps;
    // The dumps are joined in this order, so occurrences 0 to 3 of a detail label come from the
    // run with a currency field and the following ones from the run without.
    for (db::MemTable* src : {&arValutu, &bezValutas}) {
        const auto darbs = korvela::Ieladet(layout, datuFails(*src, layout), pulkstenis);
        ASSERT_EQ(darbs->dati.count(), 4);
        const rep::Document doc = darbs->izkartojums->prepare();
        dumps += rep::dump(doc);
        // the source captions stay for the next run
        EXPECT_EQ(darbs->izkartojums->element(QStringLiteral("SumLatEur5"))->caption, "KOPSUMMA");
    }
    // the labels whose code draws no barcode (a wrong check digit, no code) are named, once a run,
    // and nothing else is said
    ASSERT_EQ(zinas.shown.size(), 2) << zinas.shown.join("|").toStdString();
    for (const QString& z : zinas.shown) {
        EXPECT_TRUE(z.startsWith(QStringLiteral("Šo preču etiķetēm nebūs svītrkoda"))) << z.toStdString();
        EXPECT_TRUE(z.contains(QStringLiteral("(5901234123458)")) && z.contains(QStringLiteral("(nav koda)")))
            << z.toStdString();
        EXPECT_FALSE(z.contains(QStringLiteral("5901234123457")) ||
                     z.contains(QStringLiteral("4006381333931")))
            << z.toStdString();
    }
    EXPECT_TRUE(testlib::matchesGolden(dumps, "tests/designer/golden/uzlimes.dump"));

    // what the kept dump shows, said outright: each label from its own record
    auto rinda = [&](const char* el, int n) {
        // Finds the n-th line, counted from 0, that belongs to the element. The added space keeps
        // "SumLat" from matching "SumLat6", and i grows only on a matching line because && tests
        // the name first. If nothing matches, the null string fails the caller's contains.
        int i = 0;
        for (const QString& l : dumps.split('\n'))
            if (l.trimmed().startsWith(QString::fromLatin1(el) + ' ') && i++ == n) return l.trimmed();
        return QString();
    };
    // The amount 125.50 is printed in words with EUR, and the next record's 21.01 shows that the
    // text is made again for each record and uses the singular for one cent.
    EXPECT_TRUE(rinda("SUMLATEUR3", 0).contains("\" Viens simts divdesmit pieci EUR piecdesmit centi\""));
    EXPECT_TRUE(rinda("SUMLATEUR3", 1).contains("\" Divdesmit viens EUR viens cents\""));
    EXPECT_TRUE(rinda("SumLat", 1).contains("USD")); // the record's own currency
    // Looks at the fourth record, to show that a name outside the reserved ones keeps its caption
    // to the end of the run.
    EXPECT_TRUE(rinda("SumLat6", 3).contains("\"KOPSUMMA\""));
    EXPECT_TRUE(rinda("SumRus4", 0).contains("\"Ābolu sula\""));
    EXPECT_TRUE(rinda("DatRus5", 0).contains("\"30 Декабря 2026 года\"")); // tek_dat through a field
    EXPECT_TRUE(rinda("SumSwe5", 0).contains("\"NAV_LAUKA\""));
    EXPECT_TRUE(rinda("Bilde", 0).contains("[image 3x2]"));
    EXPECT_TRUE(rinda("Bilde", 1).contains("[image 5x4]"));
    EXPECT_TRUE(rinda("Bilde", 2).contains("[image 4x3]"));  // BMP: the designed picture stays
    EXPECT_TRUE(rinda("Bilde", 3).contains("[image 4x3]"));  // a PNG that does not decode
    // The same BMP bytes that left the designed picture in Bilde are shown in Bilde2, at the third
    // record's size of 6x5.
    EXPECT_TRUE(rinda("Bilde2", 2).contains("[image 6x5]")); // the engine's own reading
}

TEST(DizaineraNosaukumi, The144ReservedNamesAndNoOthers) {
    // 24 base names times six endings, none or a digit from 1 to 5, make 144. A name adds 1 only
    // if it is recognised both as written and in lower case.
    int atrasti = 0;
    for (const QString& b : korvela::BazesNosaukumi())
        for (const QString& s : {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5")})
            atrasti += korvela::RezervetaisNosaukums(b + s).has_value() &&
                       korvela::RezervetaisNosaukums((b + s).toLower()).has_value();
    EXPECT_EQ(atrasti, 144);
    // Near misses: digits outside 1 to 5, two digits, Eur after Expr or after a date name, an
    // unknown language, and extra characters before or after. SumLatExprEur fails while the
    // SumLatEurExpr order is accepted.
    for (const char* n : {"SumLat6", "SumLat0", "SumLat12", "DatLatEur", "SumLatExprEur", "SumLv", "xSumLat",
                          "SumLat ", "Sum", "DatEngExpr55"})
        EXPECT_FALSE(korvela::RezervetaisNosaukums(QString::fromLatin1(n))) << n;
    // Shows the parts of a full name taken together: kind 1 for a written sum, language 4, the
    // euro mark set, and a digit that does not disturb them.
    const auto u = korvela::RezervetaisNosaukums(QStringLiteral("sumsweeurexpr3"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->tips, 1);
    EXPECT_EQ(u->valoda, 4);
    EXPECT_TRUE(u->eiro);
}

} // namespace

namespace {

// How a reserved label reads its source on one record: a field of each type, or its own caption.
TEST(DizaineraUzlime, SourcesThatReadAndSourcesThatLeaveTheCaption) {
    db::MemTable t;
    t.defineField("TEKSTS", db::FieldType::Text, 20);
    t.defineField("NAV_SKAITLIS", db::FieldType::Text, 20);
    t.defineField("SKAITS", db::FieldType::Integer);
    t.defineField("TUKSS", db::FieldType::Real);
    t.defineField("VALUTA", db::FieldType::Text, 3);
    t.defineField("DAT", db::FieldType::DateTime);
    t.open();
    // TUKSS gets no value in this record, so it stands for an empty field in the cases below.
    t.append();
    // The spaces and the decimal comma are deliberate: the text must still be read as 7.5, which
    // gives seven and fifty cents in the first case.
    t.field(u"TEKSTS").setValue(QStringLiteral(" 7,5 "));
    t.field(u"NAV_SKAITLIS").setValue(QStringLiteral("septiņi"));
    t.field(u"SKAITS").setValue(3);
    t.field(u"VALUTA").setValue(QStringLiteral("usd"));
    t.field(u"DAT").setValue(QDateTime(QDate(2024, 11, 2), QTime(16, 45, 10)));
    t.post();
    struct Case {
        const char* nosaukums;
        const char* paraksts;
        const char* gaidits; // "=" : the caption stays
    };
    // "teksts" finds the field TEKSTS whatever the case, and the currency "usd" prints as USD
    // unless the name asks for EUR. An empty field gives a sum of 0 but an empty date. "1.5" is
    // read as an amount while "1 000" is not, and a written date with a time or a one-digit day
    // leaves the caption.
    const Case cases[] = {
        {"SumLat", "teksts", " Septiņi USD piecdesmit centi"},
        {"SumLat", "NAV_SKAITLIS", "="},
        {"SumEngEur", "SKAITS", " Three EUR  00 cents"},
        {"SumRus", "TUKSS", " 0 USD 0 центов"},
        {"SumSwe", "NAV_LAUKA", "="},
        {"SumSweExpr", "1.5", " Ett USD femtio   cents"},
        {"SumLatEurExpr", "1 000", "="},
        {"DatEng", "DAT", "02 November 2024 year"},
        {"DatLat", "TUKSS", ""},
        {"DatLatExpr", "02.11.2024 10:00", "="},
        {"DatRusExpr", "2.11.2024", "="},
    };
    for (const Case& c : cases) {
        const auto u = korvela::RezervetaisNosaukums(QString::fromLatin1(c.nosaukums));
        ASSERT_TRUE(u) << c.nosaukums;
        const auto teksts = korvela::UzlimesTeksts(*u, QString::fromUtf8(c.paraksts), t);
        // No result is turned into "=", which keeps it apart from an empty text: DatLat on an
        // empty field does give a text, and that text is empty.
        EXPECT_EQ(teksts ? teksts->toStdString() : std::string("="), std::string(c.gaidits))
            << c.nosaukums << " " << c.paraksts;
    }
}

} // namespace
