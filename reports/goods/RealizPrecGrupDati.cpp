#include "reports/goods/RealizPrecGrupDati.h"

#include "common/helpers/Datumi.h"
#include "platform/core/Error.h"

#include <QVariantList>
#include <algorithm>

namespace {

QString MenesaTeksts(int m) {
    // December's index is a multiple of 12: its year is one less than the quotient
    if (m % 12 != 0) return QStringLiteral("%1.%2").arg(m % 12).arg(m / 12);
    return QStringLiteral("12.%1").arg(m / 12 - 1);
}

// The conditions applied to the summed rows: on the rows' keys and on the goods and client cards.
const db::ColumnList& ProcKolonnas() {
    static const db::ColumnList k = [] {
        db::ColumnList l;
        l.add(QStringLiteral("ISNODALA"), QStringLiteral("MY_PROC.ISNODALA"))
            .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
            .add(QStringLiteral("ISPRECE"), QStringLiteral("MY_PROC.ISPRECE"))
            .add(QStringLiteral("ISKLIENT"), QStringLiteral("MY_PROC.ISKLIENT"))
            .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
            .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
        for (int i = 1; i <= 3; ++i)
            l.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
        return l;
    }();
    return k;
}

// The conditions applied to the procedure's rows before they are summed: the agent is summed away.
const db::ColumnList& ProcRinduKolonnas() {
    static const db::ColumnList k = [] {
        db::ColumnList l;
        l.add(QStringLiteral("ISNODALA"), QStringLiteral("P.ISNODALA"))
            .add(QStringLiteral("ISAGENTS"), QStringLiteral("P.ISAGENTS"))
            .add(QStringLiteral("MY_PROC.ISAGENTS"), QStringLiteral("P.ISAGENTS"))
            .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
        return l;
    }();
    return k;
}

} // namespace

std::vector<qint64> AtslegasNoOpcijas(const QVariant& vertiba) {
    std::vector<qint64> r;
    for (const QVariant& v : vertiba.toList()) {
        bool ok = false;
        const qint64 k = v.toLongLong(&ok);
        if (!ok) throw core::Error(QStringLiteral("Nodaļas atslēga nav skaitlis: %1").arg(v.toString()));
        r.push_back(k);
    }
    return r;
}

void PievienotParametrus(db::Params& p, const db::Params& no) {
    for (const auto& [n, v] : no.items())
        p.set(n, v);
}

QStringList MenesuVirsraksti(const QDate& no, const QDate& lidz, int kolonnas) {
    QStringList v;
    for (int k = 0; k < kolonnas; ++k)
        v << QString();
    const int sakums = MenesuIndekss(no);
    for (int m = sakums; m <= MenesuIndekss(lidz); ++m) {
        const int k = m - sakums;
        if (k >= kolonnas) break;
        v[k] = MenesaTeksts(m);
    }
    return v;
}

int MenesaKolonna(const QDate& datums, const QDate& no, int kolonnas) {
    if (!datums.isValid() || datums < no) return -1;
    const int k = MenesuIndekss(datums) - MenesuIndekss(no);
    return k < kolonnas ? k : -1;
}

std::vector<qint64> NodaluBloki(const std::vector<qint64>& koks, const std::vector<qint64>& iezimetas) {
    if (!iezimetas.empty()) return iezimetas;
    if (koks.empty()) return {};
    return {koks.front()};
}

