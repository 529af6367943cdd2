/*
 * Checks how the keys of marked waybills reach two report windows, first through the register's
 * menu entries and then by direct calls with long lists. A recording opener takes the place of the
 * real windows: it notes each request and returns a plain form, on which the tested code leaves
 * the keys as a property for the test to read. Messages go to a scripted recorder, so the notices
 * can be counted.
 */
#include "documents/izrakstisana/IzrakstIezimetoDruka.h"
#include "common/data/Accessors.h"
#include "documents/izrakstisana/IzrakstisanaForm.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <QAction>
#include <QMenu>
#include <map>
#include <memory>

namespace {

// One recording stand-in per report window, kept like the real forms, with the windows asked for.
std::map<Window, std::unique_ptr<ui::Form>> iedtLogi;
// Keeps repeats and order, while the map holds one form per window however often it is asked for.
std::vector<Window> iedtPrasitie;

// The map owns the form and the caller gets a bare pointer. A second request returns the same
// form, so a property set again replaces the earlier value.
QWidget* iedtAtvert(Window w, QWidget*) {
    iedtPrasitie.push_back(w);
    std::unique_ptr<ui::Form>& f = iedtLogi[w];
    if (!f) f = std::make_unique<ui::Form>(nullptr, "Atskaite");
    return f.get();
}

// Both ends are included: 1 and 3 give "1,2,3". A start above the end gives an empty text.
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
        // A second waybill, so that a list of marked keys has an order to check.
        otra = pavadzime("L2");
        rinda(otra, gab, 1, 2);
        commit();
        ui::setMessages(&zinas);
        iedtLogi.clear();
        iedtPrasitie.clear();
        SetWindowOpener(&iedtAtvert);
    }
    // The forms are widgets kept in a global, so they are destroyed here and not at program exit,
    // when the application object is gone. The message recorder is a member of the fixture and
    // must be unhooked before it dies.
    void TearDown() override {
        iedtLogi.clear();
        SetWindowOpener(nullptr);
        ui::setMessages(nullptr);
        IzrakstOperacijuVide::TearDown();
    }
    // Throws when the window was never asked for; a property that was never set reads as empty
    // text.
    QString ipasiba(Window w, const char* nos) { return iedtLogi.at(w)->property(nos).toString(); }

    ui::ScriptedMessages zinas;
    int otra = 0;
};

TEST_F(IzrakstIezimetoDrukaTests, RegisterEntriesHandTheMarkedWaybillsToTheirReports) {
    TIzrakstisana r(nullptr);
    r.show();
    r.MakeO_PAVADZSQL(pav, true);
    ASSERT_EQ(r.Dati->O_PAVADZ.count(), 2);
    auto* lapinas = r.findChild<QAction*>(IzvelnesVards(QStringLiteral("Lapiņu saraksts par iezīmētajām")));
    auto* salid =
        r.findChild<QAction*>(IzvelnesVards(QStringLiteral("Izrakstītā salīdzinājums (no Dravimo)")));
    ASSERT_NE(lapinas, nullptr);
    ASSERT_NE(salid, nullptr);
    EXPECT_EQ(lapinas->parent()->objectName(), IzvelnesVards(QStringLiteral("Iekraušanas lapas")));
    EXPECT_EQ(salid->parent()->objectName(), QStringLiteral("Atskaites"));

    // nothing marked: the comparison only says so; the sheets get an empty list and print nothing
    salid->trigger();
    EXPECT_EQ(zinas.shown, QStringList{"Nav atzīmētas pavadzīmes izdrukai !!!"});
    EXPECT_TRUE(iedtPrasitie.empty());
    lapinas->trigger();
    EXPECT_EQ(iedtPrasitie, std::vector<Window>{Window("PrZornet_Lapinas")});
    EXPECT_EQ(ipasiba(Window("PrZornet_Lapinas"), "PavadzISNSaraksts"), QString());

    // both marked: the keys in the list's order
    r.IezimetVisas(r.grdO_PAVOUT);
    // The expected order is read from the list itself, as both waybills have the same date.
    QStringList kartiba;
    for (int i = 0; i < r.Dati->O_PAVADZ.count(); ++i)
        kartiba << r.Dati->O_PAVADZ.value(i, u"ISN").toString();
    ASSERT_EQ(kartiba.size(), 2);
    lapinas->trigger();
    EXPECT_EQ(ipasiba(Window("PrZornet_Lapinas"), "PavadzISNSaraksts"), kartiba.join(u','));
    salid->trigger();
    // The comparison takes its keys in brackets with a blank after them, "(5,6) " for keys 5 and
    // 6, where the sheets take the bare "5,6".
    EXPECT_EQ(ipasiba(Window("PrIzrSalidzinajums"), "PavadzSaraksts"), "(" + kartiba.join(u',') + ") ");
    EXPECT_EQ(iedtPrasitie, (std::vector<Window>{Window("PrZornet_Lapinas"), Window("PrZornet_Lapinas"),
                                                 Window("PrIzrSalidzinajums")}));
    // Still the one message from the run with nothing marked.
    EXPECT_EQ(zinas.shown.size(), 1);
}

TEST_F(IzrakstIezimetoDrukaTests, SheetsTakeTheFirst1500KeysAfterANoticeAndTheComparisonAll) {
    std::vector<qint64> k;
    for (qint64 i = 1; i <= 1500; ++i)
        k.push_back(i);
    QWidget owner;
    EXPECT_NE(IzrDrukatLapinas(k, &owner), nullptr);
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_EQ(ipasiba(Window("PrZornet_Lapinas"), "PavadzISNSaraksts"), iedtSaraksts(1, 1500));

    k.push_back(1501);
    IzrDrukatLapinas(k, &owner);
    EXPECT_EQ(zinas.shown, QStringList{"Maksimālais iezīmēto pavadzīmju skaits ir 1500 !!!\nPārējās netiks "
                                       "iekļautas atskaitē"});
    EXPECT_EQ(ipasiba(Window("PrZornet_Lapinas"), "PavadzISNSaraksts"), iedtSaraksts(1, 1500));

    IzrDrukatSalidzinajumu(k, &owner);
    EXPECT_EQ(ipasiba(Window("PrIzrSalidzinajums"), "PavadzSaraksts"), "(" + iedtSaraksts(1, 1501) + ") ");
    // The comparison has no such limit: it passes on all 1501 keys and adds no notice.
    EXPECT_EQ(zinas.shown.size(), 1);

    // no opener gives the form: nothing done
    SetWindowOpener([](Window, QWidget*) -> QWidget* { return nullptr; });
    EXPECT_EQ(IzrDrukatSalidzinajumu(k, &owner), nullptr);
    EXPECT_EQ(IzrDrukatLapinas(k, &owner), nullptr);
}

} // namespace
