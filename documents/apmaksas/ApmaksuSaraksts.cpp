/*
 * Assembles the SQL of the payment register from a filter, the user's limits, a stored order text
 * and a page number. ApmaksuSarakstaSql() joins the column list, the WHERE text of
 * ApmaksuNosacijumi() and the ORDER BY of ApmaksuKartiba(). Filter values travel as parameters
 * beside the text, and an order text is only looked up in a fixed table of columns, so what was
 * stored is not itself pasted into the statement.
 */
#include "documents/apmaksas/ApmaksuSaraksts.h"
#include "platform/db/Sql.h"
#include <QHash>

namespace {

// list column -> the SQL it sorts by
const QHash<QString, QString>& kartojamie() {
    // KOPA and VALSUMMA are calculated columns and are sorted by their alias, so the order works
    // only in a select list that defines both names. The keys are in upper case because
    // ApmaksuKartiba() raises the text before the lookup.
    static const QHash<QString, QString> k = {{"ISN", "O_APMAKS.ISN"},
                                              {"APMAKS_DAT", "O_APMAKS.APMAKS_DAT"},
                                              {"KLIENTS", "N_KLIENT.GNOS"},
                                              {"IDKODS", "N_KLIENT.IDKODS"},
                                              {"APMAKS_DOK", "O_APMAKS.APMAKS_DOK"},
                                              {"APMAKS_SUM", "O_APMAKS.APMAKS_SUM"},
                                              {"PARPALIKUM", "O_APMAKS.PARPALIKUM"},
                                              {"KOPA", "KOPA"},
                                              {"VALSUMMA", "VALSUMMA"},
                                              {"NODALA", "N_DEPART.GNOS"},
                                              {"AGENTS", "N_AGENTS.GNOS"},
                                              {"O_APMAKS.ISN", "O_APMAKS.ISN"},
                                              {"O_APMAKS.APMAKS_DAT", "O_APMAKS.APMAKS_DAT"}};
    return k;
}

} // namespace

// Accepts one known column with an optional ASCENDING or DESCENDING, in either letter case:
// "klients descending" gives ORDER BY N_KLIENT.GNOS DESCENDING. An unknown column, a third word or
// a short form such as DESC falls back to the newest payments first.
QString ApmaksuKartiba(const QString& teksts) {
    const QString noklusetais = QStringLiteral(" ORDER BY O_APMAKS.APMAKS_DAT DESCENDING");
    const QStringList vardi = teksts.simplified().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (vardi.isEmpty() || vardi.size() > 2) return noklusetais;
    // A bare APMAKS_DAT means newest first, whereas other columns without a direction are sorted
    // upwards, as SQL does by default.
    if (vardi[0] == QLatin1String("APMAKS_DAT") && vardi.size() == 1) return noklusetais;
    QString virziens;
    if (vardi.size() == 2) {
        if (vardi[1] != QLatin1String("ASCENDING") && vardi[1] != QLatin1String("DESCENDING"))
            return noklusetais;
        virziens = QLatin1Char(' ') + vardi[1];
    }
    const QString sql = kartojamie().value(vardi[0]);
    if (sql.isEmpty()) return noklusetais;
    return QStringLiteral(" ORDER BY ") + sql + virziens;
}

// Only the old direction is looked at, not the old column: after KLIENTS ASCENDING a click on
// IDKODS gives IDKODS DESCENDING. The word DESCENDING does not contain ASCENDING, so the test
// tells the two apart.
QString NakamaApmaksuKartiba(const QString& lauks, const QString& bija) {
    return lauks + (bija.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                              : QStringLiteral(" ASCENDING"));
}

