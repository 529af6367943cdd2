/*
 * Reads the grid of assortment kinds by goods group and department, stores a changed cell and
 * writes a grid to a workbook. Group and article rows share the table O_SORTIMENTS and its column
 * ISPRGRUPA_PRECE, which holds a group key where FLAG=1 and an article key where FLAG=2.
 * AizpilditRezgi takes the cells from the group rows alone, while SaglabatSunu changes the group
 * row and then adjusts the article rows below it. The export works on the structure it is given,
 * without reading the database.
 */
#include "Klasifikatori/preces/SortimentaRezgisDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QHash>
#include <QPair>

QStringList SortimentaVeiduSaraksts(const QString& saraksts) {
    QStringList r;
    QString t = saraksts;
    // a part before each CR, the text going on after its LF
    while (!t.isEmpty()) {
        const qsizetype cr = t.indexOf(QLatin1Char('\r'));
        if (cr < 0) {
            r << t;
            break;
        }
        r << t.left(cr);
        // Steps over the CR and the LF after it. "A\r\nB" gives A and B, while "A\r\n" gives A
        // alone, as nothing is left for another round.
        t = t.mid(cr + 2);
    }
    if (r.isEmpty()) r << QString();
    return r;
}

QStringList SortimentaVeiduSaraksts(db::Connection& c) {
    return SortimentaVeiduSaraksts(
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 SORTIM_SHORT FROM N_ISI2")));
}

namespace {

// The keys of the list, or of every taking-part row when it is empty ("1" when there is none).
std::vector<qint64> srSaraksts(db::Connection& c, const char* tabula, QString& saraksts) {
    // The filled list goes back through the reference, so a caller that keeps it passes it in as
    // an explicit choice next time.
    if (saraksts.trimmed().isEmpty()) {
        QStringList k;
        db::Query q(
            c,
            QStringLiteral("SELECT ISN FROM %1 WHERE SORTIMENTS='T' AND ISN<>1").arg(QLatin1String(tabula)));
        for (q.open(); !q.eof(); q.next())
            k << QString::number(q.field(0).asInt64());
        saraksts = k.isEmpty() ? QStringLiteral("1") : k.join(QLatin1Char(','));
    }
    return db::parseKeyList(saraksts);
}

// tabula and kods become part of the statement text, so they must be names or expressions fixed in
// the code. kods may be an expression: the groups pass '' and get an empty code.
std::vector<SortimentaRezgis::Rinda> srRindas(db::Connection& c, const char* tabula, const char* kods,
                                              const std::vector<qint64>& atslegas) {
    std::vector<SortimentaRezgis::Rinda> r;
    // Without keys the statement would contain "IN ()", which is not valid SQL.
    if (atslegas.empty()) return r;
    db::Query q(c,
                QStringLiteral("SELECT ISN, GNOS, %1 FROM %2 WHERE SORTIMENTS='T' AND ISN<>1 AND ISN IN (%3) "
                               "ORDER BY GNOS")
                    .arg(QLatin1String(kods), QLatin1String(tabula), db::keyListSql(atslegas)));
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt64(), q.field(1).asString(), q.field(2).asString()});
    return r;
}

} // namespace

SortimentaRezgis AizpilditRezgi(db::Connection& c, QString& grupuSaraksts, QString& nodaluSaraksts) {
    SortimentaRezgis r;
    r.grupas = srRindas(c, "N_PRGRUP", "''", srSaraksts(c, "N_PRGRUP", grupuSaraksts));
    r.nodalas = srRindas(c, "N_DEPART", "KODS", srSaraksts(c, "N_DEPART", nodaluSaraksts));
    // The empty item in front is the choice that clears a cell.
    r.veidi = QStringList{QString()} + SortimentaVeiduSaraksts(c);
    // one read of the group rows instead of one per cell
    QHash<QPair<qint64, qint64>, QString> veidi;
    db::Query q(c, QStringLiteral(
                       "SELECT ISPRGRUPA_PRECE, ISNODALA, VEIDS FROM O_SORTIMENTS WHERE FLAG=1 ORDER BY ISN "
                       "DESCENDING"));
    // insert replaces an earlier value for the same pair. With the rows read from the highest ISN
    // down, the lowest ISN decides when a pair occurs twice.
    for (q.open(); !q.eof(); q.next())
        veidi.insert({q.field(0).asInt64(), q.field(1).asInt64()}, q.field(2).asString());
    // sunas follows the order of grupas and nodalas, so the same indexes address a cell and its
    // headings. A pair without a group row gives an empty text.
    for (const auto& g : r.grupas) {
        std::vector<QString> rinda;
        for (const auto& n : r.nodalas)
            rinda.push_back(veidi.value({g.isn, n.isn}));
        r.sunas.push_back(std::move(rinda));
    }
    return r;
}

