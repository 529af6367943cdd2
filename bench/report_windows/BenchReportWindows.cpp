// The analysis windows' readings on the shared report data set (bench_reportdata), each beside bare SQL
// reading the same rows from the same sources and giving the same figures, every row checked equal
// before timing: the gross profit by departments for June 2024 over all goods with two departments x
// four measures (the list, the departments' sums and the groups' gross profit, every row's figures
// taken), and the goods circulation's "Nodaļas" tab over the goods of five goods groups in one
// department with all seven figures of every row computed as the window computes them (its stock from
// the counts and the stock ledger, as the balance procedure reads it).
// bench_report_windows [database]
#include "../reportdata/ReportData.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/goods/PrecuApriteDati.h"
#include "reports/grossprofit/BrutoPaNodalamDati.h"

#include <map>

namespace {

constexpr int reizes = 3;

QString nauda(double v) {
    return QString::number(core::moneyCents(v));
}
QString daudzums(double v) {
    return QString::number(v, 'f', 3);
}

// Every row read and its row figures taken, as the grid's calculation takes them: the row's texts, its
// sums, each department entry's value, the share of its group's gross profit and its category.
QStringList brutoSaraksts(db::Connection& c, const BrutoPieprasijums& p) {
    BrutoRinduAprekins a;
    a.ielasit(c, nullptr, p);
    const BrutoSql s = BrutoSarakstaSql(p);
    db::Query q(c, s.teksts);
    q.setParams(s.parametri);
    QStringList r;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 prece = q.field(u"ISPRECE").asInt64();
        QStringList v{QString::number(prece),
                      q.field(u"ARTIKULS").asString(),
                      q.field(u"PRECE").asString(),
                      q.field(u"PIEGADATAJS").asString(),
                      q.field(u"PR_GRUPA").asString(),
                      daudzums(q.field(u"DAUDZUMS").asDouble()),
                      nauda(q.field(u"IEP_SUMMA").asDouble()),
                      nauda(q.field(u"REALIZ_SUMMA").asDouble()),
                      nauda(q.field(u"BRUTO_SUMMA").asDouble())};
        for (const AtverumaIeraksts& e : p.definicija.nodalas)
            v << nauda(a.nodalasVertiba(e, prece));
        const auto procents =
            a.BrutoProcentsGrupa(q.field(u"ISPRGRUPA").asInt64(), q.field(u"BRUTO_SUMMA").asDouble());
        v << (procents ? QString::number(*procents, 'f', 4) : QStringLiteral("-"))
          << a.Kategorija(q.field(u"ISPARENT").asInt64());
        r << v.join(QLatin1Char('|'));
    }
    return r;
}

