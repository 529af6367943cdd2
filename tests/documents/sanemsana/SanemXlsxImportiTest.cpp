/*
 * Checks the two workbook imports: whole waybills from a head and a detail table, and lines for
 * one existing waybill from the first sheet. Each test writes its own xlsx file, reads it into
 * rows with a Lasit function and passes those to an Importet function, which returns how many
 * items it added. The fixture connects the goods callbacks the writer needs and offers izraksts, a
 * text picture of the affected tables. Comparing two such pictures shows that a repeated or failed
 * import changed nothing.
 */
#include "documents/sanemsana/SanemXlsxImporti.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Error.h"
#include "platform/office/XlsxWriter.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/ImportuParbaudes.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/XlsxNames.h"

namespace {
using XlsxLapa = std::pair<QString, QVector<QVector<QVariant>>>;

// Returns void because ASSERT_TRUE can only be used in such a function; a failed check leaves this
// helper, not the calling test. The first row of a sheet is its header.
void rakstitXlsx(const QString& cels, const QVector<XlsxLapa>& lapas) {
    office::XlsxWriter x(cels);
    for (const auto& [nosaukums, rindas] : lapas) {
        ASSERT_TRUE(x.addSheet(nosaukums));
        for (const auto& r : rindas)
            ASSERT_TRUE(x.writeRow(r));
    }
    ASSERT_TRUE(x.close());
}

// Carries over only the four fields set here; the rest of RindasPrece keeps its defaults.
rakstitaji::RindasPrece xlsxTestaPrece(const TN_KlprecInfo& p) {
    rakstitaji::RindasPrece r;
    r.ISN = p.ISN;
    r.NODOKLIS = p.NODOKLIS;
    r.ISSERTIF1 = p.ISSERTIF1;
    r.ARTIKULS = p.ARTIKULS;
    return r;
}
} // namespace

