#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/data/MainFormDati.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "documents/apmaksas/BankasImportsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/Golden.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The clerk clicks a tab of the register.
void raditLapu(TApmaksas* r, int lapa) {
    QTabBar* b = r->Lapas->tabBar();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(lapa).center());
    QApplication::processEvents();
}

// Every row of the tables a payment's save may touch, each value exactly as stored, as one text.
QString rindas(db::Connection& c) {
    QString t;
    for (const char* tabula :
         {"O_APMAKS", "O_APMPAV", "O_PAVOUT", "O_PAVADZ", "O_PASPAV", "N_KLIENT", "O_OPERACIJAS"}) {
        db::Query q(c, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(tabula)));
        for (q.open(); !q.eof(); q.next()) {
            t += QLatin1String(tabula);
            for (int i = 0; i < q.fieldCount(); ++i) {
                const db::Value v = q.field(i).value();
                t += QLatin1Char('|') + q.fieldName(i) + QLatin1Char('=');
                if (v.isNull())
                    t += QStringLiteral("NULL");
                else if (v.isDouble())
                    t += QString::number(v.toDouble(), 'g', 17);
                else if (v.isDateTime())
                    t += v.toDateTime().toString(Qt::ISODateWithMs);
                else if (v.isBytes())
                    t += QString::fromLatin1(v.toBytes().toHex());
                else
                    t += QLatin1Char('"') + v.toString() + QLatin1Char('"');
            }
            t += QLatin1Char('\n');
        }
    }
    return t;
}

// A payment made earlier in the day: `summa` of kind `veids` from the buyer `klients`, spread over its
// waybills.
int ieprieksApmaksa(db::Connection& c, const Lietotajs& lietotajs, int klients, int veids, double summa,
                    const QString& nr) {
    Apmaksa a;
    a.klients = klients;
    a.nodala = 2;
    a.agents = 2;
    a.veids = veids;
    a.puse = 2;
    a.datums = QDate(2026, 1, 15);
    a.dok = nr;
    a.summa = summa;
    return SaglabatJaunuApmaksu(c, lietotajs, a, SaglabasRezims::VisiDokumenti, {}, false, ParaduOpcijas());
}

QString summa(double v) {
    return QString::number(v, 'f', 2);
}

// What the client still owes on its approved sales waybills, the ones a payment is spread over.
double parads(db::Connection& c, int klients) {
    return db::scalar<double>(c,
                              QStringLiteral("SELECT SUM(KOPSUMMA - COALESCE(APMAKS_SUM, 0)) FROM O_PAVOUT "
                                             "WHERE ISKLIENT = %1 AND NELEGALIZ = 'F'")
                                  .arg(klients));
}

} // namespace

// Paying a buyer's sales waybills in Payments as a clerk does: a new payment, the buyer by code, its
// debt, saved; the payment carries a link to each of its two unpaid waybills and they leave the unpaid
// list.
TEST_F(KlerkaDiena, PayingASalesWaybillInPayments) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const double parads = ::parads(c(), 5);
    ASSERT_GT(parads, 0);

    w.press(QStringLiteral("BtNew"));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Jauns")));
    w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("15.01.2026"));
    w.type(QStringLiteral("Apmaksas Nr."), QStringLiteral("KO-1"));
    w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("Kafejnīca Rīts"));
    w.press(QStringLiteral("Izrakstīšanu"));
    w.select(QStringLiteral("ISAPMAKSVEIDS"), QStringLiteral("Kase"));
    w.type(QStringLiteral("Summa"), QString::number(parads, 'f', 2));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(r->stavoklis(), TApmaksas::Stavoklis::Skatit);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMPAV l JOIN O_APMAKS a ON a.ISN = l.ISAPMAKS "
                                   "WHERE a.APMAKS_DOK = 'KO-1'"),
              2);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Labot")));
    // the list keeps its order by date, newest first, and stands on the new payment
    db::DataSet& saraksts = *r->grdO_APMAKS->dataSet();
    saraksts.fetchAll();
    ASSERT_GE(saraksts.count(), 3);
    for (int i = 1; i < saraksts.count(); ++i)
        EXPECT_GE(saraksts.value(i - 1, u"APMAKS_DAT").toDateTime(),
                  saraksts.value(i, u"APMAKS_DAT").toDateTime())
            << i;
    EXPECT_EQ(saraksts.field(u"APMAKS_DOK").asString().trimmed(), QStringLiteral("KO-1"));

    r->Lapas->setCurrentIndex(1);
    QApplication::processEvents();
    for (int i = 0; i < r->Dati.qParadi.count(); ++i)
        EXPECT_NE(r->Dati.qParadi.value(i, u"ISKLIENT").toInt(), 5) << "the paid waybill is still unpaid";
}