// The same rows bare: the month's sales per goods item with its names, by goods name as the list
// sorts; per goods item in each department; per group in both; the row's figures put together by hand.
QStringList brutoBare(db::Connection& c, const QDate& no, const QDate& lidz, int n1, int n2) {
    const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    const auto atvert = [&](db::Query& q) {
        q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
        q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
        q.open();
    };
    const QString realiz = QStringLiteral(
        "L.CENA * (1.00 + COALESCE(L.PIECENOJ, 0) / 100.00) * L.DAUDZUMS * (1.00 + COALESCE(L.SKONTO_ATL, "
        "0) / 100.00)");
    const QString summas =
        QStringLiteral("SUM(L.DAUDZUMS), SUM(L.IEP_CENA * L.DAUDZUMS), SUM(%1)").arg(realiz);
    const QString rindas = QStringLiteral(
        " FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN + 0 WHERE H.DATUMS BETWEEN :DAT_NO AND "
        ":DAT_LIDZ");
    struct Summas {
        double d = 0, iep = 0, realiz = 0;
    };
    QHash<qint64, Summas> nodalas[2];
    for (int i = 0; i < 2; ++i) {
        db::Query q(c,
                    QStringLiteral("SELECT L.ISPRECE, ") + summas + rindas +
                        QStringLiteral(" AND H.ISNODALA = %1 GROUP BY L.ISPRECE").arg(i ? n2 : n1),
                    tr.get());
        for (atvert(q); !q.eof(); q.next())
            nodalas[i].insert(q.field(0).asInt64(),
                              {q.field(1).asDouble(), q.field(2).asDouble(), q.field(3).asDouble()});
    }
    QHash<qint64, double> grupas;
    {
        db::Query q(
            c,
            QStringLiteral("SELECT K.ISPRGRUPA, SUM(%1) - SUM(L.IEP_CENA * L.DAUDZUMS) FROM O_PAVOUT H "
                           "JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN + 0 JOIN N_KLPREC K ON K.ISN = "
                           "L.ISPRECE + 0 WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND H.ISNODALA IN "
                           "(%2, %3) GROUP BY K.ISPRGRUPA")
                .arg(realiz)
                .arg(n1)
                .arg(n2),
            tr.get());
        for (atvert(q); !q.eof(); q.next())
            grupas.insert(q.field(0).asInt64(), q.field(1).asDouble());
    }
    QHash<qint64, QString> kategorijas;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP"), tr.get());
        for (q.open(); !q.eof(); q.next())
            kategorijas.insert(q.field(0).asInt64(), q.field(1).asString());
    }
    db::Query q(
        c,
        QStringLiteral("SELECT S.ISPRECE, K.ARTIKULS, K.GNOS, P.GNOS, G.GNOS, S.D, S.IEP, S.REALIZ, "
                       "G.ISN, G.ISPARENT FROM (SELECT L.ISPRECE, SUM(L.DAUDZUMS) D, SUM(L.IEP_CENA * "
                       "L.DAUDZUMS) IEP, SUM(%1) REALIZ")
                .arg(realiz) +
            rindas +
            QStringLiteral(" GROUP BY L.ISPRECE) S JOIN N_KLPREC K ON K.ISN = S.ISPRECE JOIN N_PRGRUP "
                           "G ON G.ISN = K.ISPRGRUPA LEFT JOIN N_KLIENT P ON P.ISN = K.ISPRKLIENT "
                           "ORDER BY K.GNOS"),
        tr.get());
    QStringList r;
    for (atvert(q); !q.eof(); q.next()) {
        const qint64 prece = q.field(0).asInt64();
        const double iep = q.field(6).asDouble(), realizSumma = q.field(7).asDouble();
        QStringList v{QString::number(prece),
                      q.field(1).asString(),
                      q.field(2).asString(),
                      q.field(3).asString(),
                      q.field(4).asString(),
                      daudzums(q.field(5).asDouble()),
                      nauda(iep),
                      nauda(realizSumma),
                      nauda(realizSumma - iep)};
        for (const auto& n : nodalas) {
            const Summas s = n.value(prece);
            v << nauda(s.d) << nauda(s.iep) << nauda(s.realiz) << nauda(s.realiz - s.iep);
        }
        const double g = grupas.value(q.field(8).asInt64());
        v << (g == 0 ? QStringLiteral("-") : QString::number((realizSumma - iep) / g * 100, 'f', 4))
          << kategorijas.value(q.field(9).asInt64());
        r << v.join(QLatin1Char('|'));
    }
    return r;
}

// The seven figures of a tab row as text, by their names in the grid.
QString raditaji(const ApritesRaditaji& r) {
    return QStringList{QString::number(r.IepCena, 'f', 4),
                       daudzums(r.SakAtlikums),
                       daudzums(r.Sanemts),
                       daudzums(r.Atgriezts),
                       daudzums(r.InvKorekcija),
                       daudzums(r.BeigAtlikumsDaudzums),
                       QString::number(r.BeigAtlikumsSumma, 'f', 4)}
        .join(QLatin1Char('|'));
}