class SanemXlsxImporti : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        aktuRakstitajs();
        // the writer finds and creates goods through the goods object, as the program wires it
        auto& a = rakstitaji::Preces();
        a.pecTeksta = [this](db::Connection&, const QString& t, int veids) {
            return xlsxTestaPrece(TN_KlprecInfo(c(), d, d, t, veids));
        };
        a.pecDiviemArtikuliem = [this](db::Connection&, const QString& a1, const QString& a2, int veids) {
            return xlsxTestaPrece(TN_KlprecInfo(c(), d, d, a1, a2, veids));
        };
        a.ievietot = [this](db::Connection&, const Lietotajs&, const rakstitaji::JaunaPrece& j) {
            // Starts from an empty goods record and fills it from the request. The result is built
            // after IevietotPreci, so that it describes the stored goods.
            TN_KlprecInfo p(c(), d, d, 0);
            p.ARTIKULS = j.ARTIKULS;
            p.ARTIKULS2 = j.ARTIKULS2;
            p.ARTIKULS7 = j.ARTIKULS7;
            p.GNOS = j.GNOS;
            p.MERVIENIBA = j.MERVIENIBA;
            p.NODOKLIS = j.NODOKLIS;
            p.IevietotPreci();
            return xlsxTestaPrece(p);
        };
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21");
        // The rate is dated before the waybills used here, so USD lines dated 10 December find
        // 0.9.
        izpildit("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.9)",
                 {{"D", QDate(2026, 12, 1)}});
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    }
    void TearDown() override {
        // The callbacks capture this fixture and would point to a dead object if they stayed for
        // the next test.
        rakstitaji::Preces() = {};
        SanemsanaVide::TearDown();
    }
    // G lines are waybills, R lines their goods, K the number of clients, S the certificates with
    // an expiry date, O the operation log entries and A the current stock. Sorting by ISN keeps
    // the text stable, so two calls can be compared as strings.
    QString izraksts() {
        QStringList l;
        db::Query g(c(),
                    "SELECT NR_PAVADZ, ISKLIENT, ISNODALA, DAT_SANEM, CITAS_IZM FROM O_PAVADZ ORDER BY ISN");
        for (g.open(); !g.eof(); g.next())
            l << QString("G %1 k%2 n%3 %4 %5")
                     .arg(g.field(0).asString())
                     .arg(g.field(1).asInt())
                     .arg(g.field(2).asInt())
                     .arg(g.field(3).asDate().toString("dd.MM.yyyy"))
                     .arg(g.field(4).asDouble());
        // The LEFT JOIN keeps lines whose certificate is missing; an inner join would drop them
        // from the picture unnoticed.
        db::Query r(c(),
                    "SELECT P.NR_PAVADZ, K.ARTIKULS, R.DAUDZUMS, R.CENA, R.ATLAIDE, R.VAL_KURSS, S.GNOS FROM "
                    "O_PRECE R JOIN O_PAVADZ P ON P.ISN = R.ISPAVADZ JOIN N_KLPREC K ON K.ISN = R.ISPRECE "
                    "LEFT JOIN N_SERTIF S ON S.ISN = R.ISSERTIF ORDER BY R.ISN");
        for (r.open(); !r.eof(); r.next())
            l << QString("R %1 %2 q%3 c%4 a%5 k%6 %7")
                     .arg(r.field(0).asString(), r.field(1).asString())
                     .arg(r.field(2).asDouble())
                     .arg(r.field(3).asDouble())
                     .arg(r.field(4).asDouble())
                     .arg(r.field(5).asDouble())
                     .arg(r.field(6).asString());
        l << QString("K %1").arg(skaitlis("SELECT COUNT(*) FROM N_KLIENT"));
        l << QString("S %1").arg(skaitlis("SELECT COUNT(*) FROM N_SERTIF WHERE DERIGSLIDZ IS NOT NULL"));
        l << QString("O %1").arg(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"));
        l << "A " + tekAtlikumi();
        return l.join('\n');
    }
    void atlikumiSaskan() {
        ImportaAtlikumiSaskan(d, [this] { return tekAtlikumi(); });
    }
    void neko(const std::function<void()>& f, const QString& zinasDala) {
        // Commits the test's own preparations first, so that a rollback inside the failing import
        // cannot take them along.
        commit();
        ImportsNekoNeraksta([this] { return izraksts(); }, f, zinasDala);
    }
    // A workbook as the sales register's export writes it: texts for dates, sheets HEAD and DETAIL.
    QString pavadzimesXlsx(const QString& galva = "HEAD", const QString& detalas = "DETAIL") {
        const QString cels = mape.filePath(galva + ".xlsx");
        rakstitXlsx(
            cels, {{galva,
                    {{"ISN", "DATUMS", "NR_PAVADZ", "KLIENTS", "REG_NR", "PVN_KODS", "CITAS_IZM", "CITAS_18",
                      "PIECENOJ", "APM_LIDZ", "PVN_REVERSS"},
                     {7, "10.12.2026", "IZ-1", "Sūtītājs SIA", "40001", "LV40001", "2.5", "0", "0",
                      "20.12.2026", "F"},
                     {8, "11.12.2026", "IZ-2", "Cits", "99999", "", 0.0, 0.0, 5.0, "21.12.2026", "F"}}},
                   {detalas,
                    {{"ISN_PRECE", "ISPAVADZ", "PARD_CENA", "IEP_CENA", "DAUDZUMS", "NODOKLIS", "PIECENOJ",
                      "ISSERTIF", "SERTIFIKATS", "GNOS", "ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4",
                      "ARTIKULS5", "MERVIENIBA", "VALUTA", "VAL_KURSS"},
                     {1, 7, "5", "0", "2", "21", "0", 1, "S-1", "P", "X1", "", "", "", "", "gab", "", "1"},
                     {1, 7, "0", "3", "1", "21", "0", 1, "", "Jauna prece", "JAUNA", "", "", "", "", "gab",
                      "USD", "1"},
                     {1, 8, "0", "4", "1", "21", "", 1, "S-1", "P", "Y1", "", "", "", "", "gab", "", "1"}}}});
        return cels;
    }
};

