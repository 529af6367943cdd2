#include "Klasifikatori/preces/PrGrupasDati.h"

#include "common/data/Operacijas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <QSet>
#include <functional>

QString PrGrupasKokaNosaukums(db::Connection& c, int grupa, const QString& nosaukums) {
    QString pats = nosaukums;
    while (pats.contains(QLatin1Char('~')))
        pats = pats.mid(pats.indexOf(QLatin1Char('~')) + 1).trimmed();
    db::Query q(c, QStringLiteral("SELECT ISN, ISPARENT, GNOS FROM N_PRGRUP WHERE ISN = :ISN"));
    const auto lasit = [&q](qint64 isn) {
        q.close();
        q.setParam(u"ISN", isn);
        q.open();
        return !q.eof();
    };
    if (!lasit(grupa)) return pats;
    QString cels;
    QSet<qint64> redzetie{grupa};
    qint64 vecaks = q.field(1).asInt64();
    while (vecaks != 0 && !redzetie.contains(vecaks) && lasit(vecaks)) {
        redzetie.insert(vecaks);
        const QString v = q.field(2).asString();
        cels = v + QLatin1Char('~') + cels;
        const qint64 isn = q.field(0).asInt64(), talak = q.field(1).asInt64();
        if (v.contains(QLatin1Char('~')) || talak == 0 || talak == isn) break;
        vecaks = talak;
    }
    return cels + pats;
}

QString MenedzeruTeksts(const std::vector<int>& agenti) {
    QString t;
    for (int a : agenti)
        t += QString::number(a) + QLatin1Char(',');
    return t;
}

std::set<int> MenedzeruAtslegas(const QString& teksts) {
    std::set<int> r;
    for (const QString& d : teksts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int k = d.trimmed().toInt(&ok);
        if (ok) r.insert(k);
    }
    return r;
}

std::vector<GrupasMenedzeris> GrupasMenedzeri(db::Connection& c, const QString& manager) {
    const std::set<int> atzimeti = MenedzeruAtslegas(manager);
    std::vector<GrupasMenedzeris> r;
    db::Query q(
        c, QStringLiteral("SELECT ISN, GNOS FROM N_AGENTS WHERE BLOKETS IS NULL OR BLOKETS <> 'T' ORDER BY "
                          "GNOS, ISN"));
    for (q.open(); !q.eof(); q.next()) {
        const int isn = q.field(0).asInt();
        r.push_back({isn, q.field(1).asString(), atzimeti.count(isn) > 0});
    }
    return r;
}

bool IrApaksgrupas(db::Connection& c, int grupa) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE ISPARENT = :P AND ISN <> :P"));
    q.setParam(u"P", grupa);
    q.open();
    return !q.eof();
}

WebKaskade KaskadetWebNesutit(db::Connection& c, int grupa, const QString& nosaukums,
                              const QString& vertiba) {
    WebKaskade k;
    std::vector<int> mainitas;
    {
        db::SaveScope save(c);
        db::Query berni(c, QStringLiteral("SELECT ISN FROM N_PRGRUP WHERE ISPARENT = :P AND ISN <> :P"));
        db::Query upd(c, QStringLiteral("UPDATE N_PRGRUP SET WEB_NESUTIT = :V WHERE ISN = :ISN"));
        QSet<int> redzetie{grupa};
        std::function<void(int)> iet = [&](int vecaks) {
            berni.close();
            berni.setParam(u"P", vecaks);
            std::vector<int> b;
            for (berni.open(); !berni.eof(); berni.next())
                b.push_back(berni.field(0).asInt());
            for (int isn : b) {
                if (k.cikls) return;
                if (redzetie.contains(isn)) {
                    k.cikls = true;
                    return;
                }
                redzetie.insert(isn);
                upd.setParam(u"V", vertiba);
                upd.setParam(u"ISN", isn);
                upd.exec();
                mainitas.push_back(isn);
                iet(isn);
            }
        };
        iet(grupa);
        save.commit();
    }
    for (size_t i = 0; i < mainitas.size(); ++i)
        InsertOperacija(QStringLiteral("L"), nosaukums, QStringLiteral("N_PRGRUP"), grupa,
                        QStringLiteral("Maina WEB_NESUTIT=") + vertiba);
    k.mainitas = int(mainitas.size());
    return k;
}

bool GrupuDrikstSaglabat(bool drikstLabot, bool drikstJaunu, bool tikkoIevietota) {
    return drikstLabot || (drikstJaunu && tikkoIevietota);
}