// The tab's rows with every figure computed, as export and print walk them.
QStringList nodalasCilne(db::Connection& c, ApritesPieprasijums p, const QDate& no, const QDate& lidz) {
    const ApritesSql s = PrecuApritesSql(p);
    db::Query q(c, s.teksts);
    q.setParams(s.parametri);
    QStringList r;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 prece = q.field(u"ISPRECE").asInt64();
        r << QStringList{QString::number(prece), q.field(u"ARTIKULS").asString(),
                         q.field(u"PRECE").asString(), q.field(u"NODALA").asString(),
                         raditaji(PrecuApritesRaditaji(c, prece, q.field(u"ISNODALA").asInt64(), no, lidz,
                                                       atskaisuDati::pirmaisKlients,
                                                       atskaisuDati::pirmaisKlients + 1))}
                 .join(QLatin1Char('|'));
    }
    return r;
}

// The same rows bare, then each figure for all of them at once from the same sources: the stock from the
// department's counts and the stock ledger's rows (the latest count day up to the date, its lines
// summed, then the ledger's movements after it), the purchase price from the newest priced receipt or
// transfer in, the receipts without and from the correction's supplier, the returns and the sales to
// the correction's buyer by grouped reads.
QStringList nodalasBare(db::Connection& c, const QString& grupas, int nodala, const QDate& no,
                        const QDate& lidz) {
    const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    // the tab's rows first: the goods received in the department from a client other than "not
    // defined"; then each figure for just those goods, by their keys
    QStringList r;
    std::vector<std::pair<qint64, QString>> rindas;
    {
        db::Query q(
            c,
            QStringLiteral("SELECT DISTINCT K.ISN, K.ARTIKULS, K.GNOS, D.GNOS FROM O_PRECE L JOIN O_PAVADZ "
                           "H ON H.ISN = L.ISPAVADZ JOIN N_KLPREC K ON K.ISN = L.ISPRECE JOIN N_DEPART D "
                           "ON D.ISN = H.ISNODALA WHERE H.ISNODALA = %1 AND H.ISKLIENT != 1 AND "
                           "K.ISPRGRUPA IN (%2) ORDER BY K.ARTIKULS")
                .arg(nodala)
                .arg(grupas),
            tr.get());
        for (q.open(); !q.eof(); q.next())
            rindas.emplace_back(q.field(0).asInt64(),
                                QStringList{q.field(0).asString(), q.field(1).asString(),
                                            q.field(2).asString(), q.field(3).asString()}
                                    .join(QLatin1Char('|')));
    }
    std::vector<db::Value> keys;
    for (const auto& [k, teksts] : rindas)
        keys.emplace_back(k);
    const db::Condition preces = db::Condition().add(QStringLiteral("L.ISPRECE"), db::Op::In, keys);
    const QString kur = QStringLiteral("WHERE ") + preces.sql(db::ColumnList{QStringLiteral("L.ISPRECE")}) +
                        QStringLiteral(" AND");
    const auto vaicajums = [&](const QString& sql) {
        auto q = std::make_unique<db::Query>(c, QString(sql).replace(QLatin1String("%2"), kur).arg(nodala),
                                             tr.get());
        q->setParams(preces.params());
        if (sql.contains(QLatin1String(":DAT_NO"))) q->setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
        if (sql.contains(QLatin1String(":DAT_LIDZ"))) q->setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
        if (sql.contains(QLatin1String(":BEIGAS")))
            q->setParam(u"BEIGAS", QDateTime(lidz.addDays(1), QTime(0, 0)));
        q->open();
        return q;
    };
    const QDate datumi[2] = {no.addDays(-1), lidz};
    // each goods item's count days, with the day's counted quantity
    QHash<qint64, std::map<QDate, double>> akti;
    for (auto q = vaicajums(QStringLiteral(
             "SELECT L.ISPRECE, A.DATUMS, L.DAUDZUMS FROM O_PRATL_PRC L JOIN O_PRATL_PAV A ON A.ISN = "
             "L.ISPRATLPAV %2 A.ISNODALA + 0 = %1 AND A.DATUMS + 0 < :BEIGAS"));
         !q->eof(); q->next())
        akti[q->field(0).asInt64()][q->field(1).asDateTime().date()] += q->field(2).asDouble();
    struct Prece {
        QDate akts[2];
        double atlikums[2] = {0, 0}, cena = 0, sanemts = 0, noPiegadataja = 0, atgriezts = 0, pircejam = 0;
        QDateTime cenasDatums;
        int cenasVeids = 0;
        qint64 cenasRinda = 0;
    };
    QHash<qint64, Prece> p;
    for (auto it = akti.cbegin(); it != akti.cend(); ++it) {
        Prece& x = p[it.key()];
        for (int i = 0; i < 2; ++i) {
            auto a = it->upper_bound(datumi[i]);
            if (a == it->begin()) continue;
            --a;
            x.akts[i] = a->first;
            x.atlikums[i] = a->second;
        }
    }
    for (auto q = vaicajums(QStringLiteral("SELECT L.ISPRECE, L.DATUMS, L.DAUDZUMS FROM O_KUSTIBAS L %2 "
                                           "L.ISNODALA = %1 AND L.VEIDS <> 7 AND L.DATUMS < :BEIGAS"));
         !q->eof(); q->next()) {
        Prece& x = p[q->field(0).asInt64()];
        const QDate diena = q->field(1).asDateTime().date();
        for (int i = 0; i < 2; ++i)
            if (diena <= datumi[i] && (x.akts[i].isNull() || diena > x.akts[i]))
                x.atlikums[i] += q->field(2).asDouble();
    }
    // the newest priced line first; of one day a receipt before a transfer in, then the later line
    for (auto q = vaicajums(QStringLiteral(
             "SELECT L.ISPRECE, H.DAT_SANEM, 0, L.ISN, L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) FROM "
             "O_PRECE L "
             "JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ %2 H.ISNODALA + 0 = %1 AND H.DAT_SANEM + 0 < :BEIGAS "
             "UNION ALL "
             "SELECT L.ISPRECE, H.DATUMS, 1, L.ISN, L.CENA FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
             "L.ISPARVPAV %2 H.ISNODALAUZ + 0 = %1 AND H.DATUMS + 0 < :BEIGAS"));
         !q->eof(); q->next()) {
        const double cena = q->field(4).asDouble();
        if (cena == 0) continue;
        Prece& x = p[q->field(0).asInt64()];
        const QDateTime d = q->field(1).asDateTime();
        const int veids = q->field(2).asInt();
        const qint64 rinda = q->field(3).asInt64();
        if (x.cenasDatums.isNull() || d > x.cenasDatums ||
            (d == x.cenasDatums &&
             (veids < x.cenasVeids || (veids == x.cenasVeids && rinda > x.cenasRinda)))) {
            x.cena = cena;
            x.cenasDatums = d;
            x.cenasVeids = veids;
            x.cenasRinda = rinda;
        }
    }
    for (auto q = vaicajums(
             QStringLiteral(
                 "SELECT L.ISPRECE, CASE WHEN H.ISKLIENT = %3 THEN 1 WHEN H.ISKLIENT <> %3 THEN 0 "
                 "END, SUM(L.DAUDZUMS) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ %2 "
                 "H.ISNODALA + 0 = %1 AND H.DAT_SANEM + 0 BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2")
                 .replace(QLatin1String("%3"), QString::number(atskaisuDati::pirmaisKlients)));
         !q->eof(); q->next()) {
        if (q->field(1).isNull()) continue;
        Prece& x = p[q->field(0).asInt64()];
        (q->field(1).asInt() ? x.noPiegadataja : x.sanemts) += q->field(2).asDouble();
    }
    for (auto q = vaicajums(QStringLiteral(
             "SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV %2 "
             "H.ISNODALA + 0 = %1 AND H.FROM_WHAT = 1 AND H.DATUMS + 0 >= :DAT_NO AND H.DATUMS < :BEIGAS "
             "GROUP BY "
             "1"));
         !q->eof(); q->next())
        p[q->field(0).asInt64()].atgriezts = q->field(1).asDouble();
    for (auto q = vaicajums(
             QStringLiteral("SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                            "L.ISPAVOUT %2 H.ISNODALA = %1 AND H.ISKLIENT = %3 AND H.DATUMS BETWEEN "
                            ":DAT_NO AND :DAT_LIDZ GROUP BY 1")
                 .replace(QLatin1String("%3"), QString::number(atskaisuDati::pirmaisKlients + 1)));
         !q->eof(); q->next())
        p[q->field(0).asInt64()].pircejam = q->field(1).asDouble();
    for (const auto& [prece, teksts] : rindas) {
        const Prece x = p.value(prece);
        ApritesRaditaji a;
        a.IepCena = x.cena;
        a.SakAtlikums = x.atlikums[0];
        a.BeigAtlikumsDaudzums = x.atlikums[1];
        a.Sanemts = x.sanemts;
        a.Atgriezts = x.atgriezts;
        a.InvKorekcija = x.noPiegadataja - x.pircejam;
        a.BeigAtlikumsSumma = a.BeigAtlikumsDaudzums * a.IepCena;
        r << teksts + QLatin1Char('|') + raditaji(a);
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const QDate no(2024, 6, 1), lidz(2024, 6, 30);
        const int n1 = atskaisuDati::pirmaNodala, n2 = atskaisuDati::pirmaNodala + 1;

        BrutoPieprasijums p;
        p.DatNo = no;
        p.DatLidz = lidz;
        QString def;
        for (const int d : {n1, n2})
            for (const char* v : AtverumaVeidi)
                def += QStringLiteral("|ISNODALA_%1_%2|").arg(d).arg(QLatin1String(v));
        p.definicija = ParsetAtverumu(def);
        QStringList rindas, bareRindas;
        // each side once, untimed: every row with all its figures against the bare's
        rindas = brutoSaraksts(c, p);
        bareRindas = brutoBare(c, no, lidz, n1, n2);
        salidzinatRindas("gross profit by departments", rindas, bareRindas);
        std::printf(
            "gross profit by departments, June 2024, all goods, 2 departments x 4 measures: %lld rows, "
            "each with its 17 figures equal to the bare's\n",
            qint64(rindas.size()));
        atskaisuDati::rinda("bench_report_windows", "gross profit by departments, June 2024",
                            laiki(
                                reizes, [&] { rindas = brutoSaraksts(c, p); },
                                [&] { bareRindas = brutoBare(c, no, lidz, n1, n2); }));

        ApritesPieprasijums a;
        a.cilne = ApritesCilne::Nodalas;
        a.nodala = n1;
        a.atlase.grupas.veids = 1;
        a.atlase.grupas.vienumi << QStringLiteral("Visas") << QStringLiteral("Atlasītās");
        QStringList grupas;
        for (int i = 0; i < 5; ++i) {
            a.atlase.grupas.vienumi << QStringLiteral("G|%1|X").arg(atskaisuDati::pirmaGrupa + i);
            grupas << QString::number(atskaisuDati::pirmaGrupa + i);
        }
        a.atlase.grupas.tekosais = 1;
        const QString grupuSaraksts = grupas.join(QLatin1Char(','));
        rindas = nodalasCilne(c, a, no, lidz);
        bareRindas = nodalasBare(c, grupuSaraksts, n1, no, lidz);
        salidzinatRindas("goods circulation, \"Nodaļas\" tab", rindas, bareRindas);
        std::printf("goods circulation, \"Nodaļas\" tab, five groups in one department: %lld rows, each with "
                    "its seven figures equal to the bare's\n",
                    qint64(rindas.size()));
        atskaisuDati::rinda("bench_report_windows", "goods circulation, departments tab, June",
                            laiki(
                                reizes, [&] { rindas = nodalasCilne(c, a, no, lidz); },
                                [&] { bareRindas = nodalasBare(c, grupuSaraksts, n1, no, lidz); }));
    });
}
