#include "KlerkaFixture.h"
#include "app/Sakums.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/ui/Grid.h"
#include <QHeaderView>
#include <QTest>

// What the clerk arranges in a register (columns shown, their widths and order) is there again after
// the window is closed and reopened and after the program is started again.

namespace {

struct Kolonna {
    QString lauks;
    int platums;
    bool redzama;
    bool operator==(const Kolonna&) const = default;
};

std::vector<Kolonna> izkartojums(const ui::Grid* g) {
    std::vector<Kolonna> v;
    for (const ui::ColumnSpec& s : g->columns())
        v.push_back({s.field, s.visible ? s.width : 0, s.visible});
    return v;
}

QString teksts(const std::vector<Kolonna>& v) {
    QStringList s;
    for (const Kolonna& k : v)
        s << QStringLiteral("%1:%2%3").arg(k.lauks).arg(k.platums).arg(k.redzama ? "" : "-");
    return s.join(QLatin1Char(' '));
}

// Drags the right edge of the column's title by dx pixels, as the clerk widens a column.
void vilktMalu(QHeaderView* h, int logical, int dx) {
    const int x = h->sectionViewportPosition(logical) + h->sectionSize(logical) - 1;
    const int y = h->height() / 2;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseMove(h->viewport(), QPoint(x + dx / 2, y));
    QTest::mouseMove(h->viewport(), QPoint(x + dx, y));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(x + dx, y));
}

// Drags the column's title onto the title at display position `uz`.
void parvietot(QHeaderView* h, int logical, int uz) {
    const int y = h->height() / 2;
    const int no = h->sectionViewportPosition(logical) + h->sectionSize(logical) / 2;
    const int merkis = h->sectionViewportPosition(h->logicalIndex(uz)) + 3;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(no, y));
    QTest::mouseMove(h->viewport(), QPoint(no - 10, y));
    QTest::mouseMove(h->viewport(), QPoint(merkis, y));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(merkis, y));
}

} // namespace

TEST_F(KlerkaDiena, SalesRegisterColumnsKeptAcrossRestarts) {
    const QStringList cels{QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")};
    // the program ends the way it does for the clerk: every window goes, then a new main window
    // starts on the same registry file
    const auto restartet = [&] {
        AizvertLogus(forma.release());
        Galvenais();
    };

    auto* r = Atvert<TIzrakstisana>(cels);
    ASSERT_TRUE(r);
    const std::vector<Kolonna> sakuma = izkartojums(r->grdO_PAVOUT);
    ASSERT_EQ(sakuma.size(), 22u);
    for (const Kolonna& k : sakuma)
        EXPECT_TRUE(k.redzama) << k.lauks.toStdString();

    QHeaderView* h = r->grdO_PAVOUT->horizontalHeader();
    vilktMalu(h, 1, 40); // Klienta nosaukums
    parvietot(h, 4, 1);  // Kop.Summa next to the date
    const std::vector<Kolonna> atstats = izkartojums(r->grdO_PAVOUT);
    ASSERT_NE(atstats, sakuma) << teksts(atstats).toStdString();
    EXPECT_EQ(atstats[1].lauks, QStringLiteral("KOPSUMMA")) << teksts(atstats).toStdString();

    r->close(); // the window's own close box
    r = Atvert<TIzrakstisana>(cels);
    ASSERT_TRUE(r);
    EXPECT_EQ(teksts(izkartojums(r->grdO_PAVOUT)), teksts(atstats));

    for (int reize = 1; reize <= 2; ++reize) {
        r->close(); // the window's own close box
        restartet();
        r = Atvert<TIzrakstisana>(cels);
        ASSERT_TRUE(r);
        EXPECT_EQ(teksts(izkartojums(r->grdO_PAVOUT)), teksts(atstats)) << "restart " << reize;
    }
}

// Receiving keeps the list's order (a title clicked) and its filter across a restart, as the sales
// register keeps its own.
TEST_F(KlerkaDiena, ReceivingFilterAndOrderKeptAcrossRestarts) {
    const QStringList cels{QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")};
    const QString saraksts = QStringLiteral("grdO_PAVADZ");
    auto* r = Atvert<To_pavadz>(cels);
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // the demonstration waybills have no pay-by date: the whole pay-by range lets them in
    klerks.inDialog([&](testlib::Window& d) {
        d.tick(QStringLiteral("chkVisiApmLidz"), true);
        d.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("btFiltrs"));
    const int visas = w.rows(saraksts);
    ASSERT_GT(visas, 2);
    const auto summas = [&] {
        QStringList s;
        for (int i = 0; i < w.rows(saraksts); ++i)
            s << w.cell(i, QStringLiteral("Kop.Summa"), saraksts);
        return s;
    };
    const QStringList pirms = summas();
    QHeaderView* h = r->grdO_PAVADZ->horizontalHeader();
    const int kol = r->grdO_PAVADZ->dataModel()->columnOf(u"KOPSUMMA");
    ASSERT_GE(kol, 0);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(kol) + h->sectionSize(kol) / 2, h->height() / 2));
    const QStringList kartota = summas();
    ASSERT_NE(kartota, pirms);
    const QString kartiba = r->Kartiba;

    const QString nr = w.cell(0, QStringLiteral("Pavadzīmes Nr."), saraksts);
    klerks.inDialog([&](testlib::Window& d) {
        d.type(QStringLiteral("NrPavadz"), nr);
        d.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("btFiltrs"));
    const int atlasitas = w.rows(saraksts);
    ASSERT_LT(atlasitas, visas);

    r->close();
    AizvertLogus(forma.release());
    Galvenais();
    r = Atvert<To_pavadz>(cels);
    ASSERT_TRUE(r);
    w = klerks.on(r);
    EXPECT_EQ(r->Kartiba, kartiba);
    EXPECT_EQ(w.rows(saraksts), atlasitas);
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(d.text(QStringLiteral("NrPavadz")), nr);
        d.type(QStringLiteral("NrPavadz"), QString());
        d.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("btFiltrs"));
    EXPECT_EQ(summas(), kartota);
}
