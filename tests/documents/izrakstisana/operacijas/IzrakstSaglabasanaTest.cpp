/*
 * Follows a waybill header through its save, both directly in the data object and through the
 * form. The save passes a changed discount on to the lines that may take it, moves the stock when
 * the department changes, writes a log row and checks the sales right, all as one unit that either
 * succeeds or leaves nothing. The tests open the waybill, edit the header dataset, pass the
 * department it had before in GalvasSakums and then read the result back from the tables. The last
 * test enters a new waybill in the form and checks the settings kept for the next one.
 */
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/VisasTiesibas.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// One waybill of client 401 in department 101 with lines of eight goods: plain, special price
// for the client, deposit tare, never discounted, and four minimum-price cases (price 10, VAT 0).
class IzrakstSaglabasanaTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Points the registry to a file in the temporary directory, so the settings the form
        // stores stay within the test.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        for (int n : {101, 102})
            izpildit(QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (%1, 'Nod %1')").arg(n));
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (201, 'Ag 201')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (1, 'Kase', 1)");
        pav = ievietot(
            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, DATUMS, NR_PAVADZ, PZ_SERIJA, "
            "NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ, KOMENTARS, ISAPMAKSVEIDS) VALUES (401, "
            "101, 201, 301, "
            "'02.05.2024', '77', '', 'F', 0, 0, 0, 0, 'Sākums', 1)");
        // One entry per goods item, holding the columns it sets; an empty entry keeps the
        // defaults. The order gives the index in pr and the position in the expected discount
        // lists, so a new entry belongs in all of them.
        const char* const preces[] = {"",
                                      "DEPOZITATARA='T'",
                                      "PRCNEDOTATL='T'",
                                      "MINCENFLAG=0, MINCENA=9",
                                      "MINCENFLAG=0, MINCENA=8.9",
                                      "MINCENFLAG=1, MINCENA=-10",
                                      "MINCENFLAG=1, MINCENA=-5",
                                      ""};
        for (const char* p : preces) {
            const int k = prece();
            if (*p)
                izpildit(QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN=%2").arg(QLatin1String(p)).arg(k));
            pr.push_back(k);
            // Each line starts at price 10 with no discount, so a header discount of -10 brings it
            // to 9.
            izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, NODOKLIS, DAUDZUMS, PIECENOJ) VALUES "
                     "(:P, :K, 10, "
                     "0, 3, 0)",
                     {{"P", pav}, {"K", k}});
        }
        // Only the last goods item has a special price for the waybill's client.
        izpildit("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, FLAG) VALUES (:K, 401, 2)", {{"K", pr[7]}});
        commit();
    }
    // Builds a new data object on each call and opens the waybill in it. The object from an
    // earlier call is destroyed, so a reference to it must not be used afterwards.
    TIzrakstisanaDati& atvert() {
        dati = std::make_unique<TIzrakstisanaDati>(c());
        IzrakstFiltrs f;
        int lapa = 1;
        dati->MakeO_PAVADZSQL(f, {}, lapa, {}, pav, false, {});
        EXPECT_EQ(dati->TekosaPavadzime(), pav);
        return *dati;
    }
    // Reads the discounts from the table and not from the open dataset, so only what was really
    // written counts.
    QStringList atlaides() {
        QStringList r;
        db::Query q(c(), QStringLiteral("SELECT PIECENOJ FROM O_PRCOUT WHERE ISPAVOUT=:P ORDER BY ISN"));
        q.setParam(u"P", pav);
        for (q.open(); !q.eof(); q.next())
            r << QString::number(q.field(0).asDouble());
        return r;
    }
    // Gives the log rows of one action as "key|number|note|second note", oldest first.
    QStringList zurnals(const char* taustins) {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT ISN_BAZE, NUMURS, PIEZIMES, PIEZIMES2 FROM O_OPERACIJAS WHERE "
                                   "TAUSTINS=:T ORDER BY ISN"));
        q.setParam(u"T", QString::fromLatin1(taustins));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asString(), q.field(2).asString(), q.field(3).asString());
        return r;
    }
    testlib::TempDir dir;
    int pav = 0;
    std::vector<int> pr;
    std::unique_ptr<TIzrakstisanaDati> dati;
};

