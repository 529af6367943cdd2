#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

// A supplier order of the demonstration firm sent to VISION from the order list's pop-up menu, then the
// whole client list; the items are grey while a new order is being entered.
TEST_F(KlerkaDiena, OrdersToVision) {
    const QString sakne = tmp.file(QStringLiteral("vision"));
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\RubexAutoProcess"), true));
        k.writeString(QStringLiteral("VisionPath"), sakne);
    }
    const int h = int(db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('VIS-1', :D, :D, 2, 2, 2, 1, 1, 'F', 0) RETURNING ISN",
        {{"D", QDate::currentDate()}}));
    db::insertReturning(
        c(),
        "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
        "ATLAIDE, NODOKLIS) VALUES (:H, 2, 3, 3, 0, 1.5, 0, 21) RETURNING ISN",
        {{"H", h}});
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("VIS-1"), QStringLiteral("grdO_PASPAV")),
               QStringLiteral("grdO_PASPAV"));
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    QAction* eksports = r->Komanda(QStringLiteral("EksportsVision"));
    QAction* klienti = r->Komanda(QStringLiteral("KlientiVision"));
    ASSERT_TRUE(eksports && eksports->isEnabled());
    ASSERT_TRUE(klienti && klienti->isEnabled());

    const int pirms = klerks.shown().size();
    eksports->trigger();
    QApplication::processEvents();
    // the demonstration goods carry no group second name: told, and sent all the same
    for (const QString& z : klerks.shown().mid(pirms))
        EXPECT_TRUE(z.startsWith(QStringLiteral("Prece ir bez preču grupas 2. nosaukuma")) ||
                    z.startsWith(QStringLiteral("Klients vai viņa struktūrvienība ir bez koda")))
            << z.toStdString();
    const QDir in(QDir(sakne).filePath(QStringLiteral("DATA/IN")));
    EXPECT_TRUE(QFileInfo::exists(in.filePath(QStringLiteral("SK%1").arg(h, 6, 10, QLatin1Char('0')))));
    EXPECT_TRUE(QFileInfo::exists(in.filePath(QStringLiteral("PO%1").arg(h, 6, 10, QLatin1Char('0')))));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT FTP_STATUSS FROM O_PASPAV WHERE ISN = :H", {{"H", h}}), 1);
    EXPECT_GE(w.findRow(QStringLiteral("VIS-1"), QStringLiteral("grdO_PASPAV")), 0);

    klienti->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(in.filePath(QStringLiteral("SP000001"))));

    w.press(QStringLiteral("BtNew"));
    // the kit lists a window's visible commands, not its pop-up menu: the items are asked directly
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    EXPECT_FALSE(eksports->isEnabled());
    EXPECT_FALSE(klienti->isEnabled());
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