RealizSql RealizPrecGrupSql(const RealizPrecGrupPieprasijums& p) {
    static const char* const vertibas[5][2] = {{"DAUDZUMS", "KOP_DAUDZ"},
                                               {"IEP_SUMMA", "KOP_IEP"},
                                               {"PARDAR_SUMMA", "KOP_PARDAR"},
                                               {"LITRAZA_SUMMA", "KOP_LITRAZA"},
                                               {"PARDBEZ_SUMMA", "KOP_PARDBEZ"}};
    const int veids = p.AtskaitesVeids >= 0 && p.AtskaitesVeids <= 4 ? p.AtskaitesVeids : 0;
    const QString vertiba = QString::fromLatin1(vertibas[veids][0]);
    const QString kopa = QString::fromLatin1(vertibas[veids][1]);

    // The procedure computes only the value asked for, and reads the returns only when they count.
    // Without an agent condition it sums each date's, goods item's, department's and client's rows
    // itself, so the rows come summed and only the names are joined to them. An agent condition needs
    // the agents' rows: they are summed here, over those small keys, before the names are joined.
    const bool agentuRindas = !p.AgentuWhere.isEmpty();
    // the department is the per-department procedure's argument, so its condition is not applied there
    const db::Condition nodalu = p.KartotPecGalaSummas ? db::Condition() : p.NodaluWhere;
    RealizSql r;
    // One call's summed rows as MY_PROC, with their value and total columns and the FLAG condition
    // still to be applied.
    QString pirms, pec, vertibasKolonna, kopasKolonna, karogs;
    if (agentuRindas) {
        // the agent condition may name the client card's agent
        db::Condition rindu = p.AgentuWhere;
        rindu.add(nodalu);
        pirms = QStringLiteral("(SELECT P.DATUMS, P.ISPRECE, P.ISNODALA, P.ISKLIENT, SUM(P.%1) DAUDZUMS, "
                               "P.%2 KARTOT FROM ")
                    .arg(vertiba, kopa);
        pec = QStringLiteral(" P JOIN N_KLIENT ON N_KLIENT.ISN = P.ISKLIENT WHERE 1=1") +
              rindu.andSql(ProcRinduKolonnas(), QStringLiteral("ATR")) +
              (p.NemtAtgriesanu ? QString() : QStringLiteral(" AND P.FLAG=1")) +
              QStringLiteral(" GROUP BY P.DATUMS, P.ISPRECE, P.ISNODALA, P.ISKLIENT, P.") + kopa +
              QStringLiteral(") MY_PROC");
        vertibasKolonna = QStringLiteral("MY_PROC.DAUDZUMS");
        kopasKolonna = QStringLiteral("MY_PROC.KARTOT");
        PievienotParametrus(r.parametri, rindu.params(QStringLiteral("ATR")));
    } else {
        pec = QStringLiteral(" MY_PROC");
        vertibasKolonna = QStringLiteral("MY_PROC.") + vertiba;
        kopasKolonna = QStringLiteral("MY_PROC.") + kopa;
        karogs = p.NemtAtgriesanu ? QString() : QStringLiteral(" AND MY_PROC.FLAG=1");
    }
    r.parametri.set(QStringLiteral("VEIDS"), veids);
    r.parametri.set(QStringLiteral("ATGRIESANA"), p.NemtAtgriesanu ? 1 : 0);
    r.parametri.set(QStringLiteral("APVIENOT"), agentuRindas ? 0 : 1);
    const QString argumenti = QStringLiteral(":VEIDS, :ATGRIESANA, :APVIENOT)");
    // the calls: all departments at once, or one per chosen department (a department chosen twice
    // runs once)
    QStringList izsaukumi;
    if (!p.KartotPecGalaSummas) {
        izsaukumi << QStringLiteral("REALIZPRECGRUPBEZSUM(:DATNO, :DATLIDZ, ") + argumenti;
    } else {
        std::vector<qint64> nodalas;
        for (const qint64 n : p.Nodalas) {
            if (std::find(nodalas.begin(), nodalas.end(), n) != nodalas.end()) continue;
            const QString param = QStringLiteral("NOD%1").arg(nodalas.size());
            izsaukumi << QStringLiteral("REALIZPRECGRUP(:DATNO, :DATLIDZ, :%1, ").arg(param) + argumenti;
            r.parametri.set(param, n);
            nodalas.push_back(n);
        }
    }
    const QString vertibuKolonnas =
        vertibasKolonna + QStringLiteral(" DAUDZUMS, ") + kopasKolonna + QStringLiteral(" KARTOT");
    // Each department's rows carry its key, so no two statements share a row: UNION ALL gives what
    // UNION would without sorting every row to find duplicates.
    const QString savieno = QStringLiteral(" UNION ALL ");

    if (!p.KartotPecGalaSummas || p.Grupesana == 1) {
        const QString kolonnas =
            (p.Grupesana == 1 ? QStringLiteral("SELECT N_PRGRUP.GNOS GRUPA, N_KLPREC.ISPRGRUPA, ")
                              : QStringLiteral("SELECT N_KLPREC.GNOS GRUPA, MY_PROC.ISPRECE ISPRGRUPA, ")) +
            QStringLiteral(
                "MY_PROC.DATUMS, N_KLPREC.ARTIKULS, MY_PROC.ISPRECE, MY_PROC.ISNODALA, MY_PROC.ISKLIENT, ") +
            vertibuKolonnas + QStringLiteral(", N_KLPREC.NERIEPCENUUSER FROM ") + pirms;
        db::Condition atlase;
        for (const db::Condition* c :
             {&p.PrecuGrupuWhere, &p.PrecuWhere, &p.Papild1GrupuWhere, &p.Papild2GrupuWhere,
              &p.Papild3GrupuWhere, &p.KlientuWhere, &p.KlGrupuWhere})
            atlase.add(*c);
        if (!agentuRindas) atlase.add(nodalu);
        const QString beigas = pec +
                               QStringLiteral(" JOIN N_KLPREC ON N_KLPREC.ISN = MY_PROC.ISPRECE "
                                              "JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
                                              "JOIN N_KLIENT ON N_KLIENT.ISN = MY_PROC.ISKLIENT WHERE 1=1") +
                               karogs + atlase.andSql(ProcKolonnas(), QStringLiteral("ATL"));
        PievienotParametrus(r.parametri, atlase.params(QStringLiteral("ATL")));
        QStringList bloki;
        for (const QString& izsaukums : izsaukumi)
            bloki << kolonnas + izsaukums + beigas;
        r.teksts = bloki.join(savieno);
        return r;
    }

    // Goods item lines by the period total. Each department's statement carries that department's
    // totals, so a goods item sold in two of them would sit at two places of the order and print as
    // two lines: the order takes the line's total over all the chosen departments instead. That total
    // is taken over the bare keys and values, before the names are joined: the clients' conditions,
    // which keep some of a goods item's rows, meet the rows before it; the goods' conditions, which
    // keep all of an item's rows or none, meet the lines after it with the names.
    db::Condition klientu = p.KlientuWhere, precu;
    klientu.add(p.KlGrupuWhere);
    for (const db::Condition* c : {&p.PrecuGrupuWhere, &p.PrecuWhere, &p.Papild1GrupuWhere,
                                   &p.Papild2GrupuWhere, &p.Papild3GrupuWhere})
        precu.add(*c);
    // a client condition may name the client linked to the goods item
    const QString rinduBeigas =
        pec + QStringLiteral(" JOIN N_KLIENT ON N_KLIENT.ISN = MY_PROC.ISKLIENT") +
        (p.KlientuWhere.isEmpty() ? QString()
                                  : QStringLiteral(" JOIN N_KLPREC ON N_KLPREC.ISN = MY_PROC.ISPRECE")) +
        QStringLiteral(" WHERE 1=1") + karogs + klientu.andSql(ProcKolonnas(), QStringLiteral("ATL"));
    PievienotParametrus(r.parametri, klientu.params(QStringLiteral("ATL")));
    QStringList bloki;
    for (const QString& izsaukums : izsaukumi)
        bloki << QStringLiteral(
                     "SELECT MY_PROC.DATUMS, MY_PROC.ISPRECE, MY_PROC.ISNODALA, MY_PROC.ISKLIENT, ") +
                     vertibuKolonnas + QStringLiteral(" FROM ") + pirms + izsaukums + rinduBeigas;
    r.teksts =
        QStringLiteral("SELECT N_KLPREC.GNOS GRUPA, MY_PROC.ISPRECE ISPRGRUPA, MY_PROC.DATUMS, "
                       "N_KLPREC.ARTIKULS, MY_PROC.ISPRECE, MY_PROC.ISNODALA, MY_PROC.ISKLIENT, "
                       "MY_PROC.DAUDZUMS, MY_PROC.KARTOT, N_KLPREC.NERIEPCENUUSER, MY_PROC.KOPA_RINDAI "
                       "FROM (SELECT U.*, SUM(U.DAUDZUMS) OVER (PARTITION BY U.ISPRECE) KOPA_RINDAI "
                       "FROM (") +
        bloki.join(savieno) +
        QStringLiteral(") U) MY_PROC JOIN N_KLPREC ON N_KLPREC.ISN = MY_PROC.ISPRECE "
                       "JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE 1=1") +
        precu.andSql(ProcKolonnas(), QStringLiteral("ATP"));
    PievienotParametrus(r.parametri, precu.params(QStringLiteral("ATP")));
    return r;
}

