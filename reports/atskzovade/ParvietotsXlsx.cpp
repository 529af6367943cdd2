/*
 * Writes an XLSX of goods transferred in a period, one line per goods group or supplier, with
 * overall totals and a quantity and amount pair for each sending department. The rows are first
 * read into memory, because the departments found in them decide the columns, which are added
 * before the first line. Consecutive rows of one key are then folded into one line, which relies
 * on the query being sorted by that key.
 */
#include "reports/atskzovade/ParvietotsXlsx.h"

#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QHash>
#include <vector>

namespace {

db::ColumnList ParvietosanasKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALAUZ"), QStringLiteral("O_PARPAV.ISNODALAUZ"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PARPRC.ISPRECE"));
    return k;
}

// Departments are filtered by the receiving side (ISNODALAUZ), while the report's columns are the
// sending ones. The prefixes UZ, GR and PR must match the bind calls in ParvietotsXLSX.
QString ParvXlsxAtlase(const HubaFailuPieprasijums& p) {
    return p.nodalasUz.andSql(ParvietosanasKolonnas(), QStringLiteral("UZ")) +
           p.grupas.andSql(ParvietosanasKolonnas(), QStringLiteral("GR")) +
           p.preces.andSql(ParvietosanasKolonnas(), QStringLiteral("PR"));
}

} // namespace

QString ParvietotsXlsxVaicajums(ParvietotsPec pec, const HubaFailuPieprasijums& p) {
    // an empty group code and a missing supplier are one key each, so their transfers make one line
    const bool grupas = pec == ParvietotsPec::Grupam;
    // Groups are keyed by their code, so two groups with the same code share a line.
    const QString atslega = grupas ? QStringLiteral("COALESCE(N_PRGRUP.GRUPKOD, '')")
                                   : QStringLiteral("COALESCE(N_KLPREC.ISPRKLIENT, 0)");
    // The name is not in GROUP BY, so it needs an aggregate; the rows of one supplier key carry
    // one name, and MAX returns it. Groups need no name, as their code is what gets shown.
    const QString nosaukums = grupas ? QStringLiteral("''") : QStringLiteral("MAX(N_KLIENT.GNOS)");
    // The amount adds the NODOKLIS percentage to the price: 2 pieces at 10 with a rate of 21 give
    // 24.20. The LEFT JOIN keeps goods without a supplier, which an inner join would drop.
    return QStringLiteral("SELECT ") + atslega + QStringLiteral(" ATSLEGA, ") + nosaukums +
           QStringLiteral(
               " NOSAUKUMS, O_PARPAV.ISNODALANO, N_DEPART.GNOS NODALA_NO, SUM(O_PARPRC.DAUDZUMS) DAUDZUMS, "
               "SUM(O_PARPRC.DAUDZUMS*O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)) PARD_SUMMA "
               "FROM O_PARPAV "
               "JOIN O_PARPRC ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV JOIN N_DEPART ON O_PARPAV.ISNODALANO = "
               "N_DEPART.ISN JOIN N_KLPREC ON O_PARPRC.ISPRECE = N_KLPREC.ISN") +
           (grupas ? QStringLiteral(" JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN")
                   : QStringLiteral(" LEFT JOIN N_KLIENT ON N_KLIENT.ISN = N_KLPREC.ISPRKLIENT")) +
           QStringLiteral(" WHERE O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") + ParvXlsxAtlase(p) +
           QStringLiteral(" GROUP BY 1, O_PARPAV.ISNODALANO, N_DEPART.GNOS ORDER BY 1, N_DEPART.GNOS, "
                          "O_PARPAV.ISNODALANO");
}

