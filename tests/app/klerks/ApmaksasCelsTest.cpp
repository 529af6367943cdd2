#include "KlerkaFixture.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/BankasImportsForm.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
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

QString summa(double v) {
    return QString::number(v, 'f', 2);
}

} // namespace

// Paying a sales waybill in Payments as a clerk does: a new payment, the buyer by code, the sum, saved;
// the payment carries its link and the waybill leaves the unpaid list.
TEST_F(KlerkaDiena, PayingASalesWaybillInPayments) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const double parads = db::scalar<double>(c(), "SELECT KOPSUMMA FROM O_PAVOUT WHERE ISKLIENT = 5");
    ASSERT_GT(parads, 0);

    w.press(QStringLiteral("BtNew"));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Jauns")));
    w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("15.01.2026"));
    w.type(QStringLiteral("Apmaksas Nr."), QStringLiteral("KO-1"));
    w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("Kafejnīca Rīts"));
    w.press(QStringLiteral("Izrakstīšanu"));
    w.type(QStringLiteral("Summa"), QString::number(parads, 'f', 2));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(r->stavoklis(), TApmaksas::Stavoklis::Skatit);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMPAV l JOIN O_APMAKS a ON a.ISN = l.ISAPMAKS "
                                   "WHERE a.APMAKS_DOK = 'KO-1'"),
              1);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Labot")));

    r->Lapas->setCurrentIndex(1);
    QApplication::processEvents();
    for (int i = 0; i < r->Dati.qParadi.count(); ++i)
        EXPECT_NE(r->Dati.qParadi.value(i, u"ISKLIENT").toInt(), 5) << "the paid waybill is still unpaid";
}

// The unpaid tab lists the unpaid sales waybills of the buyer being paid.
TEST_F(KlerkaDiena, UnpaidListShowsTheBuyersWaybills) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
    w.press(QStringLiteral("Izrakstīšanu"));
    r->Lapas->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(r->Dati.qParadi.count(), 1);
    EXPECT_EQ(r->Dati.qParadi.value(0, u"NR_PAVADZ").toString(), QStringLiteral("1"));
}

// A bank statement read from a file in Payments: its line finds the buyer by registration number,
// the clerk books it, and the buyer's waybill leaves the unpaid list.
TEST_F(KlerkaDiena, BankStatementImportedAndBooked) {
    const double parads = db::scalar<double>(c(), "SELECT KOPSUMMA FROM O_PAVOUT WHERE ISKLIENT = 6");
    ASSERT_GT(parads, 0);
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
                "</OrgId></Id></Dbtr></RltdPties><RmtInf><Ustrd>Rēķins ZV-2</Ustrd></RmtInf>"
                "</TxDtls></NtryDtls></Ntry></Stmt></BkToCstmrStmt></Document>\n")
                .arg(parads, 0, 'f', 2)
                .toUtf8());
    }
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    auto* imports = r->findChild<QAction*>(QStringLiteral("Apmaksuimportsnobankudatiem1"));
    ASSERT_TRUE(imports);
    ASSERT_TRUE(imports->isEnabled());
    imports->trigger();
    QWidget* logs = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TApmaksasNoBankuFailiem*>(w) && w->isVisible()) logs = w;
    ASSERT_TRUE(logs);
    testlib::showAndSettle(logs);
    testlib::Window b = klerks.on(logs);
    klerks.chooseFile(fails);
    b.press(QStringLiteral("ISO - XML"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(b.rows(), 1);
    b.press(QStringLiteral("Saglabāt apmaksas"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMAKS WHERE ISKLIENT = 6"), 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMPAV l JOIN O_PAVOUT p ON p.ISN = l.ISPAVADZ "
                                   "WHERE p.ISKLIENT = 6"),
              1);

    // the buyer's unpaid list is empty after it
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("Kods"), QStringLiteral("SP"));
    w.press(QStringLiteral("Izrakstīšanu"));
    r->Lapas->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(r->Dati.qParadi.count(), 0);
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
    } gadijumi[] = {{"KR", "Izrakstīšanu", "O_PAVOUT", 5}, {"PC", "Saņemšanu", "O_PAVADZ", 2}};
    w.press(QStringLiteral("BtNew"));
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kods);
        const double kopsumma = db::scalar<double>(
            c(), QStringLiteral("SELECT KOPSUMMA FROM %1 WHERE ISKLIENT = %2").arg(g.tabula).arg(g.klients));
        ASSERT_GT(kopsumma, 1);
        w.type(QStringLiteral("Kods"), QString::fromLatin1(g.kods));
        w.press(QString::fromUtf8(g.puse));
        raditLapu(r, 1);
        ASSERT_EQ(w.rows(QStringLiteral("grdParaduList")), 1);
        EXPECT_EQ(w.cell(0, QStringLiteral("P/Z summa"), QStringLiteral("grdParaduList")), summa(kopsumma));
        EXPECT_EQ(w.cell(0, QStringLiteral("Parāda summa"), QStringLiteral("grdParaduList")),
                  summa(kopsumma));
        EXPECT_EQ(w.text(QStringLiteral("lbPavSumma")).trimmed(), summa(kopsumma));
        raditLapu(r, 0);
    }

    // 30.00 paid on the buyer's waybill leaves the rest as its debt
    w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("15.01.2026"));
    w.type(QStringLiteral("Apmaksas Nr."), QStringLiteral("KO-3"));
    w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
    w.press(QStringLiteral("Izrakstīšanu"));
    w.type(QStringLiteral("Summa"), QStringLiteral("30.00"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(db::scalar<double>(c(), "SELECT APMAKS_SUM FROM O_PAVOUT WHERE ISKLIENT = 5"), 30.0);
    const double kopsumma = db::scalar<double>(c(), "SELECT KOPSUMMA FROM O_PAVOUT WHERE ISKLIENT = 5");
    raditLapu(r, 1);
    ASSERT_EQ(w.rows(QStringLiteral("grdParaduList")), 1);
    EXPECT_EQ(w.cell(0, QStringLiteral("Apm.summa"), QStringLiteral("grdParaduList")),
              QStringLiteral("30.00"));
    EXPECT_EQ(w.cell(0, QStringLiteral("Parāda summa"), QStringLiteral("grdParaduList")),
              summa(core::roundMoney(kopsumma) - 30));
    EXPECT_EQ(w.text(QStringLiteral("lbApmaksats")).trimmed(), QStringLiteral("30.00"));
}
