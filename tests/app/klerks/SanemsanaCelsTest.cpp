#include "KlerkaFixture.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include <QLineEdit>
#include <QTabWidget>

// The receiving register as a clerk works it: a new waybill, supplier, department and agent by their
// pickers (none blanking the one before), two lines by article and by the goods picker, saved, and
// the register shows it with its totals.
TEST_F(KlerkaDiena, ReceivingWaybillFromNewToTotals) {
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("PC-2001"));
    klerks.pick(QStringLiteral("SIA Piena Ceļš"));
    w.press(QStringLiteral("Piegādātājs"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    w.press(QStringLiteral("Nodaļa/Nolikt."));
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
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000012"), false)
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
