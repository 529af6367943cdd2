#include "Klasifikatori/preces/ApmainasRindas.h"

#include "common/data/Valodas.h"
#include "common/output/PavadzimesXlsx.h"
#include "platform/db/Sql.h"

QSet<QString> apmTabulasKolonnas(db::Connection& c, const char* tabula) {
    QSet<QString> r;
    db::Query q(c, QStringLiteral(
                       "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"));
    q.setParam(u"T", QString::fromLatin1(tabula));
    for (q.open(); !q.eof(); q.next())
        r.insert(q.field(0).asString());
    return r;
}

QString apmSuna(const QVariant& v) {
    QString t = gramatasTeksts(v);
    t.replace(QStringLiteral("''"), QStringLiteral("\""));
    t.replace(QLatin1Char('\''), QLatin1Char('"'));
    return t;
}

QString apmTeksts(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts));
}

QString apmKluda(const ApmRinda& r, const QString& db, bool grupas) {
    QStringList v;
    for (const QString& t : r.vertibas)
        v << QLatin1Char('\'') + t + QLatin1Char('\'');
    return apmTeksts("Tn_klprec", "ImportsnoXLSfaila2ClickM2", "Neizdevās pievienot !!!") + QLatin1Char(' ') +
           db + QStringLiteral("\n\n") + apmTeksts("Tn_klprec", "ImportsnoXLSfaila2ClickM3", "Lauki:") +
           r.kolonnas.join(QLatin1Char(',')) + QLatin1Char('\n') +
           apmTeksts("Tn_klprec", "ImportsnoXLSfaila2ClickM4", grupas ? "Vērtības" : "Vērtības:") +
           v.join(QLatin1Char(','));
}

void apmIzpildit(db::Connection& c, const QString& sablons, const QString& tabula,
                 const QSet<QString>& atlautas, const QStringList& kolonnas, const QStringList& vertibas,
                 bool atjaunot, const db::Params& papildu) {
    QStringList dalas;
    db::Params p = papildu;
    for (int i = 0; i < kolonnas.size(); ++i) {
        const QString k = db::checkedIdentifier(kolonnas[i], atlautas);
        const QString v = QStringLiteral("V%1").arg(i);
        dalas << (atjaunot ? k + QStringLiteral(" = :") + v : k);
        p.set(v, vertibas[i]);
    }
    QString sql = sablons;
    if (atjaunot) {
        sql = sql.arg(tabula, dalas.join(QStringLiteral(", ")));
    } else {
        QStringList vietas;
        for (int i = 0; i < kolonnas.size(); ++i)
            vietas << QStringLiteral(":V%1").arg(i);
        sql = sql.arg(tabula, dalas.join(QStringLiteral(", ")), vietas.join(QStringLiteral(", ")));
    }
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
}