// The unpaid tab lists the unpaid sales waybills of the buyer being paid: the shop's of 23.12.2025
// and the warehouse's made from the order, both numbered 3 in their series.
TEST_F(KlerkaDiena, UnpaidListShowsTheBuyersWaybills) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
    w.press(QStringLiteral("Izrakstīšanu"));
    r->Lapas->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(r->Dati.qParadi.count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(r->Dati.qParadi.value(i, u"NR_PAVADZ").toString(), QStringLiteral("3")) << i;
}

// A bank statement read from a file in Payments: its line finds the buyer by registration number,
// the clerk books it, and the buyer's waybill leaves the unpaid list.
TEST_F(KlerkaDiena, BankStatementImportedAndBooked) {
    // the buyer pays off its approved unpaid waybill; it paid two of the shop's before
    const double parads = ::parads(c(), 6);
    ASSERT_GT(parads, 0);
    ASSERT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMAKS WHERE ISKLIENT = 6"), 2);
    const QString fails = tmp.file(QStringLiteral("izraksts.xml"));
    {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt>"
                "<GrpHdr><MsgId>S-1</MsgId><CreDtTm>2026-01-20T08:00:00</CreDtTm></GrpHdr><Stmt><Id>1</Id>"
                "<Acct><Id><IBAN>LV55HABA0551099999999</IBAN></Id></Acct>"
                "<Ntry><Amt Ccy=\"EUR\">%1</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>"
                "<BookgDt><Dt>2026-01-20</Dt></BookgDt><AcctSvcrRef>20260120001</AcctSvcrRef>"
                "<NtryDtls><TxDtls><AmtDtls><TxAmt><Amt Ccy=\"EUR\">%1</Amt></TxAmt></AmtDtls>"
                "<RltdPties><Dbtr><Nm>SIA Skola Plus</Nm><Id><OrgId><Othr><Id>40003000005</Id></Othr>"
                "</OrgId></Id></Dbtr></RltdPties><RmtInf><Ustrd>Rēķins VJ-2</Ustrd></RmtInf>"
                "</TxDtls></NtryDtls></Ntry></Stmt></BkToCstmrStmt></Document>\n")
                .arg(parads, 0, 'f', 2)
                .toUtf8());
    }
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    QWidget* logs = klerkasoli::BankasImports(r);
    ASSERT_TRUE(logs);
    testlib::Window b = klerks.on(logs);
    klerks.chooseFile(fails);
    b.press(QStringLiteral("ISO - XML"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(b.rows(), 1);
    b.press(QStringLiteral("Saglabāt apmaksas"));
    // the window closes saying what it booked
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Grāmatotas izraksta rindas: 1, izveidotas apmaksas: 1")});
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMAKS WHERE ISKLIENT = 6"), 3);
    // (a link's key is a sales waybill's for a buyer's payment alone)
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_APMPAV l JOIN O_APMAKS a ON a.ISN = l.ISAPMAKS JOIN "
                              "O_PAVOUT p ON p.ISN = l.ISPAVADZ WHERE a.SANEM_IZR = 2 AND p.ISKLIENT = 6"),
              3);

    // the buyer's unpaid list is empty after it
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("Kods"), QStringLiteral("SP"));
    w.press(QStringLiteral("Izrakstīšanu"));
    r->Lapas->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(r->Dati.qParadi.count(), 0);
}

