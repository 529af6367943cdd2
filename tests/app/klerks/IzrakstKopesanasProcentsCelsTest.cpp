#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace {

// Every row of the register's list as the clerk reads it, cell by cell.
QStringList sarakstaRindas(TIzrakstisana* r) {
    QStringList rindas;
    QAbstractItemModel* m = r->grdO_PAVOUT->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        QStringList s;
        for (int k = 0; k < m->columnCount(); ++k)
            s << m->index(i, k).data().toString();
        rindas << s.join(QLatin1Char('|'));
    }
    return rindas;
}

// A widget the clerk sees: shown, not hidden in an overflow, and whole inside the window.
bool redzams(QWidget* w, QWidget* logs) {
    if (!w || !w->isVisible() || w->visibleRegion().isEmpty()) return false;
    const QRect vieta(w->mapTo(logs, QPoint(0, 0)), w->size());
    return logs->rect().contains(vieta);
}

} // namespace

// The field that decides what "Kopēt" copies stands in sight at the register's default size, and at a
// narrow one; a copy the header check refuses leaves the list as it was.
TEST_F(KlerkaDiena, SalesCopyPercentageInSightAndRefusedCopyLeavesNoRow) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    auto* procents = r->findChild<QLineEdit*>(QStringLiteral("shKopProc"));
    ASSERT_TRUE(procents);
    QLabel* nosaukums = nullptr;
    for (QLabel* l : r->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Kopēšanas %=")) nosaukums = l;
    ASSERT_TRUE(nosaukums);
    const auto skats = [&](const char* kads) {
        EXPECT_TRUE(redzams(procents, r)) << kads;
        EXPECT_TRUE(redzams(nosaukums, r)) << kads;
        EXPECT_EQ(testlib::clippedTexts(r), QStringList()) << kads;
    };
    skats("default size");
    const QSize bija = r->size();
    r->resize(r->minimumSizeHint().width(), bija.height());
    testlib::showAndSettle(r);
    EXPECT_TRUE(redzams(procents, r)) << "narrowest";
    r->resize(bija);
    testlib::showAndSettle(r);

    // the clerk types the percentage where he sees it
    w.type(QStringLiteral("shKopProc"), QStringLiteral("50"));
    EXPECT_EQ(r->Iestatijumi.KopProcents, QStringLiteral("50"));

    const qint64 avots = r->Dati->TekosaPavadzime();
    ASSERT_GT(avots, 0);
    // a copy whose "-KOPIJA" number is taken, the clerk not saving it: nothing written
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("Kopēt"));
    const qint64 kopija = r->Dati->TekosaPavadzime();
    ASSERT_NE(kopija, avots);
    const QString numurs =
        db::scalar<QString>(c(), "SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :K", {{"K", avots}}).trimmed();
    const int rinda = w.findRow(numurs, QStringLiteral("grdO_PAVOUT"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_PAVOUT"));
    ASSERT_EQ(r->Dati->TekosaPavadzime(), avots);
    const auto atteikts = [&](const char* kas, const std::function<void()>& skripts,
                              const QStringList& zinas) {
        const QStringList rindas = sarakstaRindas(r);
        const int galvas = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT");
        const qsizetype bija = klerks.shown().size();
        klerks.answer(ui::Yes);
        skripts();
        w.press(QStringLiteral("Kopēt"));
        EXPECT_EQ(klerks.shown().mid(bija),
                  QStringList{QStringLiteral("Vai tiešām vēlaties kopēt šo pavadzīmi?")} + zinas)
            << kas;
        EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT"), galvas) << kas;
        EXPECT_EQ(sarakstaRindas(r), rindas) << kas;
        EXPECT_EQ(r->Dati->TekosaPavadzime(), avots) << kas;
        EXPECT_FALSE(r->Dati->O_PAVADZ.editing()) << kas;
        EXPECT_EQ(klerks.pendingAnswers(), 0u) << kas;
    };
    atteikts("number taken", [&] { klerks.pressInDialog(QStringLiteral("NEsaglabāt")); },
             {QStringLiteral("Neizdevās iegūt korektu numuru !!!")});
    w.type(QStringLiteral("shKopProc"), QStringLiteral("120"));
    atteikts("percentage over 100", [] {}, {QStringLiteral("Kopēšanas procentam jābūt no 0 līdz 100 !!!")});
    w.type(QStringLiteral("shKopProc"), QStringLiteral("50"));

    // the source's day locked
    const QDate diena = db::scalar<QDate>(c(), "SELECT DATUMS FROM O_PAVOUT WHERE ISN = :K", {{"K", avots}});
    {
        db::Query q(c(), "INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')");
        q.setParam(u"D", diena);
        q.exec();
    }
    c().shared().commitRetaining();
    atteikts("day locked", [] {}, {QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!")});
}
