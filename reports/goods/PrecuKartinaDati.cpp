/*
 * Builds and walks the goods card, a list of stock movements with a running balance.
 * PrecuKartinasSql picks the document kinds for the request, takes the table and column texts of
 * each, and joins one SELECT per kind with UNION ALL, collecting the parameters on the way.
 * LasitPrecuKartinu reads the sorted rows and passes them one at a time to KartinasGaita, which
 * keeps the balance, the totals and the current goods item between rows. The rows must come
 * grouped by goods item, and Pabeigt runs after the last one because it prices the final balance.
 */
#include "reports/goods/PrecuKartinaDati.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Kodesana.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

#include <QDateTime>

namespace {

// One SELECT of the union: its tables and the expressions of its columns.
struct KartinasVeids {
    // The kind's number is also selected as the FLAG column, which is how the rows of the union
    // are told apart afterwards.
    int flag;
    QString galva, rindas, saite; // header, lines, the lines' link to the header
    QString datums;
    QString nosaukumi, nosaukumaKol; // N_KLIENT or N_DEPART, joined on the header's column
    // These texts go into the SELECT as they stand, so each may be a column, a formula or a
    // constant: nodala2 is 0 except for transfers, and orders have a purchase price of 0.00. A
    // papildus that is not empty must begin with " AND ", since it is added straight after the
    // date condition.
    QString iepCena, pardCena, nodala, nodala2, statuss, papildus;
    QString apstiprinajums; // the header's approval column
    bool klienti;           // the client condition applies
    bool sertifikats;       // the certificate condition applies
};

// The three percentages multiply one after another, and a missing one counts as 0. A price of 10
// with 21, 10 and -5 percent gives 10 * 1.21 * 1.10 * 0.95 = 12.6445.
const QString kPardosana =
    QStringLiteral("(O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100)*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
                   "100))*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/"
                   "100.00)");
const QString kParvPard = QStringLiteral("O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)");

// The values follow the field order of KartinasVeids. Nearly all are strings, so two swapped
// entries would still compile and only show up as wrong columns or failing SQL.
KartinasVeids VeidaApraksts(int flag) {
    switch (flag) {
    case KvSanemsana:
        return {flag,
                "O_PAVADZ",
                "O_PRECE",
                "ISPAVADZ",
                "O_PAVADZ.DAT_SANEM",
                "N_KLIENT",
                "O_PAVADZ.ISKLIENT",
                "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)",
                "O_PRECE.PARD_CENA",
                "O_PAVADZ.ISNODALA",
                "0",
                "O_PAVADZ.NELEGALIZ",
                "",
                "NELEGALIZ",
                true,
                true};
    // A count belongs to a department, not a client: the name comes from N_DEPART and the client
    // condition is off. Its approval column is NEAPSTIPR, where the other kinds use NELEGALIZ.
    case KvAtlikums:
        return {flag,
                "O_PRATL_PAV",
                "O_PRATL_PRC",
                "ISPRATLPAV",
                "O_PRATL_PAV.DATUMS",
                "N_DEPART",
                "O_PRATL_PAV.ISNODALA",
                "O_PRATL_PRC.IEP_CENA",
                "O_PRATL_PRC.PARD_CENA",
                "O_PRATL_PAV.ISNODALA",
                "0",
                "O_PRATL_PAV.NEAPSTIPR",
                "",
                "NEAPSTIPR",
                false,
                true};
    // One transfer can give two rows: this kind sees it from ISNODALANO, the next one from
    // ISNODALAUZ, each with the other department in nodala2. The department condition tests
    // nodala, so a transfer from department 1 to 2 gives only this row when 1 alone is selected,
    // and both rows when both are.
    case KvParvNo:
        return {flag,
                "O_PARPAV",
                "O_PARPRC",
                "ISPARVPAV",
                "O_PARPAV.DATUMS",
                "N_DEPART",
                "O_PARPAV.ISNODALANO",
                "O_PARPRC.CENA",
                kParvPard,
                "O_PARPAV.ISNODALANO",
                "O_PARPAV.ISNODALAUZ",
                "O_PARPAV.NELEGALIZ",
                "",
                "NELEGALIZ",
                false,
                true};
    case KvParvUz:
        return {flag,
                "O_PARPAV",
                "O_PARPRC",
                "ISPARVPAV",
                "O_PARPAV.DATUMS",
                "N_DEPART",
                "O_PARPAV.ISNODALAUZ",
                "O_PARPRC.CENA",
                kParvPard,
                "O_PARPAV.ISNODALAUZ",
                "O_PARPAV.ISNODALANO",
                "O_PARPAV.NELEGALIZ",
                "",
                "NELEGALIZ",
                false,
                true};
    case KvIzrakstisana:
        return {flag,
                "O_PAVOUT",
                "O_PRCOUT",
                "ISPAVOUT",
                "O_PAVOUT.DATUMS",
                "N_KLIENT",
                "O_PAVOUT.ISKLIENT",
                "O_PRCOUT.IEP_CENA",
                kPardosana,
                "O_PAVOUT.ISNODALA",
                "0",
                "O_PAVOUT.NELEGALIZ",
                "",
                "NELEGALIZ",
                true,
                true};
    // Both kinds of return share O_ATGPAV and O_ATGPRC and are split by FROM_WHAT. The price
    // columns change sides with the direction: here CENA is the purchase price and IEP_CENA the
    // base of the sale price, and for a return from a buyer it is the other way round.
    case KvAtgrPiegadatajam:
        return {flag,
                "O_ATGPAV",
                "O_ATGPRC",
                "ISATGPAV",
                "O_ATGPAV.DATUMS",
                "N_KLIENT",
                "O_ATGPAV.ISKLIENT",
                "O_ATGPRC.CENA",
                "O_ATGPRC.IEP_CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100)",
                "O_ATGPAV.ISNODALA",
                "0",
                "O_ATGPAV.NELEGALIZ",
                " AND O_ATGPAV.FROM_WHAT = 1",
                "NELEGALIZ",
                true,
                true};
    case KvAtgrNoPirceja:
        return {flag,
                "O_ATGPAV",
                "O_ATGPRC",
                "ISATGPAV",
                "O_ATGPAV.DATUMS",
                "N_KLIENT",
                "O_ATGPAV.ISKLIENT",
                "O_ATGPRC.IEP_CENA",
                "O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100)",
                "O_ATGPAV.ISNODALA",
                "0",
                "O_ATGPAV.NELEGALIZ",
                " AND O_ATGPAV.FROM_WHAT = 2",
                "NELEGALIZ",
                true,
                true};
    // Repricing and promotion acts share these tables. PZ_VEIDS keeps them apart: empty or 0 comes
    // here and 1 goes to the default case, so no act is listed under both kinds.
    case KvParcenosana:
        return {flag,
                "O_PARCPV",
                "O_PARCPR",
                "ISPARCPV",
                "O_PARCPV.DATUMS",
                "N_DEPART",
                "O_PARCPV.ISNODALA",
                "O_PARCPR.CENA_NO",
                "O_PARCPR.CENA_UZ",
                "O_PARCPV.ISNODALA",
                "0",
                "O_PARCPV.NELEGALIZ",
                " AND (O_PARCPV.PZ_VEIDS IS NULL OR O_PARCPV.PZ_VEIDS=0)",
                "NELEGALIZ",
                false,
                false};
    case KvPasutijums:
        return {flag,
                "O_PASPAV",
                "O_PASPRC",
                "ISPASPAV",
                "O_PASPAV.DATUMS",
                "N_KLIENT",
                "O_PASPAV.ISKLIENT",
                "0.00",
                "O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100)*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100)",
                "O_PASPAV.ISNODALA",
                "0",
                "O_PASPAV.NELEGALIZ",
                "",
                "NELEGALIZ",
                true,
                false};
    default: // promotion acts print as approved whatever their header says
        return {flag,
                "O_PARCPV",
                "O_PARCPR",
                "ISPARCPV",
                "O_PARCPV.DATUMS",
                "N_DEPART",
                "O_PARCPV.ISNODALA",
                "O_PARCPR.CENA_NO",
                "O_PARCPR.CENA_UZ",
                "O_PARCPV.ISNODALA",
                "0",
                "'F'",
                " AND O_PARCPV.PZ_VEIDS=1",
                "NELEGALIZ",
                false,
                false};
    }
}

// Only 2 to 6 choose a numbered column: "3" gives ARTIKULS3, while "1", "7", an empty text or one
// that is not a number gives plain ARTIKULS, as toInt yields 0 when it fails.
QString ArtikulaKolonna(const QString& nr) {
    const int n = nr.trimmed().toInt();
    return n >= 2 && n <= 6 ? QStringLiteral("N_KLPREC.ARTIKULS%1").arg(n)
                            : QStringLiteral("N_KLPREC.ARTIKULS");
}

// Writes the SELECT of one kind. UNION ALL matches columns by position, so each kind must give the
// same columns in the same order, and the casts give them the same types. The values of the
// conditions are added to parametri, which the whole union shares.
QString VeidaSelect(const KartinasVeids& v, const KartinasPieprasijums& p, int apstiprinasana,
                    const QString& artikuls, qint64 sertifikats, db::Params& parametri) {
    // Only a sale on the standard card reads the line flag and DAUDZUMS_NOCEN; otherwise both are
    // 0. StatusaKods looks at them for the standard card alone.
    const bool pardosana = v.flag == KvIzrakstisana && p.Forma == KartinasForma::Standarta;
    const QString iepCena = v.flag == KvSanemsana && p.Forma == KartinasForma::Papildcena3
                                ? QStringLiteral("O_PRECE.CENA_PAP3")
                                : v.iepCena;
    // The first two arg calls fill %1 and %2, and the last call fills %3 to %9 in the order of its
    // seven texts. %5, the line table, is used three times. Moving a text in that list moves it to
    // another column.
    QString s =
        QStringLiteral(
            "SELECT CAST(N_KLPREC.GNOS AS VARCHAR(250)) PRECE, CAST(%1 AS DATE) DATUMS, %2 AS FLAG, "
            "CAST(%3 AS VARCHAR(25)) ARTIKULS, CAST(NOS.GNOS AS VARCHAR(250)) KLIENTS, "
            "CAST(N_KLPREC.MERVIENIBA AS VARCHAR(15)) MERVIENIBA, CAST(%4 AS DOUBLE PRECISION) IEP_CENA, "
            "CAST(%5.DAUDZUMS AS DOUBLE PRECISION) DAUDZUMS, CAST(%6 AS DOUBLE PRECISION) PARD_CENA, "
            "CAST(%7.NR_PAVADZ AS VARCHAR(15)) NR_PAVADZ, CAST(%5.ISPRECE AS INTEGER) ISPRECE, "
            "CAST(%8 AS INTEGER) ISNODALA, CAST(%9 AS INTEGER) ISNODALA2, CAST(%5.ISN AS INTEGER) ISN, ")
            .arg(v.datums)
            .arg(v.flag)
            .arg(artikuls, iepCena, v.rindas, v.pardCena, v.galva, v.nodala, v.nodala2);
    s += QStringLiteral("CAST(%1 AS VARCHAR(1)) NELEGALIZ, CAST(N_KLPREC.NERIEPCENUUSER AS VARCHAR(1)) "
                        "NERIEPCENUUSER, CAST(%2 AS DOUBLE PRECISION) DAUDZUMS_NOCEN, CAST(%3 AS INTEGER) "
                        "FLAG_PRCOUT ")
             .arg(v.statuss,
                  pardosana ? QStringLiteral("COALESCE(O_PRCOUT.DAUDZUMS_NOCEN, 0)") : QStringLiteral("0"),
                  pardosana ? QStringLiteral("COALESCE(O_PRCOUT.FLAG, 0)") : QStringLiteral("0"));
    // the forms' own columns come last, so the sort keys keep their places
    QString strv;
    if (p.Forma == KartinasForma::Strukturv) {
        s += QStringLiteral(
                 ", CAST(%1.ISKLSTRV AS INTEGER) ISKLSTRV, CAST(STRV.GNOS AS VARCHAR(200)) STRUKTURV ")
                 .arg(v.galva);
        // KartinasVeidi gives this form only sales and orders, so ISKLSTRV is asked of O_PAVOUT
        // and O_PASPAV alone. The outer join keeps documents for which N_KL_STRV has no row.
        strv = QStringLiteral(" LEFT JOIN N_KL_STRV STRV ON STRV.ISN = %1.ISKLSTRV").arg(v.galva);
    } else if (p.Forma == KartinasForma::Akcizeta) {
        s += QStringLiteral(", CAST(%1.ISN AS INTEGER) ISPAVADZ ").arg(v.galva);
    } else if (p.Forma == KartinasForma::Sertifikati) {
        // lines without a certificate never take part
        s += QStringLiteral(
                 ", CAST(%1.ISSERTIF AS INTEGER) ISSERTIF, CAST(N_SERTIF.GNOS AS VARCHAR(200)) SERTIF ")
                 .arg(v.rindas);
        strv = QStringLiteral(" JOIN N_SERTIF ON N_SERTIF.ISN = %1.ISSERTIF").arg(v.rindas);
    }
    s += QStringLiteral("FROM %1 JOIN %2 ON %2.%3 = %1.ISN JOIN N_KLPREC ON N_KLPREC.ISN = %2.ISPRECE "
                        "LEFT JOIN %4 NOS ON NOS.ISN = %5%7 WHERE %6 BETWEEN :DATNO AND :DATLIDZ")
             .arg(v.galva, v.rindas, v.saite, v.nosaukumi, v.nosaukumaKol, v.datums, strv);
    s += v.papildus;

    // the excise card lists repricing acts whatever their approval
    const bool arApstiprinajumu = !(p.Forma == KartinasForma::Akcizeta && v.flag == KvParcenosana);
    const QString apst = v.galva + QLatin1Char('.') + v.apstiprinajums;
    // 'T' marks a document that is not approved, so NULL and an empty text count as approved. NULL
    // has to be named, because a comparison with it is never true in SQL. With 0 no condition is
    // added and both sorts are listed.
    if (arApstiprinajumu && apstiprinasana == 1)
        s += QStringLiteral(" AND (%1 != 'T' OR %1 IS NULL OR %1='') ").arg(apst);
    else if (arApstiprinajumu && apstiprinasana == 2)
        s += QStringLiteral(" AND %1 = 'T' ").arg(apst);

    // The conditions are written on common names, and this list says which column each name stands
    // for in this kind. N_KLIENT.ISN changes with the request: it is the client of the document
    // with KlientiNoDokumenta, and otherwise the goods item's own ISPRKLIENT.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), v.nodala)
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), v.rindas + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("N_KLIENT.ISN"), p.KlientiNoDokumenta ? v.galva + QStringLiteral(".ISKLIENT")
                                                                  : QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    std::vector<const db::Condition*> nos{&p.NodaluWhere, &p.PrecuGrupuWhere, &p.PrecuWhere};
    // Kinds without a client skip this condition, as their header is tied to a department and the
    // mapped ISKLIENT column is not meant for them.
    if (v.klienti) nos.push_back(&p.KlientuWhere);
    nos.insert(nos.end(), {&p.Papild1GrupuWhere, &p.Papild2GrupuWhere, &p.Papild3GrupuWhere});
    int n = 0;
    for (const db::Condition* c : nos) {
        // Empty conditions are counted too, so a condition keeps its number within a kind
        // whichever others are filled in. The goods condition is third and binds under K, the
        // kind's number and _3_.
        ++n;
        if (c->isEmpty()) continue;
        // each kind and fragment binds under its own names
        const QString prefikss = QStringLiteral("K%1_%2_").arg(v.flag).arg(n);
        s += QStringLiteral(" AND ") + c->sql(k, prefikss);
        const db::Params pp = c->params(prefikss);
        for (const auto& [nosaukums, vertiba] : pp.items())
            parametri.set(nosaukums, vertiba);
    }
    // A negative key means that no certificate was asked for. The key 0, given for a name not on
    // file, still adds the condition.
    if (sertifikats >= 0 && v.sertifikats) s += QStringLiteral(" AND %1.ISSERTIF = :SERTIF").arg(v.rindas);
    if (p.Forma == KartinasForma::Sertifikati && !p.Sertifikats.isEmpty())
        s += QStringLiteral(" AND N_SERTIF.GNOS = :SERTNOS");
    return s;
}