// A user who may only look at payments reads a bank statement through the register's pop-up and sees
// its line, but booking it is grey, and the booking itself refuses him: no payment, no link.
TEST_F(KlerkaDiena, ViewOnlyUserBooksNothingThroughTheBankImport) {
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("12_TFFF"));
    const QString bija = db::scalar<QString>(
        c(),
        "SELECT COUNT(*) || ':' || COALESCE(SUM(APMAKS_SUM), 0) || ':' || (SELECT COUNT(*) FROM O_APMPAV) "
        "FROM O_APMAKS");
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::choosePopup(r->grdO_APMAKS, QStringLiteral("Apmaksu imports no banku datiem"));
    TApmaksasNoBankuFailiem* logs = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = dynamic_cast<TApmaksasNoBankuFailiem*>(w); b && w->isVisible()) logs = b;
    ASSERT_TRUE(logs);
    testlib::showAndSettle(logs);
    testlib::Window b = klerks.on(logs);
    // the statement of 70.09 from Kafejnīca Rīts paying ZV-3
    klerks.chooseFile(testlib::sourceDir() + QStringLiteral("/tests/fixtures/importi/izraksts-camt053.xml"));
    b.press(QStringLiteral("ISO - XML"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(b.rows(), 1);
    EXPECT_EQ(b.cell(0, QStringLiteral("Summa")), QStringLiteral("70.09"));
    const QStringList izslegtas = testlib::disabledCommands(logs);
    EXPECT_TRUE(izslegtas.contains(QStringLiteral("Saglabāt apmaksas")))
        << izslegtas.join(", ").toStdString();
    // and so is keeping a code of the statements' texts, on its own page
    EXPECT_FALSE(logs->btPievienotKodejumu->isEnabled());
    // the booking's own path refuses too, whoever calls it
    logs->Apmaksat();
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Jums nav tiesību veidot apmaksas !!!")});
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT COUNT(*) || ':' || COALESCE(SUM(APMAKS_SUM), 0) || ':' || "
                                       "(SELECT COUNT(*) FROM O_APMPAV) FROM O_APMAKS"),
              bija);
}

