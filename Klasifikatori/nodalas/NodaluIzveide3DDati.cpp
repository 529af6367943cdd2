#include "Klasifikatori/nodalas/NodaluIzveide3DDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QDate>
#include <QDateTime>
#include <QSet>

Vietas3DGals Vietas3DGalsNoTeksta(const QString& teksts) {
    const QString t = teksts.trimmed();
    if (!t.isEmpty()) {
        const QChar c = t.at(0);
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return {c.unicode(), true};
    }
    bool ok = false;
    const int n = t.toInt(&ok);
    return {ok ? n : 0, false};
}

int Vietas3DParbaude(const QString& gnos, const Vietas3DDiapazoni& d) {
    if (gnos.isEmpty()) return 1;
    const QString gali[] = {d.rindaNo, d.rindaLidz, d.sekcijaNo, d.sekcijaLidz, d.stavsNo, d.stavsLidz};
    for (int i = 0; i < 6; ++i)
        if (Vietas3DGalsNoTeksta(gali[i]).vertiba == 0) return i + 2;
    return 0;
}

namespace {

struct Vietas3DAss {
    int no, lidz;
    bool burti;
    QString teksts(int v) const { return burti ? QString(QChar(v)) : QString::number(v); }
};

Vietas3DAss vietas3DAss(const QString& no, const QString& lidz) {
    const Vietas3DGals l = Vietas3DGalsNoTeksta(lidz);
    return {Vietas3DGalsNoTeksta(no).vertiba, l.vertiba, l.burts};
}

} // namespace

int Vietas3DIzveidot(db::Connection& c, const QString& gnos, qint64 isparent, const Vietas3DDiapazoni& d,
                     const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Nodalas, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    const Vietas3DAss rindas = vietas3DAss(d.rindaNo, d.rindaLidz),
                      sekcijas = vietas3DAss(d.sekcijaNo, d.sekcijaLidz),
                      stavi = vietas3DAss(d.stavsNo, d.stavsLidz);
    db::SaveScope save(c);
    // the places the parent holds, read once: a run never repeats a combination of its own
    QSet<QString> ir;
    {
        db::Query q(c, QStringLiteral("SELECT RINDA, SEKCIJA, STAVS FROM N_DEPART WHERE ISPARENT = :P"));
        q.setParam(u"P", isparent);
        for (q.open(); !q.eof(); q.next())
            ir.insert(q.field(0).asString() + QLatin1Char('\n') + q.field(1).asString() + QLatin1Char('\n') +
                      q.field(2).asString());
    }
    db::Query ievietot(c,
                       QStringLiteral("INSERT INTO N_DEPART (GNOS, ISPARENT, RINDA, SEKCIJA, STAVS, FLAG_3D, "
                                      "IEVDAT, IEVKODS, EDITDAT, EDITKODS) VALUES (:G, :P, :R, :S, :L, 'T', "
                                      ":D, :K, :D, :K) RETURNING ISN"));
    db::Query kods(c, QStringLiteral("UPDATE N_DEPART SET KODS = :KODS WHERE ISN = :ISN"));
    int izveidotas = 0;
    const QDateTime tagad = core::now();
    for (int r = rindas.no; r <= rindas.lidz; ++r)
        for (int s = sekcijas.no; s <= sekcijas.lidz; ++s)
            for (int l = stavi.no; l <= stavi.lidz; ++l) {
                const QString R = rindas.teksts(r), S = sekcijas.teksts(s), L = stavi.teksts(l);
                const db::Params p = {{"P", isparent}, {"R", R}, {"S", S}, {"L", L}};
                if (ir.contains(R + QLatin1Char('\n') + S + QLatin1Char('\n') + L)) continue;
                const QString nos = gnos + QLatin1Char(' ') + R + QLatin1Char('-') + S + QLatin1Char('-') + L;
                ievietot.close();
                ievietot.setParams(p);
                ievietot.setParams({{"G", nos}, {"D", tagad}, {"K", lietotajs}});
                ievietot.exec();
                const qint64 isn = ievietot.field(0).asInt64();
                // the code follows the place's own key, so codes never repeat
                kods.setParams(
                    {{"KODS", QStringLiteral("D%1").arg(isn, 6, 10, QLatin1Char('0'))}, {"ISN", isn}});
                kods.exec();
                InsertOperacijaIB(c, lietotajs, "J", nos, "N_DEPART", core::today(), int(isn),
                                  QStringLiteral("3D automātiskā izveidošana"));
                ++izveidotas;
            }
    save.commit();
    return izveidotas;
}
