/*
 * Lays out and queries a landscape table with one line per client name, twelve month columns and a
 * total for the client. The constructor binds the columns to the fields KLIENTS, SUMMA_1 to
 * SUMMA_12 and KOPA, and PirmsVaicajuma builds the statement that yields those same names, so a
 * rename must be made in both.
 */
#include "reports/clients/PrAutoRekTabForm.h"

#include "reports/clients/KlientuIzkartojums.h"

TPrAutoRekTab::TPrAutoRekTab(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrAutoRekTab"), QStringLiteral("AUTOMĀTISKO RĒĶINU SAGATAVES")) {
    // a client without conditions still gets the page with its title
    QuickRep1.printIfEmpty = true;
    QuickRep1.page.landscape = true;
    // The column widths add up to 45 + 12 * 16 + 20 = 257 of these 277, which leaves little room
    // for a wider column.
    LapasPlatums(QuickRep1, 277);
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.kolonna("Klienta nosaukums", "KLIENTS", 45, false, true);
    static const char* const menesi[] = {"Janvāris",   "Februāris", "Marts",     "Aprīlis",
                                         "Maijs",      "Jūnijs",    "Jūlijs",    "Augusts",
                                         "Septembris", "Oktobris",  "Novembris", "Decembris"};
    static const char* const lauki[] = {"SUMMA_1", "SUMMA_2", "SUMMA_3", "SUMMA_4",  "SUMMA_5",  "SUMMA_6",
                                        "SUMMA_7", "SUMMA_8", "SUMMA_9", "SUMMA_10", "SUMMA_11", "SUMMA_12"};
    for (int m = 0; m < 12; ++m)
        // a client's month without an amount is left blank; the totals show their zeros
        TuksMazs(t.kolonna(menesi[m], lauki[m], 16), 1e-9);
    TuksMazs(t.kolonna("Kopā klientam", "KOPA", 20), 1e-9);
    t.etiketes(nullptr, "Kopā :");
}

// Starts from empty parameters, so none stay from an earlier run. The inner joins leave out a
// template whose ISPRECE or client is not found, and a product of price and quantity that is zero,
// negative or NULL is left out too.
void TPrAutoRekTab::PirmsVaicajuma() {
    m_parametri = db::Params();
    AgentiNoKartinas = false;
    // The same card column is listed under a short and a qualified name, so a condition may use
    // either.
    db::ColumnList kol;
    kol.add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    QString menesi, kopa;
    // A template of 10.00 * 2 marked for months 1 and 3 adds 20.00 to SUMMA_1 and SUMMA_3 and
    // 40.00 to KOPA. ELSE 0 is needed: a NULL from one unmarked month would make the whole sum in
    // `kopa` NULL.
    for (int m = 1; m <= 12; ++m) {
        const QString s =
            QStringLiteral("CASE WHEN A.MENESIS_%1 = 1 THEN A.CENA * A.DAUDZUMS ELSE 0 END").arg(m);
        menesi += QStringLiteral(", SUM(%1) SUMMA_%2").arg(s).arg(m);
        kopa += (m > 1 ? QStringLiteral(" + ") : QString()) + s;
    }
    // one line per client name, its templates summed by the database; a template without either
    // date always counts, one with both when it covers the whole period
    m_sql = QStringLiteral("SELECT N_KLIENT.GNOS KLIENTS") + menesi + QStringLiteral(", SUM(") + kopa +
            QStringLiteral(") KOPA FROM O_AUTOREKINI A JOIN N_KLPREC ON N_KLPREC.ISN = A.ISPRECE "
                           "JOIN N_KLIENT ON N_KLIENT.ISN = A.ISKLIENT "
                           "WHERE COALESCE(A.DEL_FLAG, 0) = 0 AND (A.DAT_NO IS NULL OR A.DAT_LIDZ IS NULL OR "
                           "(A.DAT_NO <= :DATNO AND A.DAT_LIDZ >= :DATLIDZ)) AND A.CENA * A.DAUDZUMS > 0") +
            Un({&KlientuWhere, &KlGrupuWhere, &AgentuWhere}, kol) + QStringLiteral(" GROUP BY N_KLIENT.GNOS");
    m_orderBy = QStringLiteral(" ORDER BY 1");
}
