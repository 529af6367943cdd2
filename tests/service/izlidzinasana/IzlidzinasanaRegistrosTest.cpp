/*
 * Checks that registers already open on the screen pick up waybills written from another window.
 * The fixture puts the count of act INV 8 straight into the tables; the test then opens the sales
 * and receipts registers, levels the act through its window's controls and reads both grids again.
 * The registers have to be open and without INV 8 before the run, or a later match would prove
 * nothing.
 */
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "service/izlidzinasana/InvIzlidzForm.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QComboBox>

namespace {

// The act is looked up in the combo box by the text 26.01.2026, so the two have to change
// together.
const QDate kRegistruAkts(2026, 1, 26);

class IzlidzinasanaRegistros : public KlerkaDiena {
protected:
    int vienaNo(const QString& sql) { return db::scalar<int>(c(), sql); }
    // The department's act counting `prece` at its book stock plus `starpiba`.
    void Akts(int nodala, int prece, double starpiba) {
        // Movements at any hour of the act's day count, as the bound is midnight of 27.01.2026.
        // COALESCE turns an item without movements into stock 0 instead of NULL.
        const double gramata = db::scalar<double>(
            c(), QStringLiteral("SELECT COALESCE(SUM(DAUDZUMS), 0) FROM O_KUSTIBAS WHERE ISPRECE = %1 AND "
                                "ISNODALA = %2 AND DATUMS < '%3'")
                     .arg(prece)
                     .arg(nodala)
                     .arg(kRegistruAkts.addDays(1).toString(QStringLiteral("dd.MM.yyyy"))));
        db::SaveScope s(c());
        const qint64 akts = db::insertReturning(
            c(),
            QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) VALUES (:N, :D, "
                           "'INV 8', 'F') RETURNING ISN"),
            {{"N", nodala}, {"D", QDateTime(kRegistruAkts, QTime(0, 0))}}, QStringLiteral("ISN"));
        db::Query l(c(), QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA, "
                                        "PARD_CENA) VALUES (:A, :P, :Q, 4, 12.1)"));
        l.setParams({{"A", akts}, {"P", prece}, {"Q", gramata + starpiba}});
        l.exec();
        s.commit();
    }
    // The register's rows that show the waybill number, and the cell of `kolonna` in the first of them.
    static std::pair<int, QString> Rindas(const testlib::Window& w, const QString& grid,
                                          const QString& kolonna) {
        int n = 0;
        QString sunas;
        for (int r = 0; r < w.rows(grid); ++r)
            if (w.cell(r, QStringLiteral("Pavadzīmes Nr."), grid).trimmed() == QLatin1String("INV 8")) {
                // Only the first match gives its cell, and an empty `kolonna` asks for the count
                // alone. No match returns 0 and an empty text, so an empty cell means something
                // only beside a count above zero.
                if (n++ == 0 && !kolonna.isEmpty()) sunas = w.cell(r, kolonna, grid);
            }
        return {n, sunas};
    }
};

} // namespace

// With both registers open, the clerk levels an act with a surplus and a shortage: each register shows
// its new waybill at once, and the sales waybill has no payment date, as a new waybill of the register
// has none (01.01.1900 was shown), nor has the receipt.
TEST_F(IzlidzinasanaRegistros, TheOpenRegistersShowTheNewWaybillsWithoutAPaymentDate) {
    DemoDiena();
    const int nodala = vienaNo(QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1"));
    const int prece1 =
        vienaNo(QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ISN > 1 AND (PAKALPOJ IS "
                               "NULL OR PAKALPOJ <> 'T') ORDER BY ISN"));
    const int prece2 = vienaNo(
        QStringLiteral("SELECT FIRST 1 SKIP 1 ISN FROM N_KLPREC WHERE ISN > 1 AND (PAKALPOJ IS NULL OR "
                       "PAKALPOJ <> 'T') ORDER BY ISN"));
    // Each call adds its own header, yet both share department, date and number, and the single
    // run below covers both. The first item, counted 2 under its book stock, becomes the sale; the
    // second, 3 over, the receipt.
    Akts(nodala, prece1, -2);
    Akts(nodala, prece2, 3);

    auto* izr = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(izr);
    auto* san =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(san);
    const testlib::Window ri = klerks.on(izr), rs = klerks.on(san);
    ASSERT_EQ(Rindas(ri, QStringLiteral("grdO_PAVOUT"), {}).first, 0);
    ASSERT_EQ(Rindas(rs, QStringLiteral("grdO_PAVADZ"), {}).first, 0);

    auto* w = Atvert<TInvIzlidz>(
        {QStringLiteral("Serviss"), QStringLiteral("Preču atlikumu izlīdzināšana no inventarizācijas")});
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    k.select(QStringLiteral("cmbKlientiPircejs"), w->cmbKlientiPircejs->itemText(1));
    k.select(QStringLiteral("cmbKlientiPiegadat"), w->cmbKlientiPiegadat->itemText(1));
    k.select(QStringLiteral("cmbInvNr"), w->cmbInvNr->itemText(w->cmbInvNr->findText(
                                             QStringLiteral("26.01.2026 INV 8"), Qt::MatchStartsWith)));
    k.press(QStringLiteral("btIzlidzinat"));
    ASSERT_EQ(klerks.shown().last(), QStringLiteral("Process veikts !!!"));

    // `ri` and `rs` were taken before the run and the test refreshes neither window, so a new row
    // shows that the run itself brought the register up to date.
    const auto [pardotas, apmaksats] =
        Rindas(ri, QStringLiteral("grdO_PAVOUT"), QStringLiteral("Apmaks.datums"));
    EXPECT_EQ(pardotas, 1);
    EXPECT_EQ(apmaksats.trimmed(), QString());
    EXPECT_EQ(Rindas(rs, QStringLiteral("grdO_PAVADZ"), {}).first, 1);
    // A blank cell could still hide a stored date, so the tables themselves are asked for NULL.
    EXPECT_EQ(
        vienaNo(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = 'INV 8' AND APMAKS_DAT IS "
                               "NULL")),
        1);
    EXPECT_EQ(
        vienaNo(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'INV 8' AND APMAKS_DAT IS "
                               "NULL")),
        1);
}