// The kinds a card lists for the choices, in the union's order.
std::vector<int> KartinasVeidi(const KartinasPieprasijums& p, qint64 sertifikats, bool& bezAtlikumiem) {
    // Choice 0 is everything, 1 receipts only, 2 sales only and 3 everything but orders, so visas
    // covers 0 and 3. Outside the certificate card, another number leaves the list empty.
    const int o = p.Operacijas;
    const bool visas = o == 0 || o == 3;
    const bool arSert = sertifikats >= 0;
    std::vector<int> veidi;
    bezAtlikumiem = false;
    // The certificate card has a fixed list and does not look at the chosen operations.
    if (p.Forma == KartinasForma::Sertifikati)
        return {KvAtlikums,     KvSanemsana,     KvParvUz,          KvParvNo,
                KvIzrakstisana, KvAtgrNoPirceja, KvAtgrPiegadatajam};
    if (p.Forma == KartinasForma::Strukturv) {
        if (visas || o == 2) veidi.push_back(KvIzrakstisana);
        // a certificate name not on file still lists the orders
        if (o == 0 && sertifikats < 1) veidi.push_back(KvPasutijums);
        return veidi;
    }
    if (visas || o == 1) veidi.push_back(KvSanemsana);
    // Counts and transfers carry departments instead of clients, so they drop out when the client
    // is taken from the document. They are also left out for choices 1 and 2, and the flag lets
    // the card's heading say so.
    if (!p.KlientiNoDokumenta && visas)
        veidi.insert(veidi.end(), {KvAtlikums, KvParvNo, KvParvUz});
    else
        bezAtlikumiem = true;
    if (visas || o == 2) veidi.push_back(KvIzrakstisana);
    if (visas) veidi.insert(veidi.end(), {KvAtgrPiegadatajam, KvAtgrNoPirceja});
    if (p.Forma == KartinasForma::Papildcena3) return veidi;
    // Repricing acts, orders and promotion acts take no certificate condition. With a certificate
    // chosen they would list lines that have nothing to do with it, so they are left out.
    if (visas && !arSert) veidi.push_back(KvParcenosana);
    if (o == 0 && !arSert) veidi.push_back(KvPasutijums);
    if (visas && !arSert && p.Forma == KartinasForma::Standarta) veidi.push_back(KvAkcija);
    return veidi;
}

} // namespace

