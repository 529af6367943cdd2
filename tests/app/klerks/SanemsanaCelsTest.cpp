#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The receiving register as a clerk works it: a new waybill, supplier, department and agent by their
// pickers (none blanking the one before), two lines by article and by the goods picker, saved, and
// the register shows it with its totals.
TEST_F(KlerkaDiena, ReceivingWaybillFromNewToTotals) {
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    klerkasoli::SanemsanasGalva(klerks, w, QStringLiteral("PC-2001"));
    EXPECT_EQ(w.text(QStringLiteral("shPiegadatajs")), QStringLiteral("SIA Piena Ceļš"));
    // the save needs an agent: its field is marked so before the save says it
    auto* agents = r->findChild<QLineEdit*>(QStringLiteral("shAgents"));
    ASSERT_TRUE(agents);
    EXPECT_TRUE(agents->styleSheet().contains(QStringLiteral("background-color")))
        << agents->styleSheet().toStdString();
    klerks.pick(QStringLiteral("Anna Kalniņa"));
    w.press(QStringLiteral("Aģents"));
    EXPECT_EQ(w.text(QStringLiteral("shPiegadatajs")), QStringLiteral("SIA Piena Ceļš"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Centrālā noliktava"));
    EXPECT_EQ(w.text(QStringLiteral("shAgents")), QStringLiteral("Anna Kalniņa"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    const int isn = db::scalar<int>(c(),
                                    "SELECT ISN FROM O_PAVADZ WHERE NR_PAVADZ='PC-2001' AND ISKLIENT=2 "
                                    "AND ISNODALA=2 AND ISAGENTS=2",
                                    {}, 0);
    ASSERT_GT(isn, 0);

    // the lines: one by its article, one through the goods picker by a part of its name
    EXPECT_EQ(r->Lapas->currentIndex(), 1); // on to the lines
    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000017"), false)
        .enter(QStringLiteral("EdArtikuls"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Piens 2,5% 1 l"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("10"));
    w.type(QStringLiteral("CENA"), QStringLiteral("0.80"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // the next line is started by the save
    w.type(QStringLiteral("shPrece"), QStringLiteral("maize"), false);
    klerks.pick(QStringLiteral("Baltmaize 500 g"));
    w.enter(QStringLiteral("shPrece"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Baltmaize 500 g"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("20"));
    w.type(QStringLiteral("CENA"), QStringLiteral("0.70"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(klerks.dialogsRun().last(), QStringLiteral("ZovadeIzvele"));
    EXPECT_EQ(db::scalar<QString>(
                  c(), QStringLiteral(
                           "SELECT LIST(ISPRECE || ':' || CAST(DAUDZUMS AS INTEGER), ' ') FROM "
                           "(SELECT ISPRECE, DAUDZUMS FROM O_PRECE WHERE ISPAVADZ = %1 ORDER BY ISPRECE)")
                           .arg(isn)),
              QStringLiteral("2:10 7:20"));

    // the register lists it with its totals: 10 × 0.80 + 20 × 0.70 = 22.00 without VAT
    r->Lapas->setCurrentIndex(0);
    QApplication::processEvents();
    const int rinda = w.findRow(QStringLiteral("PC-2001"), QStringLiteral("grdO_PAVADZ"));
    ASSERT_GE(rinda, 0);
    EXPECT_EQ(w.cell(rinda, QStringLiteral("Klienta nosaukums"), QStringLiteral("grdO_PAVADZ")),
              QStringLiteral("SIA Piena Ceļš"));
    EXPECT_EQ(w.cell(rinda, QStringLiteral("BEZPVNSUMMA"), QStringLiteral("grdO_PAVADZ")).trimmed(),
              QStringLiteral("22.00"));
    EXPECT_EQ(w.cell(rinda, QStringLiteral("KOPSUMMA"), QStringLiteral("grdO_PAVADZ")).trimmed(),
              QStringLiteral("24.64"));

    // its print preview has the lines' prices and the totals
    w.clickRow(rinda, QStringLiteral("grdO_PAVADZ"));
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(p->document());
    });
    w.press(QStringLiteral("btPrint"));
    ASSERT_FALSE(lapas.isEmpty()) << klerks.dialogsRun().join(", ").toStdString();
    for (const char* t : {"Piens 2,5% 1 l", "Baltmaize 500 g", "0.80", "0.70", "22.00", "24.64"})
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(t))) << t << "\n" << lapas.toStdString();
}

// A new user opens receiving on the demonstration firm: its default filter spans every date, so the
// waybills show, the three of January although none has a payment term.
TEST_F(KlerkaDiena, ReceivingDefaultFilterListsTheDemoWaybills) {
    ASSERT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVADZ WHERE APM_LIDZ IS NULL"), 3);
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    QStringList nr;
    for (int i = 0; i < w.rows(QStringLiteral("grdO_PAVADZ")); ++i)
        nr << w.cell(i, QStringLiteral("Pavadzīmes Nr."), QStringLiteral("grdO_PAVADZ")).trimmed();
    nr.sort();
    EXPECT_EQ(nr, QStringList({"0950", "1001", "512", "554", "ML-70", "ML-77"}));
    const int janvaris = w.findRow(QStringLiteral("1001"), QStringLiteral("grdO_PAVADZ"));
    ASSERT_GE(janvaris, 0);
    EXPECT_EQ(w.cell(janvaris, QStringLiteral("Apmaksāt līdz"), QStringLiteral("grdO_PAVADZ")), QString());
    const int decembris = w.findRow(QStringLiteral("0950"), QStringLiteral("grdO_PAVADZ"));
    ASSERT_GE(decembris, 0);
    EXPECT_EQ(w.cell(decembris, QStringLiteral("Apmaksāt līdz"), QStringLiteral("grdO_PAVADZ")),
              QStringLiteral("15.12.2025"));
}

// The milk line of "1001" bought in a currency at rate 3, with 1.50 of extra costs, 12 to a box and
// 199.5 counted at the check: the lines grid shows each derived figure by its column's mask, not as the
// quotient holds it.
TEST_F(KlerkaDiena, ReceivingLinesShowDerivedFiguresByTheirMasks) {
    db::Query(
        c(),
        "UPDATE O_PRECE SET VALUTA = 'USD', VAL_KURSS = 3, CITASIZM_TAJA_SK = 1.5, DAUDZUMS_PARB = 199.5 "
        "WHERE ISPRECE = 2")
        .exec();
    db::Query(c(), "UPDATE N_KLPREC SET SKKASTE = 12, NETTO = 1.03 WHERE ISN = 2").exec();
    c().shared().commitRetaining();
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int pz = w.findRow(QStringLiteral("1001"), QStringLiteral("grdO_PAVADZ"));
    ASSERT_GE(pz, 0);
    w.clickRow(pz, QStringLiteral("grdO_PAVADZ"));
    QTabBar* bar = r->Lapas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
    const int rinda = w.findRow(QStringLiteral("Piens 2,5% 1 l"), QStringLiteral("grdO_PRECE"));
    ASSERT_GE(rinda, 0);
    const struct {
        const char* kolonna;
        const char* teksts;
    } sunas[] = {
        {"Daudzums", "200.000"},      {"Iep.cena", "0.820000"},       {"Daudz/SkKastē", "16.667"},
        {"Pārb.daudzums", "199.500"}, {"Iep.cena VAL ", "0.27"},      {"Iep.summa VAL", "54.67"},
        {"Cena bez piesk.", "0.81"},  {"Summa bez piesk.", "162.50"}, {"Neto", "1.030"},
        {"Valūtas kurss", "3.00000"},
    };
    for (const auto& s : sunas)
        EXPECT_EQ(w.cell(rinda, QString::fromUtf8(s.kolonna), QStringLiteral("grdO_PRECE")).trimmed(),
                  QString::fromUtf8(s.teksts))
            << s.kolonna;
}

namespace {

// The demonstration waybill "1001" made current in the register's list.
int sanAtvertPavadzimi(testlib::Window& w) {
    const int rinda = w.findRow(QStringLiteral("1001"), QStringLiteral("grdO_PAVADZ"));
    if (rinda >= 0) w.clickRow(rinda, QStringLiteral("grdO_PAVADZ"));
    return rinda;
}

void sanLapa(To_pavadz* r, int lapa) {
    QTabBar* bar = r->Lapas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(lapa).center());
    QApplication::processEvents();
}

} // namespace

// The central warehouse sells at price 5. A new line's markup reaches the goods card's price 5 and its
// log note as typed; a line of goods the waybill has already asks first, and No leaves the whole line on
// screen as typed, markup too, with nothing written.
TEST_F(KlerkaDiena, ReceivingLineMarkupReachesTheGoodsCard) {
    db::Query(c(), QStringLiteral("UPDATE N_DEPART SET CENKODS = 5 WHERE ISN = 2")).exec();
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int h = db::scalar<int>(c(), QStringLiteral("SELECT ISN FROM O_PAVADZ WHERE NR_PAVADZ = '1001'"));
    ASSERT_GE(sanAtvertPavadzimi(w), 0);
    sanLapa(r, 1);
    auto piecen5 = [&](int prece) {
        return db::scalar<double>(
            c(), QStringLiteral("SELECT COALESCE(PIECEN5, 0) FROM N_KLPREC WHERE ISN = :P"), {{"P", prece}});
    };
    auto piezime = [&](int prece) {
        return db::scalar<QString>(
            c(),
            QStringLiteral("SELECT FIRST 1 PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS = 'L' "
                           "AND BAZE = 'N_KLPREC' AND ISPRECE = :P AND PIEZIMES "
                           "STARTING WITH 'PARDCENA5' ORDER BY ISN DESC"),
            {{"P", prece}});
    };

    // Baltmaize is not on the waybill yet
    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000062"), false)
        .enter(QStringLiteral("EdArtikuls"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("10"));
    w.type(QStringLiteral("CENA"), QStringLiteral("0.70"));
    w.type(QStringLiteral("shPiecenoj"), QStringLiteral("20"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    const double pard = db::scalar<double>(
        c(), QStringLiteral("SELECT PARD_CENA FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = 7"), {{"H", h}});
    EXPECT_NEAR(pard, 0.70 * 1.12 * 1.20, 0.005);
    EXPECT_DOUBLE_EQ(piecen5(7), 20);
    EXPECT_NEAR(db::scalar<double>(c(), QStringLiteral("SELECT PARDCENA5 FROM N_KLPREC WHERE ISN = 7")), pard,
                1e-9);
    EXPECT_EQ(piezime(7), QStringLiteral("PARDCENA5->%1 PIECEN5->20.00").arg(pard, 0, 'f', 2));

    // Piens is on it: No keeps what was typed, Yes saves it with its markup
    const int pirms =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H"), {{"H", h}});
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000017"), false)
        .enter(QStringLiteral("EdArtikuls"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("5"));
    w.type(QStringLiteral("CENA"), QStringLiteral("0.80"));
    w.type(QStringLiteral("shPiecenoj"), QStringLiteral("25"));
    klerks.answer(ui::No);
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Tāda prece jau ir ievadīta. Vai apstiprināt šo ?")});
    EXPECT_EQ(w.text(QStringLiteral("shPiecenoj")), QStringLiteral("25"));
    EXPECT_EQ(w.text(QStringLiteral("EdArtikuls")), QStringLiteral("4750000000017"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Piens 2,5% 1 l"));
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H"), {{"H", h}}),
        pirms);
    EXPECT_DOUBLE_EQ(piecen5(2), 0);
    klerks.clearShown();
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Tāda prece jau ir ievadīta. Vai apstiprināt šo ?")});
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H"), {{"H", h}}),
        pirms + 1);
    EXPECT_DOUBLE_EQ(piecen5(2), 25);
    const double pard2 =
        db::scalar<double>(c(), QStringLiteral("SELECT PARDCENA5 FROM N_KLPREC WHERE ISN = 2"));
    EXPECT_EQ(piezime(2), QStringLiteral("PARDCENA5->%1 PIECEN5->25.00").arg(pard2, 0, 'f', 2));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The whole demonstration waybill "1001" moved to a shop: the lines short of stock are named one by one
// and the clerk is told which transfer waybill was made.
TEST_F(KlerkaDiena, ReceivingWaybillTransferredWholeSaysWhatWasMade) {
    // the warehouse sells much of its milk, kefir and butter first, leaving less than the waybill brought
    {
        db::SaveScope save(c());
        const qint64 h = db::insertReturning(
            c(), QStringLiteral(
                     "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, DATUMS, NR_PAVADZ, PZ_SERIJA, "
                     "NELEGALIZ, ISMASINA, ISAPMAKSVEIDS) VALUES (5, 2, 2, '30.01.2026', '90', 'ZV', "
                     "'F', 2, 1) RETURNING ISN"));
        for (const auto& [prece, daudzums] : {std::pair{2, 100}, {3, 40}, {5, 30}})
            db::Query(c(),
                      QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, "
                                     "IEP_CENA, PIECENOJ) VALUES (%1, %2, %3, 1, 12, 0.5, 0)")
                          .arg(h)
                          .arg(prece)
                          .arg(daudzums))
                .exec();
        save.commit();
    }
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z->dati), z->dati.TRAN_APREKINS());
    c().shared().commitRetaining();
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = sanAtvertPavadzimi(w);
    ASSERT_GE(rinda, 0);
    w.markRow(rinda, QStringLiteral("grdO_PAVADZ"));
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Pārvietot iezīmētās pavadzīmes")});
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([](testlib::Window& d) {
        d.select(QStringLiteral("cmbNodalas"), QStringLiteral("Veikals Centrs"));
        d.type(QStringLiteral("edPzNumurs"), QStringLiteral("117"));
        d.press(QStringLiteral("btParvietot"));
    });
    a->trigger();
    // the warehouse has sold some of the milk, kefir and butter (a sale not yet approved counts too):
    // only the curd is moved
    auto iztrukst = [](const char* prece) {
        return QString::fromUtf8(prece) +
               QStringLiteral("\n netiks pārvietots no pavadzīmes 05.01.2026 SIA "
                              "Piena Ceļš 1001\n\nAtlikumā nav tik daudz preču !!!");
    };
    EXPECT_EQ(klerks.shown(), (QStringList{iztrukst("Prece 4750000000017 Piens 2,5% 1 l"),
                                           iztrukst("Prece 4750000000024 Kefīrs 1 l"),
                                           iztrukst("Prece 4750000000048 Sviests 82% 200 g"),
                                           QStringLiteral("Izveidota pārvietošanas pavadzīme Nr.117 !!!")}));
    const int parv =
        db::scalar<int>(c(), QStringLiteral("SELECT ISPARVPAV FROM O_PAVADZ WHERE NR_PAVADZ = '1001'"));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PARPAV WHERE ISN = :P"),
                                  {{"P", parv}}),
              QStringLiteral("117"));
    EXPECT_EQ(db::scalar<QString>(c(),
                                  QStringLiteral("SELECT LIST(ISPRECE || ':' || CAST(DAUDZUMS AS INTEGER)) "
                                                 "FROM O_PARPRC WHERE ISPARVPAV = :P"),
                                  {{"P", parv}}),
              QStringLiteral("4:80"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Ctrl+A in the waybill's lines marks every line, as in every other list; the waybill stays unpaid.
TEST_F(KlerkaDiena, ReceivingCtrlAInTheLinesMarksThemAllAndPaysNothing) {
    BezApmaksam();
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    ASSERT_GE(sanAtvertPavadzimi(w), 0);
    sanLapa(r, 1);
    const int rindas = w.rows(QStringLiteral("grdO_PRECE"));
    ASSERT_GE(rindas, 2);
    w.clickRow(0, QStringLiteral("grdO_PRECE"));
    QTest::keyClick(r->grdO_PRECE, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(int(r->grdO_PRECE->markedRows().size()), rindas);
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_APMPAV")), 0);
}

// The supplier's payment term proposes "Apmaksāt līdz" from the waybill's date; a date the clerk typed
// before picking the supplier stays.
TEST_F(KlerkaDiena, ReceivingSupplierPickKeepsATypedPaymentDate) {
    db::Query(c(), "UPDATE N_KLIENT SET KONSIGN = 30 WHERE GNOS = 'SIA Piena Ceļš'").exec();
    c().shared().commitRetaining();
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("DAT_PAVADZ"), QStringLiteral("01.12.2026"));
    klerks.pick(QStringLiteral("SIA Piena Ceļš"));
    w.press(QStringLiteral("Piegādātājs"));
    EXPECT_EQ(w.text(QStringLiteral("APM_LIDZ")), QStringLiteral("31.12.2026"));
    w.type(QStringLiteral("APM_LIDZ"), QStringLiteral("15.02.2027"));
    klerks.pick(QStringLiteral("SIA Piena Ceļš"));
    w.press(QStringLiteral("Piegādātājs"));
    EXPECT_EQ(w.text(QStringLiteral("APM_LIDZ")), QStringLiteral("15.02.2027"));
    EXPECT_EQ(klerks.shown(), QStringList());
}