TEST_F(IzrakstSaglabasanaTests, DiscountReachesTheLinesThatMayTakeIt) {
    // plain, deposit, never, min 9 (kept), min 8.9, flag 1 at -10, flag 1 at -5 (kept), special price
    const QStringList bezTiesibam = {"-10", "0", "0", "0", "-10", "-10", "0", "0"};
    // The right lifts the minimum-price limits only. Deposit tare, goods that are never discounted
    // and the special price still stay at 0.
    const QStringList arTiesibam = {"-10", "0", "0", "-10", "-10", "-10", "-10", "0"};
    for (const bool tiesibas : {false, true}) {
        SCOPED_TRACE(tiesibas);
        TIzrakstisanaDati& d = atvert();
        d.O_PAVADZ.edit();
        d.O_PAVADZ.field(u"PIECENOJ").setValue(-10.0);
        GalvasSakums s;
        // The department before the edit; it equals the one in the header, so this save moves no
        // stock between departments.
        s.Nodala = 101;
        EXPECT_EQ(d.SaglabatGalvu(this->d, s, QStringLiteral("ADMIN"), tiesibas), pav);
        EXPECT_EQ(atlaides(), tiesibas ? arTiesibam : bezTiesibam);
        // Puts lines and header back to 0, so the second round does not start from the discounts
        // of the first.
        izpildit("UPDATE O_PRCOUT SET PIECENOJ=0");
        izpildit("UPDATE O_PAVOUT SET PIECENOJ=0");
        commit();
    }
}

// A change of a sales waybill's header asks the sales right in the save itself: a viewer and a user
// who may add but not edit are refused, and nothing is written.
TEST_F(IzrakstSaglabasanaTests, HeaderChangeRefusedToWhomTheSalesRightDoesNotLetEdit) {
    for (const QString& t : {QStringLiteral("18_TFFF"), QStringLiteral("18_TFTT")}) {
        SCOPED_TRACE(t.toStdString());
        TIzrakstisanaDati& d = atvert();
        d.O_PAVADZ.edit();
        d.O_PAVADZ.field(u"KOMENTARS").setValue(QStringLiteral("Cits"));
        GalvasSakums s;
        s.Nodala = 101;
        testlib::atteiktsUnNekasNeierakstits(
            c(), this->d, t, [&] { d.SaglabatGalvu(this->d, s, QStringLiteral("LIETOTAJS"), false); });
        // The refused edit is still pending in the dataset and is dropped before the next user is
        // tried.
        d.O_PAVADZ.cancel();
    }
}

TEST_F(IzrakstSaglabasanaTests, EditLogsOnlyTheChangedFieldsAndADepartmentChangeMovesTheStock) {
    // Brings the stock in line with the documents first, so the snapshot is a valid starting point
    // for the move.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(this->d), this->d.TRAN_APREKINS());
    const QStringList pirms = IzrKrajums(c());
    TIzrakstisanaDati& d = atvert();
    d.O_PAVADZ.edit();
    d.O_PAVADZ.field(u"ISNODALA").setValue(102);
    d.O_PAVADZ.field(u"KOMENTARS").setValue(QStringLiteral("Cits"));
    d.O_PAVADZ.field(u"APMAKS_SUM").setValue(5.0);
    GalvasSakums s;
    // The old department is passed separately because the header already holds 102; the save needs
    // both to take the stock out of one and put it into the other.
    s.Nodala = 101;
    d.SaglabatGalvu(this->d, s, QStringLiteral("ADMIN"), false);
    const QStringList l = zurnals("L");
    ASSERT_EQ(l.size(), 1);
    // The change of the paid sum has its own text in the first note, with both amounts padded to
    // ten characters. The list of changed fields follows in the second note.
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("%1|77|Apmaksas=      0.00->      5.00|").arg(pav)))
        << l[0].toStdString();
    for (const char* k : {"ISNODALA", "KOMENTARS", "APMAKS_SUM"})
        EXPECT_TRUE(l[0].contains(QLatin1String(k))) << k;
    // Searched with a colon after the name, so the same word inside some other text does not count
    // as an entry.
    for (const char* k : {"NR_PAVADZ", "ISKLIENT", "DATUMS", "PIECENOJ"})
        EXPECT_FALSE(l[0].contains(QLatin1String(k) + QLatin1Char(':'))) << k;
    // the moved stock is what a rebuild from the documents gives
    const QStringList pec = IzrKrajums(c());
    // The save must have changed the stock by itself; the rebuild afterwards only confirms the
    // result and must not alter it.
    EXPECT_NE(pec, pirms);
    PrarekinatTekAtlikumus(GalvenaisSavienojums(this->d), this->d.TRAN_APREKINS());
    EXPECT_EQ(pec, IzrKrajums(c()));
    EXPECT_EQ(atlaides(), QStringList(8, QStringLiteral("0"))); // the discount did not change
}