// Pads to ten characters, so 12.5 becomes four spaces and 12.500 and the balances line up. A
// longer number is not cut.
QString Daudzums10(double v) {
    return QString::asprintf("%10.3f", v);
}

// A number that is none of these kinds gives an empty text.
QString KartinasOperacija(int flag) {
    switch (flag) {
    case KvSanemsana:
        return QStringLiteral("Saņemšana");
    case KvParvUz:
        return QStringLiteral("Pārv. +");
    case KvAtgrNoPirceja:
        return QStringLiteral("Atgr.+");
    case KvParcenosana:
        return QStringLiteral("Pārcen.");
    case KvIzrakstisana:
        return QStringLiteral("Izrakst.");
    case KvParvNo:
        return QStringLiteral("Pārv. -");
    case KvAtgrPiegadatajam:
        return QStringLiteral("Atgr.-");
    case KvAtlikums:
        return QStringLiteral("Atlikums");
    case KvPasutijums:
        return QStringLiteral("Pasūt.");
    case KvAkcija:
        return QStringLiteral("Akcija");
    }
    return {};
}

// The excise card gets an empty name, and a form without a case of its own gets the name of the
// standard card.
QString KartinasFails(KartinasForma f) {
    switch (f) {
    case KartinasForma::Papildcena3:
        return QStringLiteral("PrecuKartina3Papildcena.XLSX");
    case KartinasForma::Akcizeta:
        return {};
    case KartinasForma::Sertifikati:
        return QStringLiteral("SertifikatuKartina.XLSX");
    default:
        return QStringLiteral("PrecuKartina.XLSX");
    }
}

