/*
 * Compares issued with counted quantities on waybills inserted into the test database and checks
 * the texts, log row and page count of the resulting report. The report tests pass waybill keys to
 * sagatavot as a bracketed list, mostly after parbaudita has created the rows, and read the
 * document back by element name, with a bar between successive occurrences. The splitting of the
 * not-found list is checked by itself, without a report.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrIzrSalidzinajumsForm.h"
#include "platform/core/Error.h"

namespace {

class SalidzinajumsTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        otrs = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Aptieka Ābele') RETURNING ISN");
        // Of the three products only udens gets this code here, so the expected ARTIKULS7 column
        // shows S7-1 and two blanks for each waybill.
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7='S7-1' WHERE ISN=%1").arg(udens));
    }
    // A waybill of three lines counted 5, 0 and not at all against 5, 2 and 1.
    qint64 parbaudita(qint64 klientam, const char* datums, const char* nr, const char* serija,
                      const char* neatrastie) {
        const qint64 pz = galva(1, 0.21);
        // An empty serija and a null neatrastie are stored as NULL; an empty neatrastie would be
        // stored as an empty string instead.
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLIENT=%1, DATUMS='%2', NR_PAVADZ='%3', PZ_SERIJA=%4, "
                            "DROVIK_NEATRASTIE=%5 WHERE ISN=%6")
                 .arg(klientam)
                 .arg(QString::fromLatin1(datums), QString::fromLatin1(nr),
                      *serija ? db::sqlQuote(QString::fromLatin1(serija)) : QStringLiteral("NULL"),
                      neatrastie ? db::sqlQuote(QString::fromUtf8(neatrastie)) : QStringLiteral("NULL"))
                 .arg(pz));
        // The count is kept as SQL text because NULL must stay distinct from 0: a zero count
        // prints "0", an uncounted line prints blank. The difference takes NULL as zero, so the
        // lines give 5-5=0, 0-2=-2 and 0-1=-1.
        const struct {
            qint64 prece;
            double daudz;
            const char* parb;
        } rindas[] = {{udens, 5, "5"}, {maize, 2, "0"}, {tara, 1, "NULL"}};
        for (const auto& r : rindas)
            exec(QStringLiteral(
                     "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, DAUDZUMS_PARB, CENA) VALUES "
                     "(%1, %2, %3, %4, 1)")
                     .arg(pz)
                     .arg(r.prece)
                     .arg(r.daudz)
                     .arg(QString::fromLatin1(r.parb)));
        return pz;
    }
    rep::Document sagatavot(const QString& saraksts) {
        TPrIzrSalidzinajums* f = izrForma<TPrIzrSalidzinajums>();
        f->UzstaditParametru(QStringLiteral("PavadzSaraksts"), saraksts);
        return f->QuickRep1.prepare();
    }
    qint64 otrs = 0;
};

TEST_F(SalidzinajumsTests, NotFoundListIsCutAtLineFeeds) {
    // A line feed ends an entry rather than separating two: a final one adds no blank entry, while
    // a lone one yields a single empty entry.
    const struct {
        const char* teksts;
        QStringList rindas;
    } cases[] = {
        {"", {}},
        {"A-7", {"A-7"}},
        {"A-7\nB-8\nC-9\n", {"A-7", "B-8", "C-9"}},
        {"A-7\n\nC-9", {"A-7", "", "C-9"}},
        {"\n", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeatrastoRindas(QString::fromLatin1(c.teksts)), c.rindas) << c.teksts;
}

// Counted, uncounted and differing lines; two waybills of one client share a header (the earlier one's
// date and number) and a footer with both lists; the other client's footer lists only its own.
TEST_F(SalidzinajumsTests, LinesByClientWithEachGroupsOwnNotFoundArticles) {
    // The later waybill is inserted and listed first, yet the shared header must show 05.03.2024
    // and AB 123, so neither key order nor list order may decide.
    const qint64 velaka = parbaudita(klients, "07.03.2024", "124", "", "B-2");
    const qint64 agraka = parbaudita(klients, "05.03.2024", "123", "AB", "A-1\nA-2\n");
    const qint64 cita = parbaudita(otrs, "06.03.2024", "9", "", nullptr);
    // Key 999999 matches no waybill and adds nothing: three waybills of three lines give the nine
    // values expected below.
    const rep::Document d = sagatavot(QStringLiteral("(%1,%2,%3,999999) ").arg(velaka).arg(agraka).arg(cita));
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/izr_salidzinajums.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"QRDBText1", "Aptieka Ābele|SIA Piegādātājs"},
        {"QRDBText5", "06.03.2024|05.03.2024"},
        {"QRDBText6", "9|AB 123"},
        {"ARTIKULS7", "S7-1|||S7-1|||S7-1||"},
        {"DAUDZUMS", "5|2|1|5|2|1|5|2|1"},
        {"DAUDZUMS_PARB", "5|0||5|0||5|0|"},
        {"Starpiba", "0|-2|-1|0|-2|-1|0|-2|-1"},
        {"memDrovikNeatrastie", "|A-1\nA-2\nB-2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QString::fromUtf8("PrIzrSalidzinajums Izrakstīšanas salīdzinājums")),
              1);
}

// No marked waybill: no page; a key that is gone: a page without lines; a list not of integers is refused.
TEST_F(SalidzinajumsTests, EmptyListGivesNoReportAndMissingWaybillNoLines) {
    EXPECT_TRUE(sagatavot(QStringLiteral("() ")).pages.empty());
    EXPECT_TRUE(sagatavot(QString()).pages.empty());
    const rep::Document d = sagatavot(QStringLiteral("(999999) "));
    EXPECT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(teksts(d, "DAUDZUMS"), QStringLiteral("<nav>"));
    // The text after the closing bracket makes the whole list invalid, whereas the trailing space
    // used above is accepted.
    EXPECT_THROW(sagatavot(QStringLiteral("(1) OR 1=1")), core::Error);
}

} // namespace