void SaglabatSunu(db::Connection& c, const Lietotajs& l, qint64 nodala, qint64 grupa,
                  const QString& vertiba) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    const db::Params dg{{"D", nodala}, {"G", grupa}};
    // Removes the department's article rows for this group, found through the group of each
    // article. The test for NULL is needed because NULL<>'I' is not true in SQL, and rows without
    // a kind would otherwise stay.
    auto dzestPreces = [&] {
        db::Query d(c, QStringLiteral("DELETE FROM O_SORTIMENTS WHERE FLAG=2 AND ISNODALA=:D AND "
                                      "(VEIDS IS NULL OR VEIDS<>'I') AND ISPRGRUPA_PRECE IN (SELECT ISN FROM "
                                      "N_KLPREC WHERE ISPRGRUPA=:G)"));
        d.setParams(dg);
        d.exec();
    };
    // Everything below belongs to one save, so each path that ends normally has to commit, the
    // early return for an emptied kind included.
    db::SaveScope save(c);
    if (vertiba.isEmpty()) {
        db::Query d(c, QStringLiteral(
                           "DELETE FROM O_SORTIMENTS WHERE FLAG=1 AND ISNODALA=:D AND ISPRGRUPA_PRECE=:G"));
        d.setParams(dg);
        d.exec();
        dzestPreces();
        save.commit();
        return;
    }
    // 0 stands for no group row yet and leads to the insert below.
    qint64 isn = 0;
    QString vecais;
    {
        db::Query q(
            c, QStringLiteral("SELECT FIRST 1 ISN, VEIDS FROM O_SORTIMENTS WHERE FLAG=1 AND ISNODALA=:D AND "
                              "ISPRGRUPA_PRECE=:G"));
        q.setParams(dg);
        q.open();
        if (!q.eof()) {
            isn = q.field(0).asInt64();
            vecais = q.field(1).asString();
        }
    }
    // Both statements name the kind :V, so it is bound once after the branch; the other parameters
    // differ and are bound within it.
    db::Query u(c);
    if (isn) {
        u.setSql(QStringLiteral("UPDATE O_SORTIMENTS SET VEIDS=:V WHERE ISN=:I"));
        u.setParam(u"I", isn);
    } else {
        u.setSql(QStringLiteral(
            "INSERT INTO O_SORTIMENTS (ISNODALA, ISPRGRUPA_PRECE, FLAG, VEIDS) VALUES (:D, :G, 1, "
            ":V)"));
        u.setParams(dg);
    }
    u.setParam(u"V", vertiba);
    u.exec();
    // Saving the same kind again, or giving the first one, removes nothing and only adds missing
    // goods. A change from A to B clears the article rows before those of B are copied in; done
    // after the copying, it would delete the new rows too.
    if (!vecais.isEmpty() && vecais != vertiba) dzestPreces();
    // goods of the group carrying this kind elsewhere get it here too, once each
    db::Query ievietot(
        c, QStringLiteral("INSERT INTO O_SORTIMENTS (ISNODALA, ISPRGRUPA_PRECE, FLAG, VEIDS) SELECT "
                          "DISTINCT CAST(:D AS INTEGER), S.ISPRGRUPA_PRECE, 2, CAST(:V AS VARCHAR(30)) FROM "
                          "O_SORTIMENTS S JOIN N_KLPREC P ON "
                          "P.ISN=S.ISPRGRUPA_PRECE WHERE S.FLAG=2 AND S.ISNODALA<>:D AND S.VEIDS=:V "
                          "AND P.ISPRGRUPA=:G AND NOT EXISTS (SELECT 1 FROM O_SORTIMENTS T WHERE "
                          "T.FLAG=2 AND T.ISNODALA=:D AND T.ISPRGRUPA_PRECE=S.ISPRGRUPA_PRECE)"));
    // If article 40 has this kind in departments 3 and 4, DISTINCT gives department 5 one row for
    // it. NOT EXISTS passes over an article that still has a row here, such as a kept one of kind
    // I. The casts give the parameters in the select list a type.
    ievietot.setParams(dg);
    ievietot.setParam(u"V", vertiba);
    ievietot.exec();
    save.commit();
}

QString SortimentaRezgisUzXLSX(const SortimentaRezgis& r, const QString& fails) {
    TExcelExport x(fails);
    x.NewSheet(QStringLiteral("Sheet"));
    // SetValue addresses a cell by column name, so the names must differ. Numbers keep two
    // departments with the same name apart; they start at 3, after the two fixed columns.
    QStringList kolonnas{QStringLiteral("Preču_grupa"), QStringLiteral("Iekšējais_Nr")};
    for (size_t n = 0; n < r.nodalas.size(); ++n)
        kolonnas << QStringLiteral("Nodaļa_%1").arg(n + 3);
    for (const QString& k : kolonnas)
        x.AddColumn(k, 1);
    // the three header rows go first, as the grid shows them
    std::vector<QStringList> rindas(3);
    rindas[0] << QStringLiteral("Nodaļa") << QStringLiteral("Iekš Nr");
    rindas[1] << QStringLiteral("Iekš.Nr") << QString();
    rindas[2] << QStringLiteral("Kods") << QString();
    for (const auto& n : r.nodalas) {
        rindas[0] << n.gnos;
        rindas[1] << QString::number(n.isn);
        rindas[2] << n.kods;
    }
    for (size_t g = 0; g < r.grupas.size(); ++g) {
        QStringList l{r.grupas[g].gnos, QString::number(r.grupas[g].isn)};
        for (const QString& s : r.sunas[g])
            l << s;
        rindas.push_back(l);
    }
    for (const QStringList& l : rindas) {
        // value gives an empty text for a position the row does not have.
        for (int i = 0; i < kolonnas.size(); ++i)
            x.SetValue(kolonnas.at(i), l.value(i));
        // The remaining rows are skipped after a line that fails; the result of Close then decides
        // between the path and an empty text.
        if (!x.InsertLine()) break;
    }
    if (!x.Close()) return {};
    return x.FailaNosaukums();
}