// Returns the text without a sort order, together with its parameters and the heading texts for
// operations and approval. The caller adds ORDER BY, which has to stand after the last SELECT of
// the union.
KartinasSql PrecuKartinasSql(db::Connection& c, const KartinasPieprasijums& p, db::Transaction* tr) {
    KartinasSql r;
    const KartinasForma f = p.Forma;
    // the excise card knows no certificates; the certificate card joins them by name
    if (!p.Sertifikats.isEmpty() && f != KartinasForma::Akcizeta && f != KartinasForma::Sertifikati) {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_SERTIF WHERE GNOS=:GNOS"), tr);
        q.setParam(u"GNOS", p.Sertifikats);
        q.open();
        // A name not on file gives 0 and not a negative key, so the certificate condition stays in
        // force and an unknown name does not turn into a card for all certificates.
        r.sertifikats = q.eof() ? 0 : q.field(0).asInt64();
    }
    const int o = p.Operacijas;
    static const QString operacijas[] = {QStringLiteral("Visas"), QStringLiteral("Tikai saņemšana"),
                                         QStringLiteral("Tikai izrakstīšana"),
                                         QStringLiteral("Visas bez pasūtījumiem")};
    // A choice outside 0 to 3 leaves the text empty and does not read past the end of the array.
    r.operacijas = o >= 0 && o <= 3 ? operacijas[o] : QString();
    if (f == KartinasForma::Strukturv && o == 0) r.operacijas = QStringLiteral("Izrakstīšana un pasūtījumi");
    // the card in the third additional price shows approved documents only; the certificate card all
    const int apstiprinasana = f == KartinasForma::Papildcena3   ? 1
                               : f == KartinasForma::Sertifikati ? 0
                                                                 : p.Apstiprinasana;
    r.statuss = apstiprinasana == 1   ? QStringLiteral("Tikai apstiprinātās operācijas")
                : apstiprinasana == 2 ? QStringLiteral("Tikai neapstiprinātās operācijas")
                                      : QStringLiteral("Visas");
    bool bezAtlikumiem = false;
    std::vector<int> veidi = KartinasVeidi(p, r.sertifikats, bezAtlikumiem);
    if (bezAtlikumiem) r.operacijas += QStringLiteral(" Bez atlikumiem un pārvietošanas");
    // no kind asked for: the columns of a sale and no row, so the card prints empty
    const bool tuksa = veidi.empty();
    if (tuksa) veidi.push_back(KvIzrakstisana);

    const QString artikuls = ArtikulaKolonna(f == KartinasForma::Akcizeta ? QString() : p.ArtikulaNr);
    for (int v : veidi) {
        if (!r.teksts.isEmpty()) r.teksts += QStringLiteral(" UNION ALL ");
        r.teksts += VeidaSelect(VeidaApraksts(v), p, apstiprinasana, artikuls, r.sertifikats, r.parametri);
    }
    // An empty list was given exactly one kind above, so this lands in the only SELECT. In a union
    // it would restrict the last SELECT alone.
    if (tuksa) r.teksts += QStringLiteral(" AND 1=0");
    r.parametri.set(QStringLiteral("DATNO"), QDateTime(p.DatumsNo, QTime(0, 0)));
    r.parametri.set(QStringLiteral("DATLIDZ"), QDateTime(p.DatumsLidz, QTime(0, 0)));
    // Both certificate parameters are set only when the text names them, which keeps the parameter
    // list in step with the kinds that were put in.
    if (r.sertifikats >= 0 && r.teksts.contains(QLatin1String(":SERTIF")))
        r.parametri.set(QStringLiteral("SERTIF"), r.sertifikats);
    if (r.teksts.contains(QLatin1String(":SERTNOS")))
        r.parametri.set(QStringLiteral("SERTNOS"), p.Sertifikats);
    return r;
}

