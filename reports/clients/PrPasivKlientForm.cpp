/*
 * Lists each client and structural unit that has waybills in the chosen period and none for the
 * same unit after it. The constructor lays out the printed columns, PirmsVaicajuma writes the
 * query text and its ordering, and the export pair writes the resulting lines to a workbook.
 * Several values are selected twice under two aliases, such as DATUMS and PEDDATUMS, one for print
 * and one for the export, so renaming an alias in m_sql must be matched in the layout or in the
 * export lists.
 */
#include "reports/clients/PrPasivKlientForm.h"

#include "common/output/Excelexport.h"
#include "reports/clients/KlientuIzkartojums.h"

TPrPasivKlient::TPrPasivKlient(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrPasivKlient"), QStringLiteral("PASĪVIE KLIENTI")) {
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.kolonna("Klients", "KLIENTS", 55, false, true);
    t.kolonna("Juridiskā adrese / Tirdzniecības vietas adrese", "SHADRESE", 75, false, true);
    t.kolonna("Struktūrvienība", "KL_STRV", 40, false, true);
    t.kolonna("Klienta aģents", "KLAGENTS", 30, false, true);
    t.kolonna("Pēdējais pirkšanas datums", "DATUMS", 22, false)->mask = QStringLiteral("dd.MM.yyyy");
    rep::Element* skaits = t.kolonna("Pavadz. skaits", "PZ_SKAITS", 16, false);
    skaits->align = Qt::AlignRight | Qt::AlignTop;
    t.kolonna("Pavadz. summa", "SUMMA", 24);
    t.etiketes(nullptr, "Kopā :");
}

void TPrPasivKlient::PirmsVaicajuma() {
    m_parametri = db::Params();
    AgentiNoKartinas = false;
    db::ColumnList kol;
    // The conditions name columns in their own way; this list ties them to the tables joined here.
    // ISAGENTS is the agent of the waybill, whereas the printed agent comes from the client's
    // card, so the two may differ on a line.
    kol.add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"));
    // a later waybill counts for the same unit, or for none when the waybill has none: a buyer
    // without units is passive only when it stopped buying
    m_sql =
        QStringLiteral(
            "SELECT N_KLIENT.GNOS KLIENTS, O_PAVOUT.ISKLIENT, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, "
            "N_KL_STRV.GNOS KL_STRV, N_KL_STRV.GNOS KLIENTA_STRUKTURV, MAX(O_PAVOUT.DATUMS) DATUMS, "
            "MAX(O_PAVOUT.DATUMS) PEDDATUMS, COUNT(*) PZ_SKAITS, SUM(O_PAVOUT.KOPSUMMA) SUMMA, "
            "SUM(O_PAVOUT.KOPSUMMA) PZ_SUMMA, N_KLIENT.ISKLAGENTS, N_KLIENT.PVNKODS, "
            "TRIM(COALESCE(N_KLIENT.ADRESE, '')) || CASE WHEN TRIM(COALESCE(N_KLIENT.ADRESE, '')) <> '' "
            "THEN '/' ELSE '' END || TRIM(COALESCE(N_KLIENT.ADRESE2, '')) SHADRESE, "
            "N_AGENTS.GNOS KLAGENTS, N_AGENTS.GNOS AGENTS "
            "FROM O_PAVOUT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
            "LEFT JOIN N_KL_STRV ON N_KL_STRV.ISN = O_PAVOUT.ISKLSTRV "
            "LEFT JOIN N_AGENTS ON N_AGENTS.ISN = N_KLIENT.ISKLAGENTS "
            "WHERE O_PAVOUT.DATUMS >= :DATNO AND O_PAVOUT.DATUMS < CAST(:DATLIDZ AS TIMESTAMP) + 1") +
        Un({&KlientuWhere, &KlGrupuWhere, &AgentuWhere}, kol) +
        // the later waybill is looked for once per buyer and unit, through the buyer's own index: the
        // dates after the period offered beside it would be read whole each time
        QStringLiteral(
            " GROUP BY N_KLIENT.GNOS, O_PAVOUT.ISKLIENT, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, "
            "N_KLIENT.ISKLAGENTS, N_KLIENT.PVNKODS, O_PAVOUT.ISKLSTRV, N_KL_STRV.GNOS, N_AGENTS.GNOS "
            "HAVING NOT EXISTS (SELECT 1 FROM O_PAVOUT O_PAVOUT2 WHERE O_PAVOUT2.ISKLIENT = O_PAVOUT.ISKLIENT "
            "AND O_PAVOUT2.ISKLSTRV IS NOT DISTINCT FROM O_PAVOUT.ISKLSTRV "
            "AND O_PAVOUT2.DATUMS + 0 >= CAST(:DATLIDZ AS TIMESTAMP) + 1)");
    // ISKLIENT stands between the names so that two clients of the same name don't mix their
    // units.
    m_orderBy = QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PAVOUT.ISKLIENT, N_KL_STRV.GNOS");
}

void TPrPasivKlient::EksportaKolonnas(TExcelExport& e) {
    for (const char* k : {"KLIENTS", "PVNKODS", "ADRESE", "ADRESE2", "KLIENTA_STRUKTURV", "AGENTS"})
        e.AddColumn(QString::fromLatin1(k), 1);
    e.AddColumn(QStringLiteral("PEDDATUMS"), 11);
    e.AddColumn(QStringLiteral("PZ_SKAITS"), 3);
    e.AddColumn(QStringLiteral("PZ_SUMMA"), 6);
}

void TPrPasivKlient::EksportaRinda(TExcelExport& e) {
    // Each name must exist both as a column added in EksportaKolonnas and as an alias in m_sql.
    IzvaditKlientuRindu(e, ReportSQL,
                        {"KLIENTS", "PVNKODS", "ADRESE", "ADRESE2", "KLIENTA_STRUKTURV", "AGENTS",
                         "PEDDATUMS", "PZ_SKAITS", "PZ_SUMMA"});
}
