/*
 * Builds the SQL text and parameters for four reports and formats the short texts they print. Each
 * query starts in sakums, which binds the period, then takes a sales SELECT with its conditions
 * and a UNION with the matching transfer SELECT. Both halves must keep the same number, order and
 * kinds of columns, because the result takes its names from the first and is sorted by column
 * position. Conditions are added through un under separate prefixes, so their parameters cannot
 * overwrite each other.
 */
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"

namespace {

// Mode 1 keeps approved documents, mode 2 unapproved ones, and other values add no filter. NULL
// needs its own test because NULL <> 'T' is not true in SQL, and the parentheses stop the ORs from
// bypassing the other conditions. The text starts with AND, so it must follow a WHERE.
QString apstiprinasana(int apstiprinatas, const QString& tabula) {
    if (apstiprinatas == 1)
        return QStringLiteral(" AND (%1.NELEGALIZ <> 'T' OR %1.NELEGALIZ IS NULL OR %1.NELEGALIZ = '')")
            .arg(tabula);
    if (apstiprinatas == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(tabula);
    return {};
}

// Appends " AND condition" with its parameters under the prefix.
void un(ReisuVaicajums& v, const db::Condition& n, const db::ColumnList& k, const QString& prefikss) {
    // An empty condition leaves that dimension unrestricted.
    if (n.isEmpty()) return;
    // The text and the parameters must be made with the same prefix, or the placeholders would
    // find no values.
    v.sql += QStringLiteral(" AND ") + n.sql(k, prefikss);
    // A named copy keeps the parameters alive during the loop; a temporary inside the loop header
    // could be destroyed before the first pass.
    const db::Params p = n.params(prefikss);
    for (const auto& [vards, x] : p.items())
        v.params.set(vards, x);
}

// The sales part's conditions in the dialog's order, each bound under its own prefix.
void pavadzNosacijumi(ReisuVaicajums& v, const ReisuAtskaitesDati& d) {
    v.sql += apstiprinasana(d.Apstiprinatas, QStringLiteral("O_PAVOUT"));
    un(v, d.NodalasWhere, ReisuPavadzKolonnas(), QStringLiteral("NOD"));
    un(v, d.KlientiWhere, ReisuPavadzKolonnas(), QStringLiteral("KL"));
    // The client group is a column of N_KLIENT, so a query that uses these conditions must join
    // that table even if it selects nothing from it.
    un(v, d.KlGrupasWhere, ReisuPavadzKolonnas(), QStringLiteral("KLG"));
    un(v, d.AgentiWhere, ReisuPavadzKolonnas(), QStringLiteral("AG"));
    un(v, d.MasinasWhere, ReisuPavadzKolonnas(), QStringLiteral("MAS"));
}
// Transfers are narrowed by approval, department and vehicle only, through their own conditions;
// the client, client group and agent conditions are not applied here.
void parvNosacijumi(ReisuVaicajums& v, const ReisuAtskaitesDati& d) {
    v.sql += apstiprinasana(d.Apstiprinatas, QStringLiteral("O_PARPAV"));
    un(v, d.ParvNodalasWhere, ReisuParvKolonnas(), QStringLiteral("PNOD"));
    un(v, d.ParvMasinasWhere, ReisuParvKolonnas(), QStringLiteral("PMAS"));
}

// The two dates are bound once and serve both halves of the UNION, which use the same parameter
// names.
ReisuVaicajums sakums(const ReisuAtskaitesDati& d) {
    ReisuVaicajums v;
    v.params.set(QStringLiteral("DAT_NO"), d.DatumsNo);
    v.params.set(QStringLiteral("DAT_LIDZ"), d.DatumsLidz);
    return v;
}

// Sales line amount with markup, VAT and the cash discount; transfers at the purchase or the sale price.
const QString kPardSumma = QStringLiteral("SUM(O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ,0) / 100) * "
                                          "(1 + COALESCE(O_PRCOUT.NODOKLIS,0) / 100) * O_PRCOUT.DAUDZUMS * "
                                          "(1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100))");
// Transfers have no markup or cash discount, only VAT, and a missing rate counts as 0. A price of
// 2.00, a quantity of 10 and a rate of 21 give 24.20.
QString parvSumma(bool iepCena) {
    return QStringLiteral("SUM(O_PARPRC.%1 * O_PARPRC.DAUDZUMS * (1 + COALESCE(O_PARPRC.NODOKLIS,0) / 100))")
        .arg(iepCena ? QStringLiteral("CENA") : QStringLiteral("PARD_CENA"));
}
// BETWEEN includes both end dates. These texts open the WHERE clause, so they must come before any
// condition that starts with AND.
const QString kPeriodsPav = QStringLiteral(" WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
const QString kPeriodsParv = QStringLiteral(" WHERE O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");

} // namespace

// The lists tell a condition which table column each of its names stands for. They are built on
// the first call and shared afterwards, so callers get a reference that stays valid.
const db::ColumnList& ReisuPavadzKolonnas() {
    static const db::ColumnList k = [] {
        db::ColumnList c{QStringLiteral("O_PAVOUT.ISNODALA"), QStringLiteral("O_PAVOUT.ISKLIENT"),
                         QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISMASINA")};
        // Registered under its short name because it lives in N_KLIENT, not in O_PAVOUT like the
        // others.
        c.add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
        return c;
    }();
    return k;
}

const db::ColumnList& ReisuParvKolonnas() {
    static const db::ColumnList k = [] {
        db::ColumnList c{QStringLiteral("O_PARPAV.ISMASINA")};
        c.add(QStringLiteral("ISNODALAUZ"), QStringLiteral("O_PARPAV.ISNODALAUZ"));
        return c;
    }();
    return k;
}

ReisuVaicajums PrecuDalasVaicajums(const ReisuAtskaitesDati& d) {
    ReisuVaicajums v = sakums(d);
    // The goods columns that are not summed. Both halves group by them, so a goods column added to
    // the SELECT lists must be added here too.
    const QString preces = QStringLiteral(
        "N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.MERVIENIBA, N_KLPREC.LITRAZA, N_KLPREC.SKKASTE, "
        "N_KLPREC.TARA, N_KLPREC.BRUTOSVARS");
    v.sql =
        QStringLiteral(
            "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS AS PRECE, N_KLPREC.MERVIENIBA, N_KLPREC.LITRAZA, "
            "N_KLPREC.SKKASTE, N_KLPREC.TARA, N_KLPREC.BRUTOSVARS, ") +
        kPardSumma +
        QStringLiteral(" AS PARD_SUMMA, SUM(O_PRCOUT.DAUDZUMS) AS DAUDZUMS, N_MASINA.GNOS AS MASINA, "
                       "N_AGENTS.GNOS AS AGENTS, SUM(N_KLPREC.BRUTOSVARS * O_PRCOUT.DAUDZUMS) AS KOP_SVARS, "
                       "N_PRGRUP.GNOS AS PR_GRUPA FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = "
                       "O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE JOIN N_PRGRUP ON "
                       "N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
                       "JOIN N_MASINA ON N_MASINA.ISN = O_PAVOUT.ISMASINA JOIN N_AGENTS ON N_AGENTS.ISN = "
                       "O_PAVOUT.ISAGENTS") +
        kPeriodsPav;
    pavadzNosacijumi(v, d);
    v.sql += QStringLiteral(" GROUP BY ") + preces +
             QStringLiteral(", N_MASINA.GNOS, N_AGENTS.GNOS, N_PRGRUP.GNOS");
    // A transfer has no agent, so a blank of the same type fills column 11 and keeps the halves
    // aligned. It also makes transfers a separate agent group of their vehicle.
    v.sql += QStringLiteral(
                 " UNION SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.MERVIENIBA, N_KLPREC.LITRAZA, "
                 "N_KLPREC.SKKASTE, N_KLPREC.TARA, N_KLPREC.BRUTOSVARS, ") +
             parvSumma(d.ParvIepCena) +
             QStringLiteral(
                 ", SUM(O_PARPRC.DAUDZUMS), N_MASINA.GNOS, CAST(' ' AS VARCHAR(60)), "
                 "SUM(N_KLPREC.BRUTOSVARS * O_PARPRC.DAUDZUMS), N_PRGRUP.GNOS FROM O_PARPRC JOIN O_PARPAV "
                 "ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV JOIN N_KLPREC ON N_KLPREC.ISN = O_PARPRC.ISPRECE "
                 "JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA JOIN N_DEPART ON N_DEPART.ISN = "
                 "O_PARPAV.ISNODALAUZ JOIN N_MASINA ON N_MASINA.ISN = O_PARPAV.ISMASINA") +
             kPeriodsParv;
    parvNosacijumi(v, d);
    v.sql += QStringLiteral(" GROUP BY ") + preces + QStringLiteral(", N_MASINA.GNOS, N_PRGRUP.GNOS");
    // Positions 10 and 11 are vehicle and agent, 13 the goods group, 1 and 2 article and name. The
    // goods group must come before the article, or rows of one group would be scattered and its
    // subtotal broken up.
    v.sql += d.StarpsumPrecGrup ? QStringLiteral(" ORDER BY 10, 11, 13, 1, 2")
                                : QStringLiteral(" ORDER BY 10, 11, 1, 2");
    return v;
}

// One row per waybill or transfer, sorted to match the address form's groups: vehicle, driver and
// number (7, 12, 13), then payment kind (10), then client (1). The agent (9) takes part only when
// the form groups by it as well. Changing the sort here means changing the group keys there.
ReisuVaicajums AdresuDalasVaicajums(const ReisuAtskaitesDati& d) {
    ReisuVaicajums v = sakums(d);
    // The inner joins leave out waybills without a client, vehicle, agent or payment kind, while
    // the LEFT JOIN keeps those without a client's unit, whose ADRESE is then NULL.
    v.sql =
        QStringLiteral(
            "SELECT N_KLIENT.GNOS AS KLIENTS, CAST(O_PAVOUT.ADRESEFREE AS VARCHAR(250)) AS PAVOUT_ADR, "
            "N_KL_STRV.GNOS AS ADRESE, N_KLIENT.ADRESE2, O_PAVOUT.NR_PAVADZ, O_PAVOUT.KOPSUMMA, "
            "N_MASINA.GNOS "
            "AS MASINA, O_PAVOUT.DATUMS, N_AGENTS.GNOS AS AGENTS, O_APMKONTI.BANKAKASECITS, "
            "O_PAVOUT.NELEGALIZ, N_MASINA.VADITAJS, N_MASINA.VALSTS_NR, N_MASINA.PIEKEBES_NR, "
            "N_KLIENT.TELEFONS FROM O_PAVOUT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT JOIN N_MASINA "
            "ON N_MASINA.ISN = O_PAVOUT.ISMASINA JOIN N_AGENTS ON N_AGENTS.ISN = O_PAVOUT.ISAGENTS JOIN "
            "O_APMKONTI ON O_APMKONTI.ISN = O_PAVOUT.ISAPMAKSVEIDS LEFT JOIN N_KL_STRV ON N_KL_STRV.ISN = "
            "O_PAVOUT.ISKLSTRV") +
        kPeriodsPav;
    pavadzNosacijumi(v, d);
    // Transfers take the kind -1, which the descending sort puts after the kinds 0 to 3 of the
    // same vehicle. The department stands in for the client, and the phone is empty.
    v.sql +=
        QStringLiteral(" UNION SELECT N_DEPART.GNOS, N_DEPART.ADRESE, N_DEPART.ADRESE, N_DEPART.TIRDZNADR, "
                       "O_PARPAV.NR_PAVADZ, ") +
        (d.ParvIepCena ? QStringLiteral("O_PARPAV.IEPBEZPVNSUMMA + O_PARPAV.IEPPVNSUMMA")
                       : QStringLiteral("O_PARPAV.KOPSUMMA")) +
        QStringLiteral(", N_MASINA.GNOS, O_PARPAV.DATUMS, CAST(' ' AS VARCHAR(60)), -1, O_PARPAV.NELEGALIZ, "
                       "N_MASINA.VADITAJS, N_MASINA.VALSTS_NR, N_MASINA.PIEKEBES_NR, CAST('' AS VARCHAR(30)) "
                       "FROM O_PARPAV JOIN N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALAUZ JOIN N_MASINA ON "
                       "N_MASINA.ISN = O_PARPAV.ISMASINA") +
        kPeriodsParv;
    parvNosacijumi(v, d);
    // the waybill number last, so that one client's waybills print in the same order every time
    v.sql += d.GrupetAdreseTikaiSoferus ? QStringLiteral(" ORDER BY 7, 12, 13, 14, 10 DESCENDING, 1, 5")
                                        : QStringLiteral(" ORDER BY 7, 12, 13, 14, 9, 10 DESCENDING, 1, 5");
    return v;
}

// Goods are summed within a waybill number, so two lines of 3 and 2 pieces of the same article on
// one waybill give one row of 5. N_KLIENT is joined only for the client group condition.
ReisuVaicajums PrecuSummarasVaicajums(const ReisuAtskaitesDati& d) {
    ReisuVaicajums v = sakums(d);
    v.sql = QStringLiteral("SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS AS PRECE, N_KLPREC.MERVIENIBA, "
                           "O_PAVOUT.NR_PAVADZ, ") +
            kPardSumma +
            QStringLiteral(
                " AS PARD_SUMMA, SUM(O_PRCOUT.DAUDZUMS) AS DAUDZUMS FROM O_PRCOUT JOIN O_PAVOUT ON "
                "O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE JOIN "
                "N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT") +
            kPeriodsPav;
    pavadzNosacijumi(v, d);
    v.sql +=
        QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.MERVIENIBA, O_PAVOUT.NR_PAVADZ");
    v.sql +=
        QStringLiteral(
            " UNION SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.MERVIENIBA, O_PARPAV.NR_PAVADZ, ") +
        parvSumma(d.ParvIepCena) +
        QStringLiteral(", SUM(O_PARPRC.DAUDZUMS) FROM O_PARPRC JOIN O_PARPAV ON O_PARPAV.ISN = "
                       "O_PARPRC.ISPARVPAV JOIN N_KLPREC ON N_KLPREC.ISN = O_PARPRC.ISPRECE JOIN N_DEPART ON "
                       "N_DEPART.ISN = O_PARPAV.ISNODALAUZ") +
        kPeriodsParv;
    parvNosacijumi(v, d);
    // The ORDER BY belongs to the whole UNION: waybill number (4), then article and name.
    v.sql +=
        QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.MERVIENIBA, O_PARPAV.NR_PAVADZ "
                       "ORDER BY 4, 1, 2");
    return v;
}

// Unlike the other queries, this one takes one ready condition for each half, PavadzWhere and
// ParvWhere, in place of the separate dimensions. Amounts and quantities are summed per vehicle,
// number, driver and client group.
ReisuVaicajums ReisuSummaruVaicajums(const ReisuAtskaitesDati& d) {
    ReisuVaicajums v = sakums(d);
    v.sql = QStringLiteral("SELECT N_MASINA.GNOS AS MASINA, N_MASINA.VALSTS_NR, N_MASINA.VADITAJS, "
                           "SUM(O_PRCOUT.DAUDZUMS) AS DAUDZUMS, ") +
            kPardSumma +
            QStringLiteral(
                " AS KOPSUMMA, N_KLGRUP.GNOS AS KL_GRUPA, SUM(O_PRCOUT.DAUDZUMS * N_KLPREC.LITRAZA) AS "
                "LITRAZA FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_MASINA ON "
                "N_MASINA.ISN = O_PAVOUT.ISMASINA JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT JOIN "
                "N_KLGRUP ON N_KLGRUP.ISN = N_KLIENT.ISKLGRUPA JOIN N_KLPREC ON N_KLPREC.ISN = "
                "O_PRCOUT.ISPRECE") +
            kPeriodsPav + apstiprinasana(d.Apstiprinatas, QStringLiteral("O_PAVOUT"));
    un(v, d.PavadzWhere, ReisuPavadzKolonnas(), QStringLiteral("PAV"));
    v.sql += QStringLiteral(" GROUP BY N_MASINA.GNOS, N_MASINA.VALSTS_NR, N_MASINA.VADITAJS, N_KLGRUP.GNOS");
    // the list left the transfers out (a client, client group or agent chosen): so does the summary
    if (d.ArParvietojumiem) {
        // The client group of a transfer is an empty text, so it needs no place in the GROUP BY
        // and sorts ahead of the named groups of the vehicle.
        v.sql += QStringLiteral(" UNION SELECT N_MASINA.GNOS, N_MASINA.VALSTS_NR, N_MASINA.VADITAJS, "
                                "SUM(O_PARPRC.DAUDZUMS), ") +
                 parvSumma(d.ParvIepCena) +
                 QStringLiteral(
                     ", CAST('' AS VARCHAR(250)), SUM(O_PARPRC.DAUDZUMS * N_KLPREC.LITRAZA) FROM O_PARPRC "
                     "JOIN O_PARPAV ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV JOIN N_MASINA ON N_MASINA.ISN = "
                     "O_PARPAV.ISMASINA JOIN N_KLPREC ON N_KLPREC.ISN = O_PARPRC.ISPRECE") +
                 kPeriodsParv + apstiprinasana(d.Apstiprinatas, QStringLiteral("O_PARPAV"));
        un(v, d.ParvWhere, ReisuParvKolonnas(), QStringLiteral("PARV"));
        v.sql += QStringLiteral(" GROUP BY N_MASINA.GNOS, N_MASINA.VALSTS_NR, N_MASINA.VADITAJS");
    }
    // Added after the optional half, so it sorts the result with or without transfers; column 1 is
    // the vehicle and 6 the client group.
    v.sql += QStringLiteral(" ORDER BY 1, 6");
    return v;
}

QString ApmTipsNosaukums(int veids) {
    switch (veids) {
    case 0:
        return QStringLiteral("Banka");
    case 1:
        return QStringLiteral("Kase");
    case 2:
        return QStringLiteral("Cits apmaksas tips");
    case 3:
        return QStringLiteral("Cits 2 apmaksas tips");
    // Reached by the -1 of transfers among others, whose group therefore prints without a name.
    default:
        return {};
    }
}

// The sum is written out only when something is unapproved: 2 and 0 give "2", while 0 and 3 give
// "0+3=3".
QString PavadzimjuSkaits(int apstiprinatas, int neapstiprinatas) {
    if (neapstiprinatas == 0) return QString::number(apstiprinatas);
    return QStringLiteral("%1+%2=%3")
        .arg(apstiprinatas)
        .arg(neapstiprinatas)
        .arg(apstiprinatas + neapstiprinatas);
}

// Blank parts are left out together with their captions: "Auto 1" with no driver, number "AB-12"
// and no trailer gives "Auto 1 Valsts Nr.:AB-12".
QString ReisaMasina(const QString& masina, const QString& vaditajs, const QString& valstsNr,
                    const QString& piekabe) {
    QString r = masina.trimmed();
    if (!vaditajs.trimmed().isEmpty()) r += QStringLiteral(" Aut.vad.:") + vaditajs.trimmed();
    if (!valstsNr.trimmed().isEmpty()) r += QStringLiteral(" Valsts Nr.:") + valstsNr.trimmed();
    if (!piekabe.trimmed().isEmpty()) r += QStringLiteral(" Piekabe:") + piekabe.trimmed();
    return r;
}

// A blank phone, as in transfer rows, returns the address unchanged, without a dangling " tel.".
QString ReisaAdrese(const QString& adrese, const QString& telefons) {
    return telefons.trimmed().isEmpty() ? adrese : adrese + QStringLiteral(" tel.") + telefons.trimmed();
}

void ReisaSvari::pievienot(const QString& tara, double kopSvars) {
    (tara.trimmed() == QLatin1String("T") ? KastesSvars : ProdSvars) += kopSvars;
}