namespace {

// Fills in the display texts of a row: the quantity on the received or the issued side, the other
// party, the goods name with its unit, and the operation. A quantity of 0 leaves its side empty,
// 2.5 shows as 2.500, and a promotion act fills neither side.
void Aprekinat(db::Connection& c, KartinasRinda& r, KartinasForma f) {
    // the certificate card's count sets the balance and shows no quantity
    switch (f == KartinasForma::Sertifikati && r.Flag == KvAtlikums ? 0 : r.Flag) {
    case KvSanemsana:
    case KvParvUz:
    case KvAtgrNoPirceja:
    case KvParcenosana:
    case KvAtlikums:
    case KvPasutijums:
        r.SanemtsDaudzums = r.Daudzums == 0 ? QString() : QString::number(r.Daudzums, 'f', 3);
        break;
    case KvIzrakstisana:
    case KvParvNo:
    case KvAtgrPiegadatajam:
        r.IzdotsDaudzums = r.Daudzums == 0 ? QString() : QString::number(r.Daudzums, 'f', 3);
        break;
    default:
        break;
    }
    // a department that no longer exists leaves its side of the arrow empty
    const auto cita = [&] {
        return ApgrieztsTeksts(
            GetNotUseString(c, QStringLiteral("N_DEPART"), int(r.IsNodala2), QStringLiteral("GNOS")));
    };
    // Klients holds the name of the row's own department here, and cita looks up the other one. A
    // transfer from A to B therefore reads A->B on both of its rows.
    if (r.Flag == KvParvUz)
        r.KlientsNodala = cita() + QStringLiteral("->") + r.Klients;
    else if (r.Flag == KvParvNo)
        r.KlientsNodala = ApgrieztsTeksts(r.Klients) + QStringLiteral("->") + cita();
    else if (f == KartinasForma::Strukturv && !r.Strukturv.isEmpty())
        r.KlientsNodala = r.Klients + QLatin1Char('/') + r.Strukturv;
    else
        r.KlientsNodala = r.Klients;
    r.KlientsNodala.truncate(60);
    r.NosaukMervieniba = (r.Prece + QStringLiteral(" /") + r.Mervieniba + QStringLiteral("/")).left(100);
    r.OperacijaTXT = KartinasOperacija(r.Flag);
}

// Gives A for an approved document and N for one that is not. On the standard card line flags 1024
// and 1025 replace that code, while a flag below 2 with DAUDZUMS_NOCEN above 0 extends it: an
// approved document becomes AN.
QString StatusaKods(const KartinasRinda& r, KartinasForma f) {
    const QString s = r.Neapstiprinats ? QStringLiteral("N") : QStringLiteral("A");
    if (f != KartinasForma::Standarta) return s;
    if (r.FlagPrcout == 1024) return QStringLiteral("L");
    if (r.FlagPrcout == 1025) return QStringLiteral("NL");
    // other line flags take the document's own code
    if (r.FlagPrcout < 2 && r.DaudzumsNocen > 0) return s + QLatin1Char('N');
    return s;
}

// Pabeigt prices both the opening and the closing balance through this, so the two values rest on
// the same price expressions.
double PedejaCena(db::Connection& c, qint64 prece, qint64 nodala, const QDate& d, db::Transaction* tr) {
    return PedejaIepirkumaCena(c, int(prece), int(nodala), QStringLiteral("CENA*(1+ATLAIDE/100)"),
                               QStringLiteral("CENA"), d, tr);
}

// The line and document tables of a kind, for the operation log.
std::pair<QString, QString> VeidaTabulas(int flag) {
    const KartinasVeids v = VeidaApraksts(flag);
    return {v.rindas, v.galva};
}

} // namespace

// The date in the year 1000 stands for no row yet, so that the first count is not taken for a
// further count of the same day.
KartinasGaita::KartinasGaita(db::Connection& c, const KartinasPieprasijums& p, db::Transaction* tr)
    : m_c(c), m_tr(tr), m_p(p), m_datums(1000, 1, 1) {
    // the selected departments, once: the opening balance sums over them; a card of every department
    // opens at the stock of every department, as its rows move them all
    if (!p.NeveiktAtlikumuAprekinu) {
        // The condition is written on ISNODALA; in N_DEPART the same value is the table's own key.
        db::ColumnList kol;
        kol.add(QStringLiteral("ISNODALA"), QStringLiteral("ISN"));
        db::Query q(c,
                    p.NodaluWhere.isEmpty()
                        ? QStringLiteral("SELECT ISN FROM N_DEPART")
                        : QStringLiteral("SELECT ISN FROM N_DEPART WHERE ") + p.NodaluWhere.sql(kol),
                    tr);
        p.NodaluWhere.bind(q);
        for (q.open(); !q.eof(); q.next())
            m_nodalas.push_back(q.field(0).asInt64());
    }
}