KlientuFailuRezultats ParvietotsXLSX(db::Connection& c, ParvietotsPec pec, const HubaFailuPieprasijums& p,
                                     ui::IProgress& gaita) {
    db::Query q(c, ParvietotsXlsxVaicajums(pec, p));
    klientufaili::Periods(q, KlientuFailuPieprasijums{p.no, p.lidz});
    p.nodalasUz.bind(q, QStringLiteral("UZ"));
    p.grupas.bind(q, QStringLiteral("GR"));
    p.preces.bind(q, QStringLiteral("PR"));
    q.open();

    // One key and sending department; `nodala` is the department's place in the column lists, not
    // its database key.
    struct Rinda {
        QString atslega, nosaukums;
        int nodala;
        double daudzums, summa;
    };
    std::vector<Rinda> rindas;
    QVector<qint64> nodalas;
    QStringList nodaluNosaukumi;
    QHash<qint64, int> nodalasVieta;
    for (int n = 1; !q.eof(); q.next(), ++n) {
        gaita.tick();
        gaita.line(QStringLiteral("Ieraksts :%1").arg(n), true);
        const qint64 nod = q.field(2).asInt64();
        // Departments get their places in the order they are first met. If the first key has only
        // B and the next has A and B, the columns run B, A.
        if (!nodalasVieta.contains(nod)) {
            nodalasVieta.insert(nod, int(nodalas.size()));
            nodalas << nod;
            nodaluNosaukumi << q.field(3).asString();
        }
        rindas.push_back({q.field(0).asString(), q.field(1).asString(), nodalasVieta.value(nod),
                          q.field(4).asDouble(), q.field(5).asDouble()});
    }
    q.close();

    const bool grupas = pec == ParvietotsPec::Grupam;
    const QString fails =
        grupas ? QStringLiteral("PrGrupasParvietots.XLSX") : QStringLiteral("PiegadatajiParvietots.XLSX");
    KlientuFailuRezultats rez;
    TExcelExport x(fails);
    const QString pirma = grupas ? QStringLiteral("Preču_Grupas_Nr") : QStringLiteral("Piegādātājs");
    x.AddColumn(pirma, 1);
    x.AddColumn(QStringLiteral("KOPĀ_Daudzums"), 6);
    x.AddColumn(QStringLiteral("KOPĀ_Pārd_Summa"), 6);
    // two departments of one name would share their columns: each gets its key
    const QStringList vardi = hubafaili::AtskiriguNosaukumi(
        nodaluNosaukumi, nodalas, 0, [](const QString& n) { return TExcelExport::CleanName(n).toUpper(); });
    // Both lists run parallel to `nodalas`, so a row's `nodala` indexes them directly.
    QStringList daudzumaKol, summasKol;
    for (const QString& v : vardi) {
        daudzumaKol << v + QStringLiteral("_Daudzums");
        summasKol << v + QStringLiteral("_Pard_Summa");
        x.AddColumn(daudzumaKol.back(), 6);
        x.AddColumn(summasKol.back(), 6);
    }

    int rinduSkaits = 0;
    // No increment here: the inner loop moves `i` on, and by at least one, since the first row
    // always matches its own key.
    for (size_t i = 0; i < rindas.size();) {
        const Rinda& pirmaRinda = rindas[i];
        // Lines are split by key even where the name is shown, so two suppliers of one name stay
        // on separate lines.
        x.SetValue(pirma, grupas ? pirmaRinda.atslega : pirmaRinda.nosaukums);
        double daudzums = 0, summa = 0;
        for (; i < rindas.size() && rindas[i].atslega == pirmaRinda.atslega; ++i) {
            const Rinda& r = rindas[i];
            // The query groups by key and department, so each cell is set at most once per line
            // and needs no adding up. Departments without transfers for this key are not set.
            x.SetSkaitlis(daudzumaKol[r.nodala], r.daudzums);
            x.SetSkaitlis(summasKol[r.nodala], r.summa);
            daudzums += r.daudzums;
            summa += r.summa;
        }
        x.SetSkaitlis(QStringLiteral("KOPĀ_Daudzums"), daudzums);
        x.SetSkaitlis(QStringLiteral("KOPĀ_Pārd_Summa"), summa);
        // A refused line gives up the whole file, and the result goes back with no file and no
        // message of its own.
        if (!x.InsertLine()) {
            x.Atmest();
            return rez; // the writer has said why
        }
        gaita.line(QStringLiteral("Ieraksts :%1").arg(++rinduSkaits), true);
    }
    if (!x.Close()) return rez;
    // With no lines written, the file is not put on the list of results.
    if (rinduSkaits > 0) rez.faili << x.FailaNosaukums();
    rez.zinojums = QStringLiteral("Fails ") + QDir(DokumentuIzvade::Katalogs()).filePath(fails) +
                   QStringLiteral(" izveidots");
    return rez;
}
