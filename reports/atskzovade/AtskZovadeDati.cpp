#include "reports/atskzovade/AtskZovadeDati.h"

#include "common/data/Tiesibas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <cmath>

CenasNumurs ParbauditCenasNr(const QString& teksts) {
    const std::optional<double> n = core::parseNumber(teksts.trimmed());
    CenasNumurs r;
    if (!n || *n != std::floor(*n) || std::abs(*n) > 1e9) return r;
    r.numurs = int(*n);
    r.teksts = QString::number(r.numurs);
    r.derigs = r.numurs >= 1 && r.numurs <= 16;
    return r;
}

QString NodalasCenuKods(db::Connection& c, const db::Condition& nodalas) {
    if (nodalas.isEmpty()) return {};
    db::ColumnList k;
    k.add(QStringLiteral("ISN"), QStringLiteral("N_DEPART.ISN"));
    db::Query q(c, QStringLiteral("SELECT FIRST 1 CENKODS FROM N_DEPART WHERE ") + nodalas.sql(k));
    nodalas.bind(q);
    q.open();
    // 0 names no price column: as good as none
    if (q.eof() || q.field(0).isNull() || q.field(0).asInt() == 0) return {};
    return QString::number(q.field(0).asInt());
}

IepakojumaLikmes LasitIepakojumaLikmes(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT LIKME_STIKLS, LIKME_PLASTMASA, LIKME_METALS, LIKME_PAPIRS_KOMPON, "
                                  "LIKME_KOKSNE, LIKME_PET FROM N_ISI2"));
    q.open();
    IepakojumaLikmes l;
    if (q.eof()) return l;
    double* const v[] = {&l.stikls, &l.plastmasa, &l.metals, &l.papirs, &l.koksne, &l.pet};
    for (int i = 0; i < 6; ++i)
        *v[i] = q.field(i).asDouble();
    return l;
}

double IepakojumaLikme(const QString& teksts) {
    return core::parseNumber(teksts.trimmed()).value_or(0);
}

bool SaglabatIepakojumaLikmes(db::Connection& c, const IepakojumaLikmes& l) {
    // the settings window's save right
    if (!IrTiesibas(QStringLiteral("30"), 1)) return false;
    db::SaveScope save(c);
    db::Query q(c,
                QStringLiteral("UPDATE N_ISI2 SET LIKME_STIKLS = :LIKME_STIKLS, LIKME_PLASTMASA = "
                               ":LIKME_PLASTMASA, LIKME_METALS = :LIKME_METALS, LIKME_PAPIRS_KOMPON = "
                               ":LIKME_PAPIRS_KOMPON, LIKME_KOKSNE = :LIKME_KOKSNE, LIKME_PET = :LIKME_PET"));
    q.setParam(u"LIKME_STIKLS", l.stikls);
    q.setParam(u"LIKME_PLASTMASA", l.plastmasa);
    q.setParam(u"LIKME_METALS", l.metals);
    q.setParam(u"LIKME_PAPIRS_KOMPON", l.papirs);
    q.setParam(u"LIKME_KOKSNE", l.koksne);
    q.setParam(u"LIKME_PET", l.pet);
    q.exec();
    // committed at once: the one settings row stays locked no longer than this save
    save.commit();
    return true;
}

ArtikulaNrKluda ParbauditArtikulaNr(const QString& teksts) {
    bool ok = false;
    const int n = teksts.trimmed().toInt(&ok);
    if (!ok) return ArtikulaNrKluda::NavSkaitlis;
    return n >= 1 && n <= 7 ? ArtikulaNrKluda::Nav : ArtikulaNrKluda::Diapazons;
}

QVariantList TiktasNodalas(const db::Condition& nodalaWhere, const std::vector<qint64>& nodaluIsn,
                           int nodaluSkaits) {
    QVariantList r;
    if (nodalaWhere.isEmpty()) return r;
    for (int i = 0; i < nodaluSkaits && i < int(nodaluIsn.size()); ++i)
        r << nodaluIsn[size_t(i)];
    return r;
}

qint64 AtrastPreci(db::Connection& c, const QString& teksts) {
    if (teksts.isEmpty()) return 0;
    // each parameter no longer than its column, so a long text matches nothing instead of failing
    db::Query q(c,
                QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS OR ARTIKULS2 = "
                               ":ARTIKULS OR ARTIKULS3 = :ARTIKULS OR ARTIKULS4 = :ARTIKULS OR ARTIKULS5 = "
                               ":ARTIKULS OR ARTIKULS6 = :ARTIKULS OR ARTIKULS7 = :ARTIKULS7 OR GNOS "
                               "STARTING WITH :GNOS"));
    q.setParam(u"ARTIKULS", teksts.left(25));
    q.setParam(u"ARTIKULS7", teksts.left(50));
    q.setParam(u"GNOS", teksts.left(250));
    q.open();
    return q.eof() || q.field(0).isNull() ? 0 : q.field(0).asInt64();
}