// Adds up the stock of the goods item over the departments read in the constructor, and gives 0
// when there are none. AtlikumiNoBeigam passes the last date of the period, so there the result is
// the closing stock.
double KartinasGaita::SakumaAtlikums(const KartinasRinda& r, const QDate& datums) {
    double atl = 0;
    for (qint64 n : m_nodalas)
        atl += ZovadeAtlikumsProc(m_c, m_tr, int(r.IsPrece), int(n), datums);
    return atl;
}

// The card in the third price opens from the closing stock: movements of the period are undone,
// receipts taken off and issues put back. With 10 at the end, 4 received and 3 sold, the opening
// is 10 - 4 + 3 = 9, and walking forward again gives 9 + 4 - 3 = 10. Apstradat looks the result up
// by goods key.
void KartinasGaita::AtlikumiNoBeigam(const std::vector<KartinasRinda>& rindas) {
    m_noBeigam.clear();
    if (m_p.NeveiktAtlikumuAprekinu) return;
    // one pass: a goods item's rows run together, as the card sorts by the goods key after the article
    for (size_t i = 0; i < rindas.size();) {
        // The inner loop starts at this same row and so moves i on at least once. Rows of one
        // goods item that did not stand together would start it afresh and overwrite its earlier
        // result.
        const qint64 prece = rindas[i].IsPrece;
        double atl = SakumaAtlikums(rindas[i], m_p.DatumsLidz), korekcija = 0;
        for (; i < rindas.size() && rindas[i].IsPrece == prece; ++i) {
            const KartinasRinda& r = rindas[i];
            switch (r.Flag) {
            case KvSanemsana:
            case KvParvUz:
            case KvAtgrNoPirceja:
                korekcija -= r.Daudzums;
                break;
            case KvIzrakstisana:
            case KvParvNo:
            case KvAtgrPiegadatajam:
                korekcija += r.Daudzums;
                break;
            case KvAtlikums:
                atl = r.Daudzums, korekcija = 0;
                break;
            default:
                break;
            }
        }
        m_noBeigam[prece] = atl + korekcija;
    }
}

// Finds the third price for a row. A receipt has its own, as VeidaSelect puts CENA_PAP3 into its
// purchase price. Other rows take it from the newest receipt line with the same purchase price to
// the cent, and failing that from the latest receipt up to the row's day. Without either the
// result is 0.
double KartinasGaita::TresaCena(const KartinasRinda& r) {
    if (r.Flag == KvSanemsana) return r.IepCena; // the line's own third price
    // A whole number of cents makes a dependable map key, which a double would not: 1.15 * 100 can
    // come out just under 115, and qRound64 settles it at 115.
    const qint64 centi = qRound64(core::roundHalfEven(r.IepCena, 2) * 100);
    double cena = 0;
    const auto kesa = m_tresasCenas.find({r.IsPrece, centi});
    if (kesa != m_tresasCenas.end()) {
        cena = kesa->second;
    } else {
        // both sides rounded by the database, so a bound price finds its own receipts
        cena = db::scalar<double>(
            m_c,
            QStringLiteral("SELECT FIRST 1 O_PRECE.CENA_PAP3 FROM O_PRECE WHERE "
                           "O_PRECE.ISPRECE = :ISPRECE AND "
                           "ROUND(O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100),2) = ROUND(:CENA,2) "
                           "ORDER BY O_PRECE.ISN DESC"),
            {{"ISPRECE", r.IsPrece}, {"CENA", double(centi) / 100}}, 0.0, m_tr);
        // A price of 0 is kept as well, so a pair without a match does not repeat the first query.
        // The second query depends on the row's date and is not cached.
        m_tresasCenas[{r.IsPrece, centi}] = cena;
    }
    if (cena != 0) return cena;
    // The bound is midnight after the row's day, so receipts at any hour of that day still count:
    // a row of 5 March takes those before 6 March 00:00.
    return db::scalar<double>(
        m_c,
        QStringLiteral("SELECT FIRST 1 O_PRECE.CENA_PAP3 FROM O_PRECE JOIN O_PAVADZ ON "
                       "O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE O_PRECE.ISPRECE = :ISPRECE "
                       "AND O_PAVADZ.DAT_SANEM < :DATUMS ORDER BY O_PAVADZ.DAT_SANEM DESC, "
                       "O_PRECE.ISN DESC"),
        {{"ISPRECE", r.IsPrece}, {"DATUMS", QDateTime(r.Datums.addDays(1), QTime(0, 0))}}, 0.0, m_tr);
}

