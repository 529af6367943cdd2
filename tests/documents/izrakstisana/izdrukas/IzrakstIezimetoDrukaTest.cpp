/*
 * Checks the two reports that take a list of marked waybills, PrZornet_Lapinas and
 * PrIzrSalidzinajums. One test goes through the menu of an open form with two waybills and follows
 * the marked keys into the reports. The other calls the print functions directly with made-up
 * keys, which reaches the limit of 1500 without creating that many waybills. Both read the runs
 * back from the shared log of the substitute forms.
 */
#include "documents/izrakstisana/izdrukas/IzrakstIezimetoDruka.h"
#include "common/data/Accessors.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "tests/documents/izrakstisana/IzrDrukasAizstajeji.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <QAction>
#include <QMenu>
#include <map>
#include <memory>

namespace {

// The forms run, in order.
std::vector<QString> iedtPrasitie() {
    std::vector<QString> v;
    for (const IzrAizstajejaDruka& d : IzrAizstajejuDrukas())
        v.push_back(d.forma);
    return v;
}

// Builds the expected key list with both ends included: 1 and 3 give "1,2,3". A start above the
// end gives an empty string.
QString iedtSaraksts(qint64 no, qint64 lidz) {
    QStringList k;
    for (qint64 i = no; i <= lidz; ++i)
        k << QString::number(i);
    return k.join(u',');
}

class IzrakstIezimetoDrukaTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        // Together with pav from the base fixture this makes two waybills in the list, the least
        // that can show the order of the keys.
        otra = pavadzime("L2");
        rinda(otra, gab, 1, 2);
        commit();
        ui::setMessages(&zinas);
        IzrRegistretAizstajejus({QStringLiteral("PrZornet_Lapinas"), QStringLiteral("PrIzrSalidzinajums")});
    }
    void TearDown() override {
        // Unhooked before the fixture goes, as zinas is one of its members.
        ui::setMessages(nullptr);
        IzrakstOperacijuVide::TearDown();
    }
    // A run value of the last run of the form.
    QString ipasiba(const QString& forma, const char* nos) {
        // Walks backwards to get the latest run of the form. An unset value turns into an empty
        // string, which Qt treats as equal to QString().
        for (auto d = IzrAizstajejuDrukas().rbegin(); d != IzrAizstajejuDrukas().rend(); ++d)
            if (d->forma == forma) return d->vertibas.value(QString::fromLatin1(nos)).toString();
        ADD_FAILURE() << "no run of " << forma.toStdString();
        return {};
    }

    ui::ScriptedMessages zinas;
    int otra = 0;
};