TEST_F(SanemXlsxImporti, PavadzimesXlsxTwiceAddsNothing) {
    // Counted before the stopped run, so a supplier left behind by it would not go unnoticed in
    // the starting figure.
    const int pirms = int(skaitlis("SELECT COUNT(*) FROM N_KLIENT"));
    PavXlsxImports i;
    i.nodala = nodB;
    const auto galvas = LasitPavadzimesXlsx(pavadzimesXlsx());
    ASSERT_EQ(galvas.size(), 2u);
    // stopped after the first waybill and its new supplier: nothing stays
    ImportsApturets(
        c(),
        [&](ui::IProgress& p) {
            ImportetPavadzimesXlsx(d, c(), d.LietotajaDati(), d.FirmasDati(), galvas, i, p);
        },
        1);
    ui::RecordingProgress soli;
    // The result counts waybills, not lines, and progress likewise moves once per waybill.
    EXPECT_EQ(ImportetPavadzimesXlsx(d, c(), d.LietotajaDati(), d.FirmasDati(), galvas, i, soli), 2);
    EXPECT_EQ(soli.steps, 2);
    const QString pec = izraksts();
    // one new supplier for the file; the old certificate rule's past date is gone
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLIENT"), pirms + 1);
    const int jauns = int(skaitlis("SELECT ISN FROM N_KLIENT WHERE REGNR = '40001'"));
    EXPECT_EQ(
        skaitlis(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'N_KLIENT' AND ISN_BAZE = :K",
            {{"K", jauns}}),
        1);
    // Both waybills carry the same new client, although the second head row names "Cits" with
    // another registration number. The department comes from i.nodala, not from the workbook.
    EXPECT_TRUE(pec.contains(
        QString("G IZ-1 k%1 n%2 10.12.2026 2.5\nG IZ-2 k%1 n%2 11.12.2026 0").arg(jauns).arg(nodB)))
        << qPrintable(pec);
    // X1 has purchase price 0, so its selling price 5 is used; JAUNA and Y1 take their purchase
    // prices 3 and 4. The USD line gets the stored rate 0.9 instead of the 1 in the file, and a
    // line without a certificate name shows "Nav noteikts".
    EXPECT_TRUE(pec.contains(
        "R IZ-1 X1 q2 c5 a0 k1 S-1\nR IZ-1 JAUNA q1 c3 a0 k0.9 Nav noteikts\nR IZ-2 Y1 q1 c4 a0 k1 S-1"))
        << qPrintable(pec);
    EXPECT_TRUE(pec.contains("S 0"));
    atlikumiSaskan();
    // Taken again after the stock check, so the comparison below covers the second import alone.
    // The log count is part of the text, so an extra log entry would also fail it.
    const QString vienreiz = izraksts();
    EXPECT_EQ(ImportetPavadzimesXlsx(d, c(), d.LietotajaDati(), d.FirmasDati(),
                                     LasitPavadzimesXlsx(pavadzimesXlsx()), i),
              0);
    EXPECT_EQ(vienreiz, izraksts());
}