QString RealizPrecGrupOrderBy(const RealizPrecGrupPieprasijums& p) {
    if (p.Grupesana == 1) return QStringLiteral(" ORDER BY 1, 2 ");
    if (p.KartotPecGalaSummas) return QStringLiteral(" ORDER BY 11, 1, 5 ");
    if (p.Kartosana == 1 || p.Kartosana == 2) return QStringLiteral(" ORDER BY 1, 2 ");
    return QStringLiteral(" ORDER BY 4, 1, 2 ");
}

namespace {

struct IzrDala {
    const char* galva;  // header table
    const char* rindas; // lines table
    const char* saite;  // join of lines to header
    const char* datums; // date column
    int flag;
    const char* daudzums;
    const char* nosacijums; // own conditions, period included
    const char* prefikss;
};

// The lines join their header by its key plus 0, so the header is read first, by its date.
const IzrDala IzrDalas[3] = {
    {"O_PAVOUT", "O_PRCOUT", "O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0", "O_PAVOUT.DATUMS", 1,
     "SUM(O_PRCOUT.DAUDZUMS)", "O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ", "AS"},
    {"O_ATGPAV", "O_ATGPRC", "O_ATGPRC.ISATGPAV = O_ATGPAV.ISN + 0", "O_ATGPAV.DATUMS", 1,
     "SUM(O_ATGPRC.DAUDZUMS)*-1", "O_ATGPAV.FROM_WHAT=2 AND O_ATGPAV.DATUMS BETWEEN :DATNO AND :DATLIDZ",
     "AA"},
    {"O_PAVADZ", "O_PRECE", "O_PRECE.ISPAVADZ = O_PAVADZ.ISN + 0", "O_PAVADZ.DAT_SANEM", 2,
     "SUM(O_PRECE.DAUDZUMS)", "O_PAVADZ.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ", "AR"},
};

db::ColumnList DalasKolonnas(const IzrDala& d) {
    const QString g = QString::fromLatin1(d.galva), r = QString::fromLatin1(d.rindas);
    db::ColumnList l;
    l.add(QStringLiteral("ISNODALA"), g + QStringLiteral(".ISNODALA"))
        .add(g + QStringLiteral(".ISNODALA"), g + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), r + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("ISKLIENT"), g + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), g + QStringLiteral(".ISAGENTS"))
        .add(g + QStringLiteral(".ISAGENTS"), g + QStringLiteral(".ISAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    for (int i = 1; i <= 3; ++i)
        l.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    return l;
}

} // namespace