// The unpaid tab shows each document's debt, its total less what was paid, for a buyer's sales
// waybill and a supplier's receiving waybill alike, and again after a part of it was paid.
TEST_F(KlerkaDiena, UnpaidTabShowsTheDebtOfEachWaybill) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const struct {
        const char *kods, *puse, *tabula;
        int klients;
        int rindas; // the buyer owes on two waybills, the supplier is owed on one
    } gadijumi[] = {{"KR", "Izrakstīšanu", "O_PAVOUT", 5, 2}, {"PC", "Saņemšanu", "O_PAVADZ", 2, 1}};
    // the oldest unpaid document of the client, the list's first row
    const auto pirmais = [&](const char* tabula, int klients) {
        return db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE ISKLIENT = %2 AND "
                                                   "COALESCE(APMAKS_SUM, 0) < KOPSUMMA ORDER BY ISN")
                                        .arg(QLatin1String(tabula))
                                        .arg(klients));
    };
    w.press(QStringLiteral("BtNew"));
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kods);
        const double kopsumma =
            db::scalar<double>(c(), QStringLiteral("SELECT KOPSUMMA FROM %1 WHERE ISN = %2")
                                        .arg(QLatin1String(g.tabula))
                                        .arg(pirmais(g.tabula, g.klients)));
        ASSERT_GT(kopsumma, 1);
        w.type(QStringLiteral("Kods"), QString::fromLatin1(g.kods));
        w.press(QString::fromUtf8(g.puse));
        raditLapu(r, 1);
        ASSERT_EQ(w.rows(QStringLiteral("grdParaduList")), g.rindas);
        EXPECT_EQ(w.cell(0, QStringLiteral("P/Z summa"), QStringLiteral("grdParaduList")), summa(kopsumma));
        EXPECT_EQ(w.cell(0, QStringLiteral("Parāda summa"), QStringLiteral("grdParaduList")),
                  summa(kopsumma));
        // the total of the listed documents
        EXPECT_EQ(
            w.text(QStringLiteral("lbPavSumma")).trimmed(),
            summa(db::scalar<double>(c(), QStringLiteral("SELECT SUM(KOPSUMMA) FROM %1 WHERE ISKLIENT = "
                                                         "%2 AND COALESCE(APMAKS_SUM, 0) < KOPSUMMA")
                                              .arg(QLatin1String(g.tabula))
                                              .arg(g.klients))));
        raditLapu(r, 0);
    }

    // 30.00 paid on the buyer's oldest waybill leaves the rest as its debt
    const int pz = pirmais("O_PAVOUT", 5);
    w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("15.01.2026"));
    w.type(QStringLiteral("Apmaksas Nr."), QStringLiteral("KO-3"));
    w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
    w.press(QStringLiteral("Izrakstīšanu"));
    w.select(QStringLiteral("ISAPMAKSVEIDS"), QStringLiteral("Kase"));
    w.type(QStringLiteral("Summa"), QStringLiteral("30.00"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(
        db::scalar<double>(c(), QStringLiteral("SELECT APMAKS_SUM FROM O_PAVOUT WHERE ISN = %1").arg(pz)),
        30.0);
    const double kopsumma =
        db::scalar<double>(c(), QStringLiteral("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN = %1").arg(pz));
    raditLapu(r, 1);
    ASSERT_EQ(w.rows(QStringLiteral("grdParaduList")), 2);
    EXPECT_EQ(w.cell(0, QStringLiteral("Apm.summa"), QStringLiteral("grdParaduList")),
              QStringLiteral("30.00"));
    EXPECT_EQ(w.cell(0, QStringLiteral("Parāda summa"), QStringLiteral("grdParaduList")),
              summa(core::roundMoney(kopsumma) - 30));
    EXPECT_EQ(w.text(QStringLiteral("lbApmaksats")).trimmed(), QStringLiteral("30.00"));
}

// Labot and Saglabāt with nothing changed leave every row of the payment, its link, its waybill,
// the client and the operation log exactly as they were; a changed kind is written to the payment
// and followed by its waybill.
TEST_F(KlerkaDiena, SavingAnUnchangedPaymentChangesNothing) {
    ieprieksApmaksa(c(), z->dati.LietotajaDati(), 5, 2, 30, QStringLiteral("KO-7"));
    c().shared().commitRetaining();
    // the buyer's oldest unpaid waybill took the payment
    const QString pz = QStringLiteral("SELECT ISAPMAKSVEIDS FROM O_PAVOUT WHERE ISN = (SELECT ISPAVADZ FROM "
                                      "O_APMPAV L JOIN O_APMAKS A ON A.ISN = L.ISAPMAKS WHERE A.APMAKS_DOK = "
                                      "'KO-7')");
    ASSERT_EQ(db::scalar<int>(c(), pz), 2);

    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    KliksUzRindas(w, QStringLiteral("KO-7"), QStringLiteral("grdO_APMAKS"));
    EXPECT_EQ(w.text(QStringLiteral("ISAPMAKSVEIDS")), QStringLiteral("Kase"));
    const QString bija = rindas(c());
    w.press(QStringLiteral("Labot"));
    w.press(QStringLiteral("Saglabāt"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(r->stavoklis(), TApmaksas::Stavoklis::Skatit);
    EXPECT_EQ(rindas(c()), bija);
    EXPECT_EQ(w.text(QStringLiteral("ISAPMAKSVEIDS")), QStringLiteral("Kase"));

    w.press(QStringLiteral("Labot"));
    w.select(QStringLiteral("ISAPMAKSVEIDS"), QStringLiteral("Pārskaitījums"));
    w.press(QStringLiteral("Saglabāt"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISAPMAKSVEIDS FROM O_APMAKS WHERE APMAKS_DOK = 'KO-7'"), 1);
    EXPECT_EQ(db::scalar<int>(c(), pz), 1);
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = 'O_APMAKS'"),
        1);
}

// Picking the client keeps the payment kind picked before it, unless the client has a kind of its
// own; the payment and its waybill are saved with that kind.
TEST_F(KlerkaDiena, ClientPickerKeepsThePaymentKind) {
    {
        db::Query q(c(), QStringLiteral("UPDATE N_KLIENT SET ISAPMAKSVEIDS = 3 WHERE ISN = 6"));
        q.exec();
        c().shared().commitRetaining();
    }
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const struct {
        const char *klients, *kods, *nr, *veids;
        int isn, veidaIsn;
    } gadijumi[] = {{"Kafejnīca Rīts", "KR", "KO-1", "Kase", 5, 2},
                    {"SIA Skola Plus", "SP", "KO-2", "Ar Taru", 6, 3}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kods);
        w.press(QStringLiteral("BtNew"));
        w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("15.01.2026"));
        w.type(QStringLiteral("Apmaksas Nr."), QString::fromLatin1(g.nr));
        w.select(QStringLiteral("ISAPMAKSVEIDS"), QStringLiteral("Kase"));
        klerks.pick(QString::fromUtf8(g.klients));
        w.press(QStringLiteral("BtKlients"));
        EXPECT_EQ(w.text(QStringLiteral("shKlients")), QString::fromUtf8(g.klients));
        EXPECT_EQ(w.text(QStringLiteral("ISAPMAKSVEIDS")), QString::fromUtf8(g.veids));
        // the client's code typed again takes the same defaults
        w.type(QStringLiteral("Kods"), QString::fromLatin1(g.kods));
        EXPECT_EQ(w.text(QStringLiteral("ISAPMAKSVEIDS")), QString::fromUtf8(g.veids));
        w.type(QStringLiteral("Summa"), QStringLiteral("10.00"));
        w.press(QStringLiteral("Saglabāt"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(
            db::scalar<int>(c(), QStringLiteral("SELECT ISAPMAKSVEIDS FROM O_APMAKS WHERE APMAKS_DOK = '%1'")
                                     .arg(QLatin1String(g.nr))),
            g.veidaIsn);
        // the buyer's oldest unpaid waybill took the payment and its kind
        EXPECT_EQ(
            db::scalar<int>(c(), QStringLiteral("SELECT ISAPMAKSVEIDS FROM O_PAVOUT WHERE ISN = (SELECT "
                                                "ISPAVADZ FROM O_APMPAV L JOIN O_APMAKS A ON A.ISN = "
                                                "L.ISAPMAKS WHERE A.APMAKS_DOK = '%1')")
                                     .arg(QLatin1String(g.nr))),
            g.veidaIsn);
    }
}

// On an empty list the commands that need a payment are grey, those that make or bring payments
// work; the bank statement import is reached from the tab's right-click menu.
TEST_F(KlerkaDiena, EmptyPaymentListGreysTheCommandsThatNeedARow) {
    BezApmaksam();
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    EXPECT_EQ(
        testlib::commands(r),
        QStringList({"Jauns", "Labot (-)", "Dzēst (-)", "Saglabāt (-)", "Pārpalikuma izlietošana (-)",
                     "Citas ziņas (-)", "Atlasīt", "Meklēt (-)", "Nākošie (-)", "Iepriekšējie (-)", "Aizvērt",
                     "Klients (-)", "Aģents (-)", "Nodaļa/Noliktava (-)", "Summēt iezīmētos (-)"}));
    const QStringList izslegtas = testlib::disabledPopupCommands(r->grdO_APMAKS);
    for (const char* k : {"Kases ieņēmumu orderis (bez autonumura)", "Kases ieņēmumu orderis (ar autonumuru)",
                          "Čeks uz CHD F", "STORNO čeks uz CHD F", "STORNO uz CHD F - drošības nauda"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(k))) << k;
    const QStringList ieslegtas = testlib::enabledPopupCommands(r->grdO_APMAKS);
    for (const char* k :
         {"Apmaksu imports no banku datiem", "Apmaksu imports no HORIZON REST pieslēguma", "Kredītrēķins"})
        EXPECT_TRUE(ieslegtas.contains(QString::fromUtf8(k))) << k;
    EXPECT_TRUE(testlib::disabledPopupCommands(r->GridO_APMPAV)
                    .contains(QStringLiteral("Piesaistīt citai pavadzīmei")));

    // a payment being entered has its fields' pickers and further data
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("Jauns"));
    const QStringList ievadot = testlib::enabledCommands(r);
    for (const char* k : {"Saglabāt", "Citas ziņas", "Klients", "Aģents", "Nodaļa/Noliktava"})
        EXPECT_TRUE(ievadot.contains(QString::fromUtf8(k))) << k;

    testlib::choosePopup(r->grdO_APMAKS, QStringLiteral("Apmaksu imports no banku datiem"));
    bool atverts = false;
    for (QWidget* l : QApplication::topLevelWidgets())
        atverts = atverts || (dynamic_cast<TApmaksasNoBankuFailiem*>(l) && l->isVisible());
    EXPECT_TRUE(atverts);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMAKS"), 0);
}

// "Nākošie" works while the page is full and "Iepriekšējie" past the first page; each greys where
// it could only show the same page again.
TEST_F(KlerkaDiena, PagingCommandsFollowThePages) {
    c().executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE VARIABLE I INTEGER = 0; BEGIN WHILE (I < 1001) DO BEGIN "
                       "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, APMAKS_DAT, "
                       "APMAKS_DOK, APMAKS_SUM, "
                       "PARPALIKUM, SANEM_IZR, NELEGALIZ, QUIVO_EXPORT) VALUES (5, 2, 2, 1, '15.01.2026', "
                       "'B-' || :I, 0, 1, 2, "
                       "'F', 'F'); I = I + 1; END END"));
    c().shared().commitRetaining();
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    EXPECT_EQ(r->Dati.O_APMAKS.count(), 1000);
    QStringList k = testlib::commands(r);
    EXPECT_TRUE(k.contains(QStringLiteral("Nākošie")));
    EXPECT_TRUE(k.contains(QStringLiteral("Iepriekšējie (-)")));

    // the second page holds the rest: 1001 payments and the demo firm's 10
    w.press(QStringLiteral("Nākošie"));
    EXPECT_EQ(r->Dati.O_APMAKS.count(), 11);
    k = testlib::commands(r);
    EXPECT_TRUE(k.contains(QStringLiteral("Nākošie (-)")));
    EXPECT_TRUE(k.contains(QStringLiteral("Iepriekšējie")));

    w.press(QStringLiteral("Iepriekšējie"));
    EXPECT_EQ(r->Dati.O_APMAKS.count(), 1000);
    EXPECT_TRUE(testlib::commands(r).contains(QStringLiteral("Iepriekšējie (-)")));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMAKS"), 1011);
}

// A buyer without a payment kind of its own leaves "Apmaksas veids" empty: the save is refused at that
// field, nothing is written, and the buyer's waybills stay in the sales register, which lists only
// waybills of a kind it knows; with a kind chosen the same payment is saved and its waybills carry it.
TEST_F(KlerkaDiena, PaymentWithoutAKindIsRefusedAtItsField) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("15.01.2026"));
    w.type(QStringLiteral("Apmaksas Nr."), QStringLiteral("KO-9"));
    w.type(QStringLiteral("Kods"), QStringLiteral("SP"));
    ASSERT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Skola Plus"));
    ASSERT_EQ(w.text(QStringLiteral("ISAPMAKSVEIDS")), QString());
    w.press(QStringLiteral("Izrakstīšanu"));
    w.type(QStringLiteral("Summa"), QStringLiteral("50.00"));
    const QString bija = rindas(c());
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList(QStringLiteral("Nav izvēlēts apmaksas veids !!!")));
    EXPECT_EQ(r->stavoklis(), TApmaksas::Stavoklis::Jauns);
    EXPECT_EQ(r->focusWidget() ? r->focusWidget()->objectName() : QString(), QStringLiteral("ISAPMAKSVEIDS"));
    EXPECT_TRUE(rindas(c()) == bija) << "the refused payment wrote rows";

    klerks.clearShown();
    w.select(QStringLiteral("ISAPMAKSVEIDS"), QStringLiteral("Kase"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(r->stavoklis(), TApmaksas::Stavoklis::Skatit);
    const QString veidi =
        QStringLiteral("SELECT LIST(DISTINCT P.ISAPMAKSVEIDS) FROM O_APMPAV L JOIN O_APMAKS A ON "
                       "A.ISN = L.ISAPMAKS JOIN O_PAVOUT P ON P.ISN = L.ISPAVADZ WHERE "
                       "A.APMAKS_DOK = 'KO-9'");
    EXPECT_EQ(db::scalarValue(c(), veidi).toString(), QStringLiteral("2"));
    r->close();

    // the sales register still lists both of the buyer's paid waybills
    auto* izr = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(izr);
    db::DataSet& saraksts = izr->Dati->O_PAVADZ;
    saraksts.fetchAll();
    QStringList vj;
    for (int i = 0; i < saraksts.count(); ++i)
        if (saraksts.value(i, u"PZ_SERIJA").toString().trimmed() == QLatin1String("VJ"))
            vj << saraksts.value(i, u"NR_PAVADZ").toString().trimmed();
    vj.sort();
    EXPECT_EQ(vj, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}