TEST_F(IzrakstIezimetoDrukaTests, RegisterEntriesHandTheMarkedWaybillsToTheirReports) {
    // A local object, so the form is already gone when TearDown unhooks the messages and clears up
    // the database.
    TIzrakstisana r(nullptr, d);
    r.show();
    r.MakeO_PAVADZSQL(pav, true);
    ASSERT_EQ(r.Dati->O_PAVADZ.count(), 2);
    auto* lapinas = r.findChild<QAction*>(IzvelnesVards(QStringLiteral("Lapiņu saraksts par iezīmētajām")));
    auto* salid =
        r.findChild<QAction*>(IzvelnesVards(QStringLiteral("Izrakstītā salīdzinājums (no Dravimo)")));
    ASSERT_NE(lapinas, nullptr);
    ASSERT_NE(salid, nullptr);
    // The parent's name shows where the entry sits: the sheets in a sub-menu, the comparison
    // directly under "Atskaites".
    EXPECT_EQ(lapinas->parent()->objectName(), IzvelnesVards(QStringLiteral("Iekraušanas lapas")));
    EXPECT_EQ(salid->parent()->objectName(), QStringLiteral("Atskaites"));

    // nothing marked: the comparison only says so; the sheets get an empty list and print nothing
    salid->trigger();
    EXPECT_EQ(zinas.shown, QStringList{"Nav atzīmētas pavadzīmes izdrukai !!!"});
    EXPECT_TRUE(iedtPrasitie().empty());
    lapinas->trigger();
    EXPECT_EQ(iedtPrasitie(), std::vector<QString>{QStringLiteral("PrZornet_Lapinas")});
    EXPECT_EQ(ipasiba(QStringLiteral("PrZornet_Lapinas"), "PavadzISNSaraksts"), QString());

    // both marked: the keys in the list's order
    r.IezimetVisas(r.grdO_PAVOUT);
    // The expected keys are read from the list itself, so the test does not depend on how the
    // waybills are sorted.
    QStringList kartiba;
    for (int i = 0; i < r.Dati->O_PAVADZ.count(); ++i)
        kartiba << r.Dati->O_PAVADZ.value(i, u"ISN").toString();
    ASSERT_EQ(kartiba.size(), 2);
    lapinas->trigger();
    EXPECT_EQ(ipasiba(QStringLiteral("PrZornet_Lapinas"), "PavadzISNSaraksts"), kartiba.join(u','));
    salid->trigger();
    // The comparison gets its keys in brackets with a blank at the end, so keys 5 and 6 would
    // arrive as "(5,6) ", while the sheets get "5,6".
    EXPECT_EQ(ipasiba(QStringLiteral("PrIzrSalidzinajums"), "PavadzSaraksts"),
              "(" + kartiba.join(u',') + ") ");
    // The sheets ran twice, once with the empty list, and the comparison once, since its first
    // call stopped at the message.
    EXPECT_EQ(iedtPrasitie(),
              (std::vector<QString>{QStringLiteral("PrZornet_Lapinas"), QStringLiteral("PrZornet_Lapinas"),
                                    QStringLiteral("PrIzrSalidzinajums")}));
    EXPECT_EQ(zinas.shown.size(), 1);
}

TEST_F(IzrakstIezimetoDrukaTests, SheetsTakeTheFirst1500KeysAfterANoticeAndTheComparisonAll) {
    std::vector<qint64> k;
    // The keys need not exist as waybills, because the substitute forms only record what they are
    // given. Exactly 1500 is still within the limit and must bring no notice.
    for (qint64 i = 1; i <= 1500; ++i)
        k.push_back(i);
    QWidget owner;
    EXPECT_TRUE(IzrDrukatLapinas(k, c(), &owner));
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_EQ(ipasiba(QStringLiteral("PrZornet_Lapinas"), "PavadzISNSaraksts"), iedtSaraksts(1, 1500));

    // One key over the limit: the notice appears, the print still goes ahead, and key 1501 is cut
    // from the end.
    k.push_back(1501);
    IzrDrukatLapinas(k, c(), &owner);
    EXPECT_EQ(zinas.shown, QStringList{"Maksimālais iezīmēto pavadzīmju skaits ir 1500 !!!\nPārējās netiks "
                                       "iekļautas atskaitē"});
    EXPECT_EQ(ipasiba(QStringLiteral("PrZornet_Lapinas"), "PavadzISNSaraksts"), iedtSaraksts(1, 1500));

    // The same 1501 keys pass whole and without a notice, so the message count stays at 1.
    IzrDrukatSalidzinajumu(k, c(), &owner);
    EXPECT_EQ(ipasiba(QStringLiteral("PrIzrSalidzinajums"), "PavadzSaraksts"),
              "(" + iedtSaraksts(1, 1501) + ") ");
    EXPECT_EQ(zinas.shown.size(), 1);

    // no form is made: nothing done
    for (const char* v : {"PrZornet_Lapinas", "PrIzrSalidzinajums"})
        ProgrammasDrukasFormas().registret(QString::fromLatin1(v),
                                           [](db::Connection&) { return std::unique_ptr<TDrukasForma>(); });
    // The factories registered above under the same two names now return a null form. Clearing the
    // log first makes the final check cover just these two calls, which must return false and run
    // nothing.
    IzrAizstajejuDrukas().clear();
    EXPECT_FALSE(IzrDrukatSalidzinajumu(k, c(), &owner));
    EXPECT_FALSE(IzrDrukatLapinas(k, c(), &owner));
    EXPECT_TRUE(iedtPrasitie().empty());
}

} // namespace
