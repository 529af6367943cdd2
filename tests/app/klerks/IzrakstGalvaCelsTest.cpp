#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Sql.h"

namespace {

void igIzpildit(db::Connection& c, const QString& sql, const db::Params& p = {}) {
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
}

// A waybill of 200.00 to Kafejnīca Rīts in the series AT: two lines without VAT or discount.
qint64 igPavadzime200(db::Connection& c) {
    const qint64 h = db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, DATUMS, "
                       "NR_PAVADZ, PZ_SERIJA, NELEGALIZ, PIECENOJ) VALUES (5, 2, 2, 2, 1, '14.01.2026', "
                       "'000001', 'AT', 'F', 0) RETURNING ISN"));
    for (const char* l : {"(:H, 2, 10, 15, 0, 0)", "(:H, 6, 5, 10, 0, 0)"})
        igIzpildit(
            c,
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) "
                           "VALUES ") +
                QLatin1String(l),
            {{"H", h}});
    igIzpildit(c, QStringLiteral("EXECUTE PROCEDURE UPD_O_PAVOUT_SUM(:H)"), {{"H", h}});
    c.shared().commitRetaining();
    return h;
}

// The header's discount, then each line's, and the total: "0|0|0|200".
QString igAtlaides(db::Connection& c, qint64 h) {
    QStringList s{QString::number(
        db::scalar<double>(c, QStringLiteral("SELECT PIECENOJ FROM O_PAVOUT WHERE ISN = :H"), {{"H", h}}))};
    db::Query q(c, QStringLiteral("SELECT PIECENOJ FROM O_PRCOUT WHERE ISPAVOUT = :H ORDER BY ISN"));
    q.setParam(u"H", h);
    for (q.open(); !q.eof(); q.next())
        s << QString::number(q.field(0).asDouble(), 'g', 10);
    s << QString::number(
        db::scalar<double>(c, QStringLiteral("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN = :H"), {{"H", h}}));
    return s.join(QLatin1Char('|'));
}

const QString igKopa = QStringLiteral("Tā ir pavadzīmes kopējā summa (pārrēķināt % atlaidi)");
const QString igSumma = QStringLiteral("Atlaide summas izteiksmē");

} // namespace