TEST_F(IzrakstSaglabasanaTests, AFailureInsideTheSaveLeavesNothing) {
    izpildit("CREATE EXCEPTION IZR_TESTS 'aizliegts'");
    commit();
    // Raises an error as soon as a line is given the discount -50, a value no other test uses. The
    // save thus fails while it is passing the discount on to the lines.
    izpildit("CREATE TRIGGER IZR_TESTS_BU FOR O_PRCOUT BEFORE UPDATE AS BEGIN "
             "IF (NEW.PIECENOJ = -50) THEN EXCEPTION IZR_TESTS; END");
    commit();
    TIzrakstisanaDati& d = atvert();
    d.O_PAVADZ.edit();
    d.O_PAVADZ.field(u"PIECENOJ").setValue(-50.0);
    d.O_PAVADZ.field(u"KOMENTARS").setValue(QStringLiteral("Cits"));
    GalvasSakums s;
    s.Nodala = 101;
    EXPECT_THROW(d.SaglabatGalvu(this->d, s, QStringLiteral("ADMIN"), true), core::Error);
    // Commits whatever the failed save may have left in the transaction. If it had not undone its
    // own work, the remains would become permanent here and show in the checks below.
    c().shared().commitRetaining();
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT KOMENTARS FROM O_PAVOUT WHERE ISN=%1").arg(pav)),
        QStringLiteral("Sākums"));
    EXPECT_EQ(atlaides(), QStringList(8, QStringLiteral("0")));
    // The log row belongs to the same unit of work, so it is gone together with the header and
    // line changes.
    EXPECT_TRUE(zurnals("L").isEmpty());
}

TEST_F(IzrakstSaglabasanaTests, RegisterStoresANewWaybillUnderItsOwnKey) {
    ui::ScriptedMessages zinas;
    ui::setMessages(&zinas);
    TIzrakstisana f(nullptr, d);
    f.show();
    // These settings supply the starting values of a new waybill: department 102 and number 120
    // are found again in the stored row.
    f.Iestatijumi.LastIsNodala = 102;
    f.Iestatijumi.LastIsAgents = 201;
    f.Iestatijumi.LastIsMasina = 301;
    f.Iestatijumi.TekPZNr = 120;
    f.Iestatijumi.Serija = QString();
    f.JaunaPavadzime(1);
    db::DataSet& ds = f.Dati->O_PAVADZ;
    ASSERT_EQ(ds.state(), db::DataSet::State::Insert);
    ds.field(u"ISKLIENT").setValue(401);
    ds.field(u"ISAPMAKSVEIDS").setValue(1);
    // Typed into the form's fields and not set in the dataset, so the save has to take over what
    // is on the screen.
    f.PZ_SERIJA->setText(QStringLiteral("Z"));
    f.edDatums->setText(QStringLiteral("03.05.2024"));
    f.BtSaveClick();
    // a series typed after the numbering does not pad the number
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join(u'|').toStdString();
    EXPECT_EQ(ds.state(), db::DataSet::State::Browse);
    const int isn = int(f.Dati->TekosaPavadzime());
    // A higher key than the fixture's waybill shows that a new row was added and the old one was
    // not overwritten.
    ASSERT_GT(isn, pav);
    EXPECT_EQ(db::scalar<QString>(
                  c(), QStringLiteral("SELECT NR_PAVADZ || '/' || PZ_SERIJA || '/' || ISNODALA FROM "
                                      "O_PAVOUT WHERE ISN=%1")
                           .arg(isn)),
              QStringLiteral("120/Z/102"));
    EXPECT_EQ(zurnals("J"), QStringList{QStringLiteral("%1|120||").arg(isn)});
    // Loaded again from the store, not taken from the form, which proves that the save wrote them.
    // The next number is 120 + 1 = 121, and the typed series becomes the default.
    IzrakstIestatijumi i;
    IeladetIzrakstIestatijumus(i);
    EXPECT_EQ(i.TekPZNr, 121);
    EXPECT_EQ(i.Serija, QStringLiteral("Z"));
    EXPECT_EQ(i.LastIsNodala, 102);
    EXPECT_EQ(f.PedejaisDatums, QDate(2024, 5, 3));
    // with no weighing file the new waybill goes on to its first line
    EXPECT_EQ(f.Lappuses->currentWidget(), f.Zovade);
    EXPECT_EQ(f.AtvertasPavadzimesISN, isn);
    EXPECT_EQ(f.Dati->O_PRECE.state(), db::DataSet::State::Insert);
    // Drops the line just begun before the form goes back to the list and starts another header.
    f.Dati->O_PRECE.cancelPending();
    f.Lappuses->setCurrentWidget(f.Pavadzimes);

    // a failed check stores nothing and keeps the header pending
    f.JaunaPavadzime(1);
    f.BtSaveClick();
    // The list was empty after the first save, so this is the one message of the failed check.
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Nav ievadīts PIRCĒJS !!!")});
    EXPECT_EQ(ds.state(), db::DataSet::State::Insert);
    EXPECT_EQ(f.edDatums->text(), QStringLiteral("03.05.2024"));
    ds.cancelPending();
    // The message object is local to this test, so the global pointer is cleared before it goes
    // out of scope.
    ui::setMessages(nullptr);
}

} // namespace
