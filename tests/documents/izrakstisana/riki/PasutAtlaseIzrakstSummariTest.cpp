/*
 * Checks the window that copies timber lines of supplier orders into a sales waybill, and the data
 * functions under it. PasutijumiIzrakstam finds the orders on offer, the window sums the ticked
 * ones, and its save writes their lines, the stock and the order numbers in the waybill's comment
 * through IzrakstitNoPasutijumiem. That comment is also what marks an order as taken, so lines and
 * comment must be stored together or not at all. Further tests cover missing rights, locks, a
 * failure halfway and the way in from the register form.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/PasutAtlaseIzrakstSummariDati.h"
#include "documents/izrakstisana/riki/PasutAtlaseIzrakstSummariForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Modal.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QAction>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Timber group 501 (KOKS1, KOKS2; CITS is outside it). The waybill's client 401 has the
// registration number of supplier 410, whose orders by transport kind 1 are offered:
// "P|1" (10.05: KOKS1 2 × 10, CITS, KOKS2 1.5 × 4) and "P2" (12.05: KOKS1 3 × 5). Not offered:
// "P3" (transport kind 2), "P4" (named in a comment of the client's waybill L9), "P5" (its
// second client is no supplier).
class PasutAtlaseIzrakstSummariTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        // The timber group is a program setting; goods of another group, such as CITS, are neither
        // summed nor copied.
        izpildit("UPDATE N_ISI2 SET ISKOKMATPRECGRUP1 = 501");
        izpildit("UPDATE N_KLIENT SET REGNR = '40001' WHERE ISN = 401");
        izpildit(
            "INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT, REGNR) VALUES (410, 'Mežs|Zāģētava', 'T', '40001')");
        // Client 411 shares the registration number but has PIEGADAT 'F', so order P5 tells
        // whether the supplier mark is looked at as well as the number.
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT, REGNR) VALUES (411, 'Pircējs', 'F', '40001')");
        koks1 = preceAr("KOKS1", "ISPRGRUPA=501", 0);
        koks2 = preceAr("KOKS2", "ISPRGRUPA=501", 0);
        cits = preceAr("CITS", "ISPRGRUPA=502", 0);
        p1 = pasutijums("P|1", QDate(2024, 5, 10));
        pasRinda(p1, koks1, 2, 10);
        pasRinda(p1, cits, 5, 1);
        pasRinda(p1, koks2, 1.5, 4);
        p2 = pasutijums("P2", QDate(2024, 5, 12));
        pasRinda(p2, koks1, 3, 5);
        pasRinda(pasutijums("P3", QDate(2024, 5, 13), 410, 2), koks1, 1, 1);
        pasRinda(pasutijums("P4", QDate(2024, 5, 13)), koks1, 1, 1);
        pasRinda(pasutijums("P5", QDate(2024, 5, 13), 411), koks1, 1, 1);
        // The number stands in lower case and between other words: P4 must be recognised as taken
        // whatever the case and wherever it is in the comment.
        izpildit("UPDATE O_PAVOUT SET KOMENTARS = 'ņemts |p4| agrāk' WHERE ISN = :P",
                 {{"P", pavadzime("L9")}});
        commit();
    }
    // Adds an order and returns its key. The defaults make it one that is on offer: supplier 410
    // and transport kind 1.
    int pasutijums(const char* numurs, const QDate& datums, int otrs = 410, int transports = 1) {
        return ievietot("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT_OTRS, TRANSP_VEIDS, MARSRUTS_NO, "
                        "MARSRUTS_UZ) VALUES (:N, :D, :K, :T, 'Rīga', 'Cēsis')",
                        {{"N", QString::fromUtf8(numurs)}, {"D", datums}, {"K", otrs}, {"T", transports}});
    }
    // Adds a line to order p with 21 % VAT; the price is the one that is later copied to the
    // waybill.
    void pasRinda(int p, int prece, double daudz, double cena) {
        izpildit(
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:P, :K, :D, :C, 21)",
            {{"P", p}, {"K", prece}, {"D", daudz}, {"C", cena}});
    }
    QString komentars() {
        return db::scalarValue(c(), QStringLiteral("SELECT KOMENTARS FROM O_PAVOUT WHERE ISN = :P"),
                               {{"P", pav}})
            .toString();
    }
    QStringList numuri(const std::vector<AtlasesPasutijums>& v) {
        QStringList r;
        for (const AtlasesPasutijums& p : v)
            r << p.numurs;
        return r;
    }
    int koks1 = 0, koks2 = 0, cits = 0, p1 = 0, p2 = 0;
};

TEST_F(PasutAtlaseIzrakstSummariTests, OffersUntakenOrdersAndSumsTheTickedOnes) {
    const std::vector<AtlasesPasutijums> v = PasutijumiIzrakstam(c(), 401);
    // The newest order comes first: P2 of 12.05 before P|1 of 10.05. The row numbers and the line
    // order in the tests below rest on this.
    EXPECT_EQ(numuri(v), (QStringList{"P2", "P|1"}));
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, REGNR) VALUES (412, 'Cits', '40009')");
    EXPECT_TRUE(PasutijumiIzrakstam(c(), 412).empty()); // another registration number

    TPasutAtlaseIzrakstSummari* w = GetPasutAtlaseIzrakstSummari(nullptr, d);
    w->Sagatavot(c(), pav, 401);
    ASSERT_EQ(w->chkPasutSaraksts->count(), 2);
    const QString teksts = w->chkPasutSaraksts->item(1)->text();
    // The sum covers timber alone: 2 x 10 + 1.5 x 4 = 26, without the 5 x 1 of CITS.
    EXPECT_TRUE(teksts.startsWith(QStringLiteral("P|1             | 10.05.2024  |      26.00 | Rīga")))
        << teksts.toStdString();
    // Both the order number and the supplier's name contain a bar here, so splitting the row at
    // bars would give wrong columns. The order's key stands at the very end.
    EXPECT_TRUE(teksts.endsWith(QStringLiteral("Mežs|Zāģētava                  |%1").arg(p1)))
        << teksts.toStdString();
    EXPECT_EQ(w->shSumma->text(), QStringLiteral("0.00"));
    // Ticking a row updates the total at once: 26 for P|1, then 26 + 3 x 5 = 41 with P2, then 15
    // once P|1 is unticked.
    w->chkPasutSaraksts->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(w->shSumma->text(), QStringLiteral("26.00"));
    w->chkPasutSaraksts->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(w->shSumma->text(), QStringLiteral("41.00"));
    w->chkPasutSaraksts->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(w->shSumma->text(), QStringLiteral("15.00"));
    delete w;
}

TEST_F(PasutAtlaseIzrakstSummariTests, SaveAddsTimberLinesWithStockAndNamesTheOrders) {
    TPasutAtlaseIzrakstSummari* w = GetPasutAtlaseIzrakstSummari(nullptr, d);
    w->Sagatavot(c(), pav, 401);
    for (int i = 0; i < w->chkPasutSaraksts->count(); ++i)
        w->chkPasutSaraksts->item(i)->setCheckState(Qt::Checked);
    ASSERT_TRUE(w->btSaveClick());
    // Three lines from two orders: one of P2 and two of P|1, with CITS left out.
    EXPECT_EQ(w->Rindas, 3);
    // KOKS1 stays as two lines, since equal goods of different orders are not summed. They follow
    // the order of the list, P2 first.
    EXPECT_EQ(rindas(pav),
              (QStringList{"GABx10", "KGx7", "GAB1x1", "PAKx2", "MAZx5", "KOKS1x3", "KOKS1x2", "KOKS2x1.5"}));
    // Price 4 and VAT 21 come from the order's line, while the discount and IEP_CENA are 0.
    db::Query q(c(),
                QStringLiteral("SELECT CENA, NODOKLIS, PIECENOJ, IEP_CENA, ISSERTIF, IS3DVIETA FROM O_PRCOUT "
                               "WHERE ISPAVOUT = :P AND ISPRECE = :K"));
    q.setParam(u"P", pav);
    q.setParam(u"K", koks2);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asDouble(), 4);
    EXPECT_EQ(q.field(1).asDouble(), 21);
    EXPECT_EQ(q.field(2).asDouble(), 0);
    EXPECT_EQ(q.field(3).asDouble(), 0);
    EXPECT_EQ(q.field(4).asInt(), 1);
    EXPECT_EQ(q.field(5).asInt(), 1);
    q.close();
    // Each number is stored between bars of its own, |P2| and |P|1|, so a search for a number with
    // its bars does not hit a longer number that contains it.
    EXPECT_EQ(komentars(), QStringLiteral("|P2||P|1|"));
    // KOKS1 had no stock, so issuing 3 + 2 takes department 101 to -5: missing stock does not stop
    // the save.
    EXPECT_EQ(skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :K AND ISNODALA = 101",
                       {{"K", koks1}}),
              -5);
    vienotiba();
    // both taken now
    EXPECT_TRUE(PasutijumiIzrakstam(c(), 401).empty());
    delete w;
}

// A viewer, and a user who may edit sales waybills but not add to them, write no line, stock or
// comment by the data function, whoever calls it; the window's save is grey for both.
TEST_F(PasutAtlaseIzrakstSummariTests, AUserWhoMayNotAddLinesWritesNoOrderIntoTheWaybill) {
    // A print of the tables taken before the attempts; comparing against it catches a write to
    // tables that the test does not name.
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    // The orders are read before the user changes, so the refusal comes from the write and not
    // from an empty list.
    const std::vector<AtlasesPasutijums> v = PasutijumiIzrakstam(c(), 401);
    ASSERT_EQ(v.size(), 2u);
    for (const char* tiesibas : {"18_TFFF", "18_TTFT"}) {
        SCOPED_TRACE(tiesibas);
        const testlib::KaLietotajs ka(d, QStringLiteral("SKATITAJS"), QString::fromLatin1(tiesibas));
        try {
            IzrakstitNoPasutijumiem(c(), d, d.LietotajaDati(), d.FirmasDati(), pav, v);
            ADD_FAILURE() << "the orders' lines were let through";
        } catch (const TiesibuAtteikums& e) {
            // The text must be the one for adding to sales waybills, as a refusal for another
            // reason would hide a missing check.
            EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Izrakstisana, Darbiba::Jauns));
        }
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        TPasutAtlaseIzrakstSummari* w = GetPasutAtlaseIzrakstSummari(nullptr, d);
        w->Sagatavot(c(), pav, 401);
        EXPECT_FALSE(w->btSave->isEnabled());
        delete w;
    }
    // With the first user back the same list goes through, which shows that it was the rights that
    // stopped it and that the refused calls took no order.
    EXPECT_EQ(IzrakstitNoPasutijumiem(c(), d, d.LietotajaDati(), d.FirmasDati(), pav, v), 3);
}

TEST_F(PasutAtlaseIzrakstSummariTests, AFailingLineOrAFullCommentLeavesNothing) {
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_PAS 'apturēts'"));
    commit();
    // The quantity 1.5 belongs to KOKS2, the last of the three lines, so two lines are already
    // written when the trigger fires.
    c().executeImmediate(QStringLiteral("CREATE TRIGGER ZV_PAS_BI FOR O_PRCOUT BEFORE INSERT AS BEGIN IF "
                                        "(NEW.DAUDZUMS = 1.5) THEN EXCEPTION ZV_PAS; END"));
    commit();
    const QStringList pirms = stavoklis();
    TPasutAtlaseIzrakstSummari* w = GetPasutAtlaseIzrakstSummari(nullptr, d);
    w->Sagatavot(c(), pav, 401);
    for (int i = 0; i < w->chkPasutSaraksts->count(); ++i)
        w->chkPasutSaraksts->item(i)->setCheckState(Qt::Checked);
    // The window catches the error, shows it once and returns false, unlike the data function,
    // which throws.
    EXPECT_FALSE(w->btSaveClick());
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown.last().contains(QStringLiteral("ZV_PAS"))) << zinas.shown.last().toStdString();
    EXPECT_EQ(stavoklis(), pirms);
    EXPECT_EQ(komentars(), QString());
    // Log entries of the two lines that went in must be undone as well.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRCOUT'"), 0);

    // the numbers would not fit the comment whole
    izpildit("UPDATE O_PAVOUT SET KOMENTARS = :K WHERE ISN = :P", {{"K", QString(95, u'x')}, {"P", pav}});
    commit();
    const QStringList pirms2 = stavoklis();
    EXPECT_THROW(IzrakstitNoPasutijumiem(c(), d, d.LietotajaDati(), d.FirmasDati(), pav,
                                         PasutijumiIzrakstam(c(), 401)),
                 core::Error);
    EXPECT_EQ(stavoklis(), pirms2);
    delete w;
}

TEST_F(PasutAtlaseIzrakstSummariTests, CommandRefusesLockedWaybillsAndHandsOverTheOthers) {
    // Stands in for running dialogs: it records the name of each window that would open and plays
    // the scripted answers.
    ui::ScriptedModal logi;
    QWidget owner;
    const BlokaTeksti t = LabosanasBlokaTeksti();
    const std::pair<const char*, QString> bloki[] = {
        {"INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '02.05.2024', 'T')",
         QStringLiteral("Datums ir bloķēts !!!")},
        {"UPDATE O_PAVOUT SET PZ_BLOK = 'T'", t.Bloks},
        {"UPDATE O_PAVOUT SET D365_ID = 'X1'", t.Eksports},
    };
    for (const auto& [sql, zina] : bloki) {
        SCOPED_TRACE(sql);
        izpildit("DELETE FROM O_DIENAS");
        izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'F', D365_ID = NULL");
        izpildit(QString::fromUtf8(sql));
        commit();
        zinas.clear();
        // A refusal gives nullptr and one message, and no window is opened.
        EXPECT_EQ(IzrPasutijumiSummari(c(), pav, &owner, d), nullptr);
        EXPECT_EQ(zinas.shown, QStringList{zina});
        EXPECT_TRUE(logi.ran.isEmpty());
        // the save itself refuses too
        EXPECT_THROW(IzrakstitNoPasutijumiem(c(), d, d.LietotajaDati(), d.FirmasDati(), pav,
                                             PasutijumiIzrakstam(c(), 401)),
                     core::Error);
    }
    izpildit("DELETE FROM O_DIENAS");
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'F', D365_ID = NULL");
    commit();
    TPasutAtlaseIzrakstSummari* w = IzrPasutijumiSummari(c(), pav, &owner, d);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(logi.ran, QStringList{"PasutAtlaseIzrakstSummari"});
    EXPECT_EQ(w->Pavadzime, pav);
    EXPECT_EQ(w->Klients, 401);
    EXPECT_EQ(w->chkPasutSaraksts->count(), 2);
}

TEST_F(PasutAtlaseIzrakstSummariTests, RegisterEntryReloadsTheLinesAfterTheWindow) {
    ui::ScriptedModal logi;
    // Plays the user: ticks the first row, P2, saves, and closes the window with the result of the
    // save. Here d is the dialog, not the fixture's member.
    logi.answers.push_back([](QDialog& d) {
        auto& w = dynamic_cast<TPasutAtlaseIzrakstSummari&>(d);
        w.chkPasutSaraksts->item(0)->setCheckState(Qt::Checked);
        return w.btSaveClick() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    TIzrakstisana r(nullptr, d);
    r.show();
    r.MakeO_PAVADZSQL(pav, true);
    // The lines page is opened first, so that the five lines are already loaded and the reload can
    // be seen.
    r.Lappuses->setCurrentWidget(r.Zovade);
    r.AtvertPavadzimesRindas();
    ASSERT_EQ(r.Dati->O_PRECE.count(), 5);
    QAction* x = r.Darbiba(IzvelnesVards(QStringLiteral("No pasūtījumiem summāri")));
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(x->isEnabled());
    x->trigger();
    EXPECT_EQ(logi.ran, QStringList{"PasutAtlaseIzrakstSummari"});
    // P2 has a single timber line, so 5 + 1 = 6; a register that did not reload would still count
    // 5.
    EXPECT_EQ(r.Dati->O_PRECE.count(), 6);
    EXPECT_EQ(komentars(), QStringLiteral("|P2|"));
}

} // namespace