// The header's "Atlaide" with its two pop-up tools, for a clerk who may give free discounts: the
// stored percentage shown while browsing is no number for a tool, and a total of 0 asks instead of
// taking the whole waybill away; typed while editing, an amount and a wanted total give the
// percentage on the header and every line, and a typed percentage is carried into the lines by
// the save.
TEST_F(KlerkaDiena, SalesWaybillDiscountFieldAndItsTools) {
    z->dati.LAUTFREECENA = true;
    const qint64 h = igPavadzime200(c());
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("AT"), QStringLiteral("grdO_PAVOUT")), QStringLiteral("grdO_PAVOUT"));
    ASSERT_EQ(r->Dati->TekosaPavadzime(), h);
    QWidget* atlaide = w.field(QStringLiteral("pzPIECENOJ"));
    ASSERT_TRUE(atlaide && atlaide->isEnabled());
    const QString jautaKopu =
        QStringLiteral("Laukā \"Atlaide\" ierakstiet vēlamo pavadzīmes kopējo summu !!!");

    testlib::choosePopup(atlaide, igKopa);
    EXPECT_EQ(klerks.shown(), QStringList{jautaKopu});
    testlib::choosePopup(atlaide, igSumma);
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Laukā \"Atlaide\" ierakstiet atlaides summu !!!"));
    EXPECT_EQ(igAtlaides(c(), h), QStringLiteral("0|0|0|200"));

    w.press(QStringLiteral("Labot"));
    w.type(QStringLiteral("pzPIECENOJ"), QStringLiteral("0"));
    testlib::choosePopup(atlaide, igKopa);
    EXPECT_EQ(klerks.shown().last(), jautaKopu);
    EXPECT_EQ(igAtlaides(c(), h), QStringLiteral("0|0|0|200"));

    w.type(QStringLiteral("pzPIECENOJ"), QStringLiteral("180"));
    testlib::choosePopup(atlaide, igKopa);
    EXPECT_EQ(igAtlaides(c(), h), QStringLiteral("-10|-10|-10|180"));
    EXPECT_EQ(r->Dati->O_PAVADZ.state(), db::DataSet::State::Browse);
    EXPECT_EQ(r->Dati->TekosaPavadzime(), h);

    w.press(QStringLiteral("Labot"));
    w.type(QStringLiteral("pzPIECENOJ"), QStringLiteral("9"));
    testlib::choosePopup(atlaide, igSumma);
    EXPECT_EQ(igAtlaides(c(), h), QStringLiteral("-5|-5|-5|190"));

    w.press(QStringLiteral("Labot"));
    w.type(QStringLiteral("pzPIECENOJ"), QStringLiteral("-3"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(igAtlaides(c(), h), QStringLiteral("-3|-3|-3|194"));
    EXPECT_EQ(klerks.shown().size(), 3);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// "Citas ziņas" opens on the current waybill: a posting variant chosen there while the header is
// edited is stored by the header's save.
TEST_F(KlerkaDiena, SalesWaybillFurtherDataPostingStored) {
    igIzpildit(c(), QStringLiteral("INSERT INTO O_IZRKONTI (GNOS, PARD_18_D, PARD_18_K, PARD_18_PVN) VALUES "
                                   "('Veikals', '2310', '6110', '5721')"));
    c().shared().commitRetaining();
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    KliksUzRindas(w, QStringLiteral("Kafejnīca Rīts"), QStringLiteral("grdO_PAVOUT"));
    const qint64 h = r->Dati->TekosaPavadzime();
    ASSERT_NE(h, 0);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Citas ziņas")));

    w.press(QStringLiteral("Labot"));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Citas ziņas")));
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(d.widget()->windowTitle(), QStringLiteral("Citas ziņas par izrakstīšanas pavadzīmi"));
        testlib::choosePopup(d.field(QStringLiteral("PREC_DEB"))->parentWidget(),
                             QStringLiteral("Veikals Prece 21% D-2310 K-6110 PVN-5721"));
        EXPECT_EQ(d.text(QStringLiteral("PREC_KRED")), QStringLiteral("6110"));
        d.press(QStringLiteral("Aizvērt"));
    });
    w.press(QStringLiteral("Citas ziņas"));
    EXPECT_EQ(klerks.dialogsRun(), QStringList{QStringLiteral("IzrakstisanaCitasZinas")});
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(
        db::scalar<QString>(c(),
                            QStringLiteral("SELECT PREC_DEB || '/' || PREC_KRED || '/' || PRPVN_DEB || '/' "
                                           "|| PRPVN_KRED FROM O_PAVOUT WHERE ISN = :H"),
                            {{"H", h}}),
        QStringLiteral("2310/6110/2310/5721"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// "Dzēst" takes the waybill the clerk clicked when none is marked: asked first, a No keeps it, a Yes
// deletes it with its lines. With the list empty there is nothing to delete and "Dzēst" is grey. The
// waybills are unpaid here: a paid one is not deleted.
TEST_F(KlerkaDiena, SalesWaybillDeletedFromTheCurrentRow) {
    BezApmaksam();
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const auto skaits = [&](const char* sql, qint64 h) {
        return db::scalar<int>(c(), QLatin1String(sql), {{"H", h}});
    };
    const int sakuma = w.rows(QStringLiteral("grdO_PAVOUT"));
    ASSERT_GE(sakuma, 2);
    KliksUzRindas(w, QStringLiteral("Kafejnīca Rīts"), QStringLiteral("grdO_PAVOUT"));
    const qint64 h = r->Dati->TekosaPavadzime();
    ASSERT_NE(h, 0);
    ASSERT_GT(skaits("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :H", h), 0);

    klerks.answer(ui::No);
    w.press(QStringLiteral("Dzēst"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")});
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN = :H", h), 1);

    klerks.answer(ui::Yes);
    w.press(QStringLiteral("Dzēst"));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN = :H", h), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :H", h), 0);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PAVOUT")), sakuma - 1);

    // the rest, one current row at a time
    while (w.rows(QStringLiteral("grdO_PAVOUT")) > 0) {
        const int bija = w.rows(QStringLiteral("grdO_PAVOUT"));
        w.clickRow(0, QStringLiteral("grdO_PAVOUT"));
        klerks.answer(ui::Yes);
        w.press(QStringLiteral("Dzēst"));
        ASSERT_EQ(w.rows(QStringLiteral("grdO_PAVOUT")), bija - 1) << klerks.shown().join(", ").toStdString();
    }
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), 0);
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Citas ziņas")));
    // with no waybill left "Dzēst" has nothing to act on and is grey
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Dzēst")));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