// Each active choice adds one fragment together with its parameters; a choice that is off adds
// neither, so text and values stay matched.
SqlTeksts ApmaksuNosacijumi(const ApmaksuFiltrs& f, const ApmaksuLietotajs& u) {
    SqlTeksts t;
    QStringList nos;
    if (!f.visiDatumi) {
        nos << QStringLiteral("O_APMAKS.APMAKS_DAT BETWEEN :DAT_NO AND :DAT_LIDZ");
        t.params.set(QStringLiteral("DAT_NO"), f.no);
        t.params.set(QStringLiteral("DAT_LIDZ"), f.lidz);
    }
    if (!f.numurs.trimmed().isEmpty()) {
        nos << QStringLiteral("TRIM(O_APMAKS.APMAKS_DOK) = :NUMURS");
        t.params.set(QStringLiteral("NUMURS"), f.numurs.trimmed());
    }
    // Each selection has its own parameter prefix, so the values of the three conditions cannot
    // overwrite each other in one statement. The column is registered under its bare and its
    // qualified name, both leading to the O_APMAKS column.
    const struct {
        const db::Condition* c;
        const char *kol, *prefikss;
    } izveles[] = {
        {&f.nodalas, "ISNODALA", "FNOD"}, {&f.klienti, "ISKLIENT", "FKL"}, {&f.agenti, "ISAGENTS", "FAG"}};
    for (const auto& i : izveles) {
        if (i.c->isEmpty()) continue;
        db::ColumnList cl;
        const QString kol = QString::fromLatin1(i.kol);
        cl.add(kol, QStringLiteral("O_APMAKS.") + kol);
        cl.add(QStringLiteral("O_APMAKS.") + kol, QStringLiteral("O_APMAKS.") + kol);
        nos << i.c->sql(cl, QString::fromLatin1(i.prefikss));
        const db::Params p = i.c->params(QString::fromLatin1(i.prefikss));
        for (const auto& v : p.items())
            t.params.set(v.first, v.second);
    }
    // The user's limit comes before the filter: someone restricted to approved payments gets
    // NELEGALIZ = 'F' even when the filter asks for unapproved ones.
    if (u.tikaiApstiprinatas || f.apstiprinajums == 1)
        nos << QStringLiteral("O_APMAKS.NELEGALIZ = 'F'");
    else if (f.apstiprinajums == 2)
        nos << QStringLiteral("O_APMAKS.NELEGALIZ = 'T'");
    if (f.tikaiArParpalikumu) nos << QStringLiteral("O_APMAKS.PARPALIKUM >= 0.01");
    if (u.nodalas.trimmed().size() > 1)
        nos << QStringLiteral("O_APMAKS.ISNODALA IN (%1)").arg(db::keyListSql(db::parseKeyList(u.nodalas)));
    if (!f.visiVeidi && f.veids >= 0) {
        nos << QStringLiteral("O_APMAKS.ISAPMAKSVEIDS = :VEIDS");
        t.params.set(QStringLiteral("VEIDS"), f.veids);
    }
    t.sql = nos.join(QStringLiteral(" AND "));
    return t;
}

SqlTeksts ApmaksuSarakstaSql(const ApmaksuFiltrs& f, const ApmaksuLietotajs& u, const QString& kartiba,
                             int lapa) {
    SqlTeksts t;
    // Pages count from 1, and smaller numbers are taken as 1: page 3 becomes FIRST 1000 SKIP 2000.
    // VALSUMMA is the whole amount divided by the rate, so 110.00 at 1.10 gives 100.00; a missing
    // or zero rate leaves the amount as it is and avoids a division by zero.
    t.sql =
        QStringLiteral(
            "SELECT FIRST %1 SKIP %2 O_APMAKS.ISN, O_APMAKS.APMAKS_DAT, N_KLIENT.GNOS AS KLIENTS, "
            "N_KLIENT.IDKODS, "
            "O_APMAKS.APMAKS_DOK, O_APMAKS.APMAKS_SUM, O_APMAKS.PARPALIKUM, COALESCE(O_APMAKS.APMAKS_SUM, 0) "
            "+ "
            "COALESCE(O_APMAKS.PARPALIKUM, 0) AS KOPA, O_APMAKS.ISKLIENT, O_APMAKS.VAL_KURSS, "
            "IIF(COALESCE(O_APMAKS.VAL_KURSS, 0) = 0, COALESCE(O_APMAKS.APMAKS_SUM, 0) + "
            "COALESCE(O_APMAKS.PARPALIKUM, 0), (COALESCE(O_APMAKS.APMAKS_SUM, 0) + "
            "COALESCE(O_APMAKS.PARPALIKUM, "
            "0)) / O_APMAKS.VAL_KURSS) AS VALSUMMA, O_APMAKS.ISAPMAKSVEIDS, O_APMAKS.SANEM_IZR, "
            "O_APMAKS.VALUTA, "
            "N_DEPART.GNOS AS NODALA, N_AGENTS.GNOS AS AGENTS, O_APMAKS.QUIVO_EXPORT, O_APMAKS.NELEGALIZ, "
            "O_APMAKS.DEBETS, O_APMAKS.KREDITS, O_APMAKS.DEBETSPVN, O_APMAKS.KREDITSPVN, O_APMAKS.ISAGENTS, "
            "O_APMAKS.ISNODALA, O_APMAKS.KASE_NR, O_APMAKS.QUIVOTIPS, O_APMAKS.QUIVOPAMATS, O_APMAKS.IEVDAT, "
            "O_APMAKS.IEVKODS, O_APMAKS.EDITDAT, O_APMAKS.EDITKODS FROM O_APMAKS LEFT JOIN N_KLIENT ON "
            "N_KLIENT.ISN = O_APMAKS.ISKLIENT LEFT JOIN N_DEPART ON N_DEPART.ISN = O_APMAKS.ISNODALA LEFT "
            "JOIN "
            "N_AGENTS ON N_AGENTS.ISN = O_APMAKS.ISAGENTS")
            .arg(ApmaksuLapa)
            .arg((std::max(lapa, 1) - 1) * ApmaksuLapa);
    const SqlTeksts n = ApmaksuNosacijumi(f, u);
    t.params = n.params;
    if (!n.sql.isEmpty()) t.sql += QStringLiteral(" WHERE ") + n.sql;
    t.sql += ApmaksuKartiba(kartiba);
    return t;
}