RealizSql IzrSanAtlikSql(const IzrSanAtlikPieprasijums& p) {
    // above 17 departments one block with the whole department condition
    const bool paNodalam = !p.Nodalas.empty() && p.Nodalas.size() <= 17 && !p.NodaluWhere.isEmpty();
    const db::Condition* agenti[3] = {&p.AgentuWhere, &p.AgentuAtgrWhere, &p.AgentuSanemWhere};

    RealizSql r;
    // each part up to its department condition, and from its approval condition on
    QString sakums[3], beigas[3];
    for (int i = 0; i < 3; ++i) {
        const IzrDala& d = IzrDalas[i];
        const QString g = QString::fromLatin1(d.galva), rin = QString::fromLatin1(d.rindas);
        const QString datums = QString::fromLatin1(d.datums);
        db::Condition atlase;
        for (const db::Condition* c :
             {&p.PrecuGrupuWhere, agenti[i], &p.PrecuWhere, &p.KlientuWhere, &p.Papild1GrupuWhere,
              &p.Papild2GrupuWhere, &p.Papild3GrupuWhere, &p.KlGrupuWhere})
            atlase.add(*c);
        if (!paNodalam) atlase.add(p.NodaluWhere);
        const QString prefikss = QString::fromLatin1(d.prefikss);
        sakums[i] = QStringLiteral("SELECT N_PRGRUP.GNOS GRUPA, N_KLPREC.GNOS PRECE, N_KLPREC.ISPRGRUPA, ") +
                    datums + QStringLiteral(" DATUMS, N_KLPREC.ARTIKULS, ") + rin +
                    QStringLiteral(".ISPRECE, ") + g + QStringLiteral(".ISNODALA, ") +
                    QString::number(d.flag) + QStringLiteral(" FLAG, ") + QString::fromLatin1(d.daudzums) +
                    QStringLiteral(" DAUDZUMS FROM ") + rin + QStringLiteral(" JOIN ") + g +
                    QStringLiteral(" ON ") + QString::fromLatin1(d.saite) +
                    QStringLiteral(" JOIN N_KLPREC ON N_KLPREC.ISN = ") + rin +
                    QStringLiteral(".ISPRECE JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
                                   "JOIN N_KLIENT ON N_KLIENT.ISN = ") +
                    g + QStringLiteral(".ISKLIENT WHERE ") + QString::fromLatin1(d.nosacijums) +
                    atlase.andSql(DalasKolonnas(d), prefikss);
        // approved: anything but 'T', empty and NULL included
        if (p.Apstiprinasana == 1)
            beigas[i] = QStringLiteral(" AND (%1.NELEGALIZ IS NULL OR %1.NELEGALIZ <> 'T')").arg(g);
        else if (p.Apstiprinasana == 2)
            beigas[i] = QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(g);
        beigas[i] += QStringLiteral(" GROUP BY N_PRGRUP.GNOS, N_KLPREC.GNOS, N_KLPREC.ISPRGRUPA, ") + datums +
                     QStringLiteral(", N_KLPREC.ARTIKULS, ") + rin + QStringLiteral(".ISPRECE, ") + g +
                     QStringLiteral(".ISNODALA");
        PievienotParametrus(r.parametri, atlase.params(prefikss));
    }

    const auto bloks = [&](const QString& nodalaParam) {
        QStringList d;
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && !p.NemtAtgriesanu) continue;
            const QString g = QString::fromLatin1(IzrDalas[i].galva);
            d << sakums[i] +
                     (nodalaParam.isEmpty()
                          ? QString()
                          : QStringLiteral(" AND ") + g + QStringLiteral(".ISNODALA = :") + nodalaParam) +
                     beigas[i];
        }
        // every row counts: a plain UNION would fold a sales row into an equal return row
        return d.join(QStringLiteral(" UNION ALL "));
    };
    if (!paNodalam) {
        r.teksts = bloks(QString());
        return r;
    }
    QStringList bloki;
    for (size_t i = 0; i < p.Nodalas.size(); ++i) {
        const QString param = QStringLiteral("NOD%1").arg(i);
        bloki << bloks(param);
        r.parametri.set(param, p.Nodalas[i]);
    }
    r.teksts = bloki.join(QStringLiteral(" UNION ALL "));
    return r;
}

QString IzrSanAtlikOrderBy(const IzrSanAtlikPieprasijums& p) {
    // the group keys follow the names, so two groups or goods of one name never mix their lines
    if (p.AtskaitesVeids == 1 && p.Grupesana == 1) return QStringLiteral(" ORDER BY 1, 3, 2, 5 ");
    if (p.AtskaitesVeids == 1) return QStringLiteral(" ORDER BY 2, 5, 6 ");
    return QStringLiteral(" ORDER BY 1, 3, 5, 2, 6 ");
}