TEST_F(SanemXlsxImporti, PavadzimesXlsxNamedHead1AndBadFiles) {
    PavXlsxImports i;
    i.nodala = nodA;
    EXPECT_EQ(ImportetPavadzimesXlsx(d, c(), d.LietotajaDati(), d.FirmasDati(),
                                     LasitPavadzimesXlsx(pavadzimesXlsx("HEAD1", "DETAIL1")), i),
              2);
    // the same tables as named ranges over sheets of other names: read as well, and already imported
    const QString nosaukumi = pavadzimesXlsx("Lapa1", "Lapa2");
    // The ranges include the header row: A1:K3 is 11 columns with two waybills, A1:R4 is 18
    // columns with three lines. Adding a column or row to pavadzimesXlsx means widening them here.
    testlib::addDefinedNames(nosaukumi, "<definedName name=\"HEAD1\">Lapa1!$A$1:$K$3</definedName>"
                                        "<definedName name=\"DETAIL1\">Lapa2!$A$1:$R$4</definedName>");
    const auto noNosaukumiem = LasitPavadzimesXlsx(nosaukumi);
    ASSERT_EQ(noNosaukumiem.size(), 2u);
    EXPECT_EQ(noNosaukumiem[1].rindas.size(), 1u);
    EXPECT_EQ(ImportetPavadzimesXlsx(d, c(), d.LietotajaDati(), d.FirmasDati(), noNosaukumiem, i), 0);

    const QString bezDetalam = mape.filePath("bez.xlsx");
    // A head sheet without its detail table is refused, and the message has to name the file.
    rakstitXlsx(bezDetalam, {{"HEAD", {{"ISN"}, {1}}}});
    neko([&] { LasitPavadzimesXlsx(bezDetalam); }, "bez.xlsx");
    const QString teksts = mape.filePath("teksts.xlsx");
    rakstitXlsx(teksts,
                {{"HEAD",
                  {{"ISN", "DATUMS", "NR_PAVADZ", "KLIENTS", "REG_NR", "PVN_KODS", "CITAS_IZM", "CITAS_18",
                    "PIECENOJ", "APM_LIDZ"},
                   {1, "10.12.2026", "N", "K", "1", "", "daudz", 0, 0, ""}}},
                 {"DETAIL", {{"ISPAVADZ", "ARTIKULS", "GNOS", "MERVIENIBA", "IEP_CENA", "DAUDZUMS"}}}});
    // Row numbers in messages count the header as row 1, so the first data row is 2.
    neko([&] { LasitPavadzimesXlsx(teksts); }, QString::fromUtf8("rindā 2: \"daudz\""));
    // a locked day stops the whole file
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 12, 20)}});
    auto galvas = LasitPavadzimesXlsx(pavadzimesXlsx());
    // The new number keeps the first waybill from passing as already imported. It is acceptable by
    // itself, so it would remain in the database if the file were not handled as one unit.
    galvas[0].numurs = "CITS";
    galvas[1].datums = QDate(2026, 12, 20);
    neko([&] { ImportetPavadzimesXlsx(d, c(), d.LietotajaDati(), d.FirmasDati(), galvas, i); },
         QString::fromUtf8("Datums ir bloķēts"));
}

// The lines of one waybill ask about stock-taking acts once for the department; a goods item counted
// by an act on or after the date still keeps its stock, the others move.
TEST_F(SanemXlsxImporti, StockTakingActStopsOnlyItsGoods) {
    const int h = galva("W1", QDate(2026, 12, 10));
    // The act is dated two days after the waybill and counts only X1, so the X1 lines must leave
    // the stock alone while Y1 moves.
    const int akts = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS) VALUES (:N, :D)",
                              {{"N", nodA}, {"D", QDate(2026, 12, 12)}});
    izpildit("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) VALUES (:A, :P, 7)",
             {{"A", akts}, {"P", preceX}});
    commit();
    const QString cels = mape.filePath("akts.xlsx");
    rakstitXlsx(cels, {{"Dati", {{"Artikuls", "Daudz", "Cena"}, {"X1", 3, 2}, {"Y1", 4, 1}, {"X1", 1, 2}}}});
    const QString pirms = tekAtlikumi();
    ImportsApturets(
        c(),
        [&](ui::IProgress& p) {
            ImportetDarbaGramatu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, LasitDarbaGramatu(cels), {},
                                 p);
        },
        2);
    EXPECT_EQ(ImportetDarbaGramatu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, LasitDarbaGramatu(cels), {}),
              3);
    // Exactly three lines: anything left from the stopped run above would raise the count.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 3);
    // The X1 lines are stored but add no stock; only the 4 of Y1 appears.
    EXPECT_EQ(tekAtlikumi(), QString("%1/%2/F=4").arg(preceY).arg(nodA)) << qPrintable(pirms);

    // with no act after its date every line moves
    izpildit("UPDATE O_PRATL_PAV SET DATUMS = :D WHERE ISN = :A", {{"D", QDate(2026, 12, 1)}, {"A", akts}});
    commit();
    const int h2 = galva("W2", QDate(2026, 12, 10));
    commit();
    EXPECT_EQ(
        ImportetDarbaGramatu(d, c(), d.LietotajaDati(), d.FirmasDati(), h2, LasitDarbaGramatu(cels), {}), 3);
    // X1 gets 3 + 1 = 4 from the second waybill alone, as the first one's X1 lines are not made up
    // for later. Y1 gets 4 from each waybill, 8 in all.
    EXPECT_EQ(tekAtlikumi(), QString("%1/%2/F=4 %3/%2/F=8").arg(preceX).arg(nodA).arg(preceY));
}