// Finds who entered the row from the newest J or L entry in the operation log. The line is asked
// first and the document header only when the line has no entry, and without either the name stays
// empty. IsPavadz, the header key, is selected for the excise card only.
QString KartinasGaita::Registretajs(const KartinasRinda& r) {
    const auto [rindas, galva] = VeidaTabulas(r.Flag);
    const auto lietotajs = [&](const QString& baze, qint64 isn) {
        return db::scalar<QString>(
            m_c,
            QStringLiteral("SELECT FIRST 1 O_OPERACIJAS.IEVKODS FROM O_OPERACIJAS WHERE "
                           "O_OPERACIJAS.BAZE = :BAZE AND O_OPERACIJAS.ISN_BAZE = :ISN AND "
                           "(O_OPERACIJAS.TAUSTINS='J' OR O_OPERACIJAS.TAUSTINS='L') "
                           "ORDER BY O_OPERACIJAS.IEVDAT DESCENDING"),
            {{"BAZE", baze}, {"ISN", isn}}, QString(), m_tr);
    };
    QString vards = lietotajs(rindas, r.Isn);
    if (vards.isEmpty()) vards = lietotajs(galva, r.IsPavadz);
    if (vards.isEmpty()) return {};
    const QString kods = KodetTekstu(vards);
    // Users are cached by encoded name, and one that was not found is remembered with an empty
    // name, so each user costs a single query.
    const auto kesa = m_lietotaji.find(kods);
    if (kesa != m_lietotaji.end()) return kesa->second;
    // a user who no longer exists leaves the name empty
    const QString pilns = DekodetTekstu(db::scalar<QString>(
        m_c, QStringLiteral("SELECT FIRST 1 O_USERS.FULLNAME FROM O_USERS WHERE O_USERS.GNOS = :GNOS"),
        {{"GNOS", kods}}, QString(), m_tr));
    m_lietotaji[kods] = pilns;
    return pilns;
}

// Returns the balance before the row. Within one pair of goods item and certificate that is the
// running balance; for a new pair the opening stock is read and becomes the running balance. The
// new pair is stored here, so the caller has to test for a new group beforehand.
double KartinasGaita::GrupasSakums(const KartinasRinda& r) {
    if (r.IsPrece == m_prece && r.IsSertif == m_sertif) return k.atlikums;
    m_prece = r.IsPrece;
    m_sertif = r.IsSertif;
    double atl = 0;
    // The stock is taken as of the day before the period, because the rows of the first day are
    // themselves added on the way.
    const QDate vakar = m_p.DatumsNo.addDays(-1);
    // the opening balance sums the selected departments, as the goods card's does
    if (m_p.NodaluWhere.isEmpty())
        atl = ZovadeAtlikumsSertifProc(m_c, m_tr, int(r.IsPrece), int(r.IsNodala), int(r.IsSertif), vakar);
    else
        for (qint64 n : m_nodalas)
            atl += ZovadeAtlikumsSertifProc(m_c, m_tr, int(r.IsPrece), int(n), int(r.IsSertif), vakar);
    k.atlikums = atl;
    return atl;
}

// Takes one row further and changes the shared state, so rows must come once each and in the
// sorted order. The certificate card and the Strukturv form leave early: the first keeps only its
// own balance, the second none at all.
void KartinasGaita::Apstradat(KartinasRinda& r) {
    const KartinasForma f = m_p.Forma;
    Aprekinat(m_c, r, f);
    r.Statuss = StatusaKods(r, f);
    if (f == KartinasForma::Sertifikati) {
        // the group is the pair of goods item and certificate
        r.pirmaPrecei = r.IsPrece != m_prece || r.IsSertif != m_sertif;
        // On the later rows of a group this is the balance before the row, as its quantity is
        // added or taken off only afterwards.
        r.SakAtlikums = GrupasSakums(r);
        double& atl = k.atlikums;
        switch (r.Flag) {
        case KvSanemsana:
        case KvParvUz:
        case KvAtgrNoPirceja:
            atl += r.Daudzums;
            break;
        case KvIzrakstisana:
        case KvParvNo:
        case KvAtgrPiegadatajam:
            atl -= r.Daudzums;
            break;
        case KvAtlikums:
            atl = r.Daudzums;
            break;
        default:
            break;
        }
        r.AtlikumsTXT = Daudzums10(atl);
        return;
    }
    if (r.IsPrece != m_prece) r.pirmaPrecei = true;
    // m_prece still has to be stored here, or each row would look like the first of its goods
    // item.
    if (f == KartinasForma::Strukturv) { // no balance, no totals
        m_prece = r.IsPrece;
        return;
    }
    // This replaces the price read from the database, and TresaCena needs that original price for
    // its search, so it may run only once per row.
    if (f == KartinasForma::Papildcena3) r.IepCena = TresaCena(r);
    if (f == KartinasForma::Akcizeta) {
        r.Numurs = ++m_numurs;
        r.Ievkods = Registretajs(r);
    }
    double& atl = k.atlikums;
    // The totals run on over the whole card, while the balance starts again with each goods item.
    KartinasKopsummas& t = k.kopsummas;
    const QDate vakar = m_p.DatumsNo.addDays(-1);
    if (r.pirmaPrecei) {
        // a new goods item starts its own day: its first count replaces, never adds
        m_veids = -1;
        m_datums = QDate(1000, 1, 1);
        atl = 0;
        m_nodaluAtl.clear();
        m_nodaluAkts.clear();
        if (!m_p.NeveiktAtlikumuAprekinu) {
            // This form takes the opening worked out from the end. A goods item missing from the
            // map opens at 0.
            if (f == KartinasForma::Papildcena3) {
                const auto i = m_noBeigam.find(r.IsPrece);
                atl = i != m_noBeigam.end() ? i->second : 0;
            } else {
                // Each department's stock is stored and added in one step, so the balance starts
                // as the exact sum of its parts. The count branch below relies on that.
                for (qint64 n : m_nodalas)
                    atl += m_nodaluAtl[n] = ZovadeAtlikumsProc(m_c, m_tr, int(r.IsPrece), int(n), vakar);
            }
            // The opening goes in front of the first row's own balance, which is appended further
            // down, so the first row shows both. With the balance calculation switched off no
            // opening is shown and the balance counts from 0.
            r.AtlikumsTXT = QStringLiteral("Sāk.atl.=") + Daudzums10(atl).trimmed() + QLatin1Char(' ');
            // only the last goods item's opening value is shown: its price is read once, at the end
            if (f == KartinasForma::Standarta) m_sakums = {atl, r.IsPrece, r.IsNodala};
        }
        k.sakAtlSummaPrecesAtzime = r.NeriepCenuUser;
    }
    // The last row leaves its goods item and department here, and Pabeigt uses them to price the
    // closing balance.
    m_prece = r.IsPrece;
    m_nodala = r.IsNodala;
    m_arRindam = true;
    // the balance is the sum of the departments' own: a count replaces its department's part only;
    // the card in the third price walks one balance back from the end and keeps it whole
    const qint64 dala = f == KartinasForma::Papildcena3 ? 0 : r.IsNodala;
    if (f == KartinasForma::Papildcena3 && r.pirmaPrecei) m_nodaluAtl = {{0, atl}};
    // A department without an opening stock gets an entry of 0. The reference is taken after the
    // map has been reset for a new goods item, since replacing the contents would leave it
    // dangling.
    double& nod = m_nodaluAtl[dala];
    const double pirms = atl;

    switch (r.Flag) {
    case KvSanemsana:
        atl += r.Daudzums, t.Sanemts += r.Daudzums;
        break;
    case KvParvUz:
        atl += r.Daudzums, t.ParvUz += r.Daudzums;
        break;
    case KvAtgrNoPirceja:
        atl += r.Daudzums, t.AtgrUz += r.Daudzums;
        break;
    case KvIzrakstisana:
        atl -= r.Daudzums, t.Izrakst += r.Daudzums;
        break;
    case KvParvNo:
        atl -= r.Daudzums, t.ParvNo += r.Daudzums;
        break;
    case KvAtgrPiegadatajam:
        atl -= r.Daudzums, t.AtgrNo += r.Daudzums;
        break;
    case KvAtlikums: {
        // the counts of one day in a department add up; otherwise the count is its part of the balance
        QDate& akts = m_nodaluAkts[dala];
        const bool turpina = dala == 0 ? m_veids == KvAtlikums && m_datums == r.Datums : akts == r.Datums;
        akts = r.Datums;
        // With departments 1 and 2 at 5 and 7 the balance is 12. A count of 4 in department 1
        // changes it by 4 - 5 to 11, and department 2 keeps its 7. A second count of 3 there on
        // the same day makes the part 4 + 3 = 7 and the balance 14.
        const double jauns = turpina ? nod + r.Daudzums : r.Daudzums;
        atl += jauns - nod;
        nod = jauns;
        t.IevAtlik += r.Daudzums;
        break;
    }
    default:
        break;
    }
    // Carries a movement over into the department's part, so that a later count takes off the
    // right amount. A count has already set the part itself.
    if (r.Flag != KvAtlikums) nod += atl - pirms;
    // Orders and promotion acts do not move stock and show no balance. A repricing act does not
    // move it either, but repeats the balance it finds.
    if (r.Flag != KvPasutijums && r.Flag != KvAkcija) r.AtlikumsTXT += Daudzums10(atl);
    // The single balance of the third-price card needs both values: there a count continues the
    // one before it only if that was the previous row and has the same date.
    m_veids = r.Flag;
    m_datums = r.Datums;
}

