/*
 * Prepares a landscape list of suppliers' receiving waybills with their costs and settlement, one
 * row per document. The constructor builds the heading labels and the columns, Opcija takes in the
 * payment filter, and PirmsVaicajuma turns the filter and the inherited conditions into SQL.
 * Column field names and query aliases have to agree, and the payment filter is read only when the
 * statement is built, so it must be set before that.
 */
#include "reports/clients/PrZurnals6IzverstForm.h"

#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

TPrZurnals6Izverst::TPrZurnals6Izverst(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrZurnals6Izverst"),
                       QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM (IZVĒRSTĀ FORMA)")) {
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    // The payment label goes ahead of the labels shared by the client reports, so it heads the
    // list handed to AtlasesJosla.
    std::vector<std::pair<const char*, const char*>> etiketes = {{"ApmaksPazime", "Apmaksu pazīme :"}};
    for (const auto& e : KlientuAtlasesEtiketes())
        etiketes.push_back(e);
    AtlasesJosla(QuickRep1, QRBand1, etiketes, nullptr);
    TuksasAtlases(QuickRep1);
    // The element is found by the name given in the label list, so this has to come after
    // AtlasesJosla.
    QuickRep1.element(QStringLiteral("ApmaksPazime"))->caption.clear();
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.kolonna("Pavadz. Nr.", "NR_PAVADZ", 18, false);
    t.kolonna("Pavadz. datums", "DATUMS", 16, false)->mask = QStringLiteral("dd.MM.yyyy");
    t.kolonna("Klienta nosaukums", "KLIENTS", 38, false, true);
    t.kolonna("Zovade summa bez PVN", "BEZPVNSUMMA", 16);
    t.kolonna("Taras summa bez PVN", "TARA", 15, true, false, "");
    t.kolonna("Citu izmaksu summa", "CITASIZM", 15, true, false, "");
    t.kolonna("Transp. izmaksas", "TRANSPORTS", 15, true, false, "");
    t.kolonna("PVN summa", "PVNSUMMA", 15);
    t.kolonna("Pavadz. summa EUR", "KOPSUMMA", 16);
    t.kolonna("Pavadz. summa valūtā", "VALUTSUM", 16);
    t.kolonna("Apmaksātā Atgrieztā summa", "APMAKS_SUM", 17, true, false, "");
    t.kolonna("Apmaks. dokum. Nr.", "APMAKS_DOK", 20, false, true);
    t.kolonna("Apmaks. datums", "APMAKSDATTXT", 17, false)->mask = QStringLiteral("dd.MM.yyyy");
    t.kolonna("Apmaks. veids", "APMVEIDSTXT", 20, false, true);
    t.etiketes(nullptr, "Kopā :");
}

bool TPrZurnals6Izverst::Opcija(const QString& n, const QVariant& v) {
    // Text that is no number converts to 0, which sets no payment filter. Options not known here
    // go on to the base class.
    if (n == QLatin1String("ApmaksuFiltrs")) {
        ApmaksuFiltrs = v.toInt();
        return true;
    }
    return TKlientuAtskaite::Opcija(n, v);
}

void TPrZurnals6Izverst::PirmsVaicajuma() {
    m_parametri = db::Params();
    AgentiNoKartinas = false;
    db::ColumnList kol;
    // The agent is the one written on the waybill, while the client group comes from the
    // supplier's card. A waybill therefore stays with its own agent even when the card names
    // another.
    kol.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVADZ.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVADZ.ISKLIENT"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("O_PAVADZ.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVADZ.ISAGENTS"));
    // The upper bound is the midnight after DATLIDZ: for 31.03 a waybill of 31.03 15:20 is in and
    // one of 01.04 00:00 is out. APMAKS_SUM adds payments and returns, so 80 paid and 20 returned
    // show as 100, and a missing amount counts as 0. The left join keeps waybills that have no
    // payment kind.
    m_sql =
        QStringLiteral(
            "SELECT O_PAVADZ.ISN, N_KLIENT.GNOS KLIENTS, O_PAVADZ.NR_PAVADZ, O_PAVADZ.DAT_SANEM DATUMS, "
            "O_PAVADZ.CITAS_IZM CITASIZM, O_PAVADZ.TARA_IZM TARA, O_PAVADZ.TRANSP_IZM TRANSPORTS, "
            "CAST(COALESCE(O_PAVADZ.APMAKS_SUM, 0) + COALESCE(O_PAVADZ.ATGPRECSUM, 0) AS DOUBLE PRECISION) "
            "APMAKS_SUM, O_PAVADZ.APMAKS_DOK, O_PAVADZ.APMAKS_DAT, O_PAVADZ.ISAPMAKSVEIDS, "
            "O_PAVADZ.KOPSUMMA, "
            "O_PAVADZ.BEZPVNSUMMA, O_PAVADZ.PVNSUMMA, O_PAVADZ.VALUTARPVNSUM VALUTSUM, "
            // a waybill settled without a payment date shows none; nothing settled, no kind
            "CASE WHEN COALESCE(O_PAVADZ.APMAKS_SUM, 0) + COALESCE(O_PAVADZ.ATGPRECSUM, 0) <> 0 THEN "
            "CAST(SUBSTRING(AK.NOSAUKUMS FROM 1 FOR 20) AS VARCHAR(20)) END APMVEIDSTXT, "
            "CASE WHEN COALESCE(O_PAVADZ.APMAKS_SUM, 0) + COALESCE(O_PAVADZ.ATGPRECSUM, 0) <> 0 AND "
            "O_PAVADZ.APMAKS_DAT > CAST('31.12.1899' AS TIMESTAMP) THEN O_PAVADZ.APMAKS_DAT END APMAKSDATTXT "
            "FROM O_PAVADZ JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVADZ.ISKLIENT "
            "LEFT JOIN O_APMKONTI AK ON AK.ISN = O_PAVADZ.ISAPMAKSVEIDS "
            "WHERE O_PAVADZ.DAT_SANEM >= :DATNO AND O_PAVADZ.DAT_SANEM < CAST(:DATLIDZ AS TIMESTAMP) + 1 "
            "AND N_KLIENT.PIEGADAT = 'T'") +
        Apstiprinatas(QStringLiteral("O_PAVADZ")) +
        Un({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AgentuWhere}, kol);
    // The test looks at the paid amount, not at the printed sum with returns. A waybill with
    // nothing paid and 100 returned shows 100 in its column, yet it is listed under filter 2 and
    // not under 1.
    if (ApmaksuFiltrs == 1) m_sql += QStringLiteral(" AND O_PAVADZ.APMAKS_SUM > 0");
    // an unpaid waybill may have no paid amount at all
    if (ApmaksuFiltrs == 2) m_sql += QStringLiteral(" AND COALESCE(O_PAVADZ.APMAKS_SUM, 0) = 0");
    // The key comes last so that waybills with the same date and number keep a fixed order between
    // runs.
    m_orderBy = QStringLiteral(" ORDER BY O_PAVADZ.DAT_SANEM, O_PAVADZ.NR_PAVADZ, O_PAVADZ.ISN");
}