TEST_F(SanemXlsxImporti, OneWaybillFromTheFirstSheet) {
    const int h = galva("W1", QDate(2026, 12, 10));
    commit();
    const QString cels = mape.filePath("viena.xlsx");
    // Seven columns, with the cases in the rows: a currency and discount, a zero quantity, unknown
    // goods, a decimal comma, and a row without an article followed by one more X1.
    rakstitXlsx(cels, {{"Dati",
                        {{"Artikuls", "Daudz", "Cena", "Nosaukums", "Art2", "Val", "Atl"},
                         {"X1", 3, 2, "", "", "USD", 10},
                         {"Y1", 0, 1, "", "", "", ""},
                         {"NAV", 1, 1, "", "", "", ""},
                         {"Y1", 1, "1,5", "", "", "", ""},
                         {"", 1, 1},
                         {"X1", 100, 1}}},
                       {"Dati2", {{"A"}, {"X1"}}}});
    // Hides the fixture's member of the same name; here it collects what the import reports
    // through its callback.
    QStringList zinas;
    const auto rindas = LasitDarbaGramatu(cels);
    // Reading ends at the row without an article, so the X1 row with 100 after it is not taken.
    // The zero quantity row still counts here.
    ASSERT_EQ(rindas.size(), 4u);
    // Of the four rows two are written: the zero quantity is passed over silently, while NAV is
    // reported.
    EXPECT_EQ(ImportetDarbaGramatu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, rindas,
                                   [&](const QString& z) { zinas << z; }),
              2);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].contains("NAV"));
    const QString pec = izraksts();
    // Price 2 is reduced once to 1.8. The 10 percent discount and the rate 0.9 give the same
    // figure, while applying both would give 1.62. The text "1,5" is read as 1.5.
    EXPECT_TRUE(pec.contains("R W1 X1 q3 c1.8 a10 k0.9 Nav noteikts\nR W1 Y1 q1 c1.5 a0 k1 Nav noteikts"))
        << qPrintable(pec);
    atlikumiSaskan();

    // the data sheet is not the first one: the first is read all the same
    const QString otra = mape.filePath("otra.xlsx");
    rakstitXlsx(otra, {{"Info", {{"Teksts"}, {"Sveiki"}}}, {"Dati", {{"A", "B"}, {"X1", 1}}}});
    // "Sveiki" is taken as an article and matches no goods, so nothing is added; the X1 on the
    // second sheet would have given 1. An empty callback is accepted even when goods are unknown.
    EXPECT_EQ(ImportetDarbaGramatu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, LasitDarbaGramatu(otra), {}),
              0);
    const QString slikta = mape.filePath("slikta.xlsx");
    rakstitXlsx(slikta, {{"Dati", {{"A", "B"}, {"X1", "trīs"}}}});
    // The message gives file, sheet and row, so the bad cell can be found in a workbook with
    // several sheets.
    neko([&] { LasitDarbaGramatu(slikta); }, QString::fromUtf8("slikta.xlsx (Dati) rindā 2"));
    neko([&] { LasitDarbaGramatu(mape.filePath("nav.xlsx")); }, "nav.xlsx");
}