// Values the opening and the closing balance for the standard card once all rows are through. Both
// belong to the last goods item, as each new one overwrites m_sakums and the running balance. The
// opening is priced at the first date of the period and the closing at the last.
void KartinasGaita::Pabeigt() {
    if (m_p.Forma != KartinasForma::Standarta) return;
    if (m_sakums)
        k.sakAtlSumma =
            m_sakums->atlikums * PedejaCena(m_c, m_sakums->prece, m_sakums->nodala, m_p.DatumsNo, m_tr);
    m_sakums.reset();
    // Without rows there is no goods item to price, and the value is 0.
    k.beiguAtlSumma = m_arRindam ? k.atlikums * PedejaCena(m_c, m_prece, m_nodala, m_p.DatumsLidz, m_tr) : 0;
}

// The numbers are column positions in VeidaSelect, so a column put in before them would change the
// sort without an error. Position 19 is ISSERTIF, the first column that the certificate card adds
// after the common 18.
QString KartinasOrderBy(int kartosana, KartinasForma f) {
    // article, name, goods key, certificate key, date, kind
    if (f == KartinasForma::Sertifikati) return QStringLiteral(" ORDER BY 4,1,11,19,2,3,14");
    // the goods key after the article keeps two goods items with one article apart; the line key
    // makes rows of one date and kind come in one order
    if (kartosana == 0) return QStringLiteral(" ORDER BY 4,11,2,3,14");
    // Here the kind comes before the date, so the balance runs through all rows of one kind before
    // the next. Any other value gives no order at all.
    if (kartosana == 1) return QStringLiteral(" ORDER BY 4,11,3,2,14");
    return {};
}

// All rows are read before any is processed, because AtlikumiNoBeigam needs the complete list to
// work back from the end. Apstradat then goes through them in the same order.
PrecuKartina LasitPrecuKartinu(db::Connection& c, const KartinasPieprasijums& p, db::Transaction* tr) {
    KartinasGaita g(c, p, tr);
    g.k.sql = PrecuKartinasSql(c, p, tr);
    db::Query q(c, g.k.sql.teksts + KartinasOrderBy(p.Kartosana, p.Forma), tr);
    q.setParams(g.k.sql.parametri);
    for (q.open(); !q.eof(); q.next())
        g.k.rindas.push_back(KartinasGaita::Nolasit(q));
    if (p.Forma == KartinasForma::Papildcena3) g.AtlikumiNoBeigam(g.k.rindas);
    for (KartinasRinda& r : g.k.rindas)
        g.Apstradat(r);
    g.Pabeigt();
    // k is a member of a local object, so without the move the whole list of rows would be copied.
    return std::move(g.k);
}
