/*
 * Works on the goods group tree in N_PRGRUP and on the list of managers kept with a group. Parents
 * are followed through ISPARENT, upwards to build a path name and downwards to pass a web flag to
 * all sub-groups. Since stored parents may form a loop, both walks remember the keys they have
 * met. The downward walk first collects keys in memory, then updates them, and only after that
 * commit writes its log on a second connection.
 */
#include "Klasifikatori/preces/PrGrupasDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"

#include "common/data/Operacijas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

#include <QSet>
#include <functional>
#include <map>

QString PrGrupasKokaNosaukums(db::Connection& c, int grupa, const QString& nosaukums) {
    QString pats = nosaukums;
    // Cuts up to the first "~" until none is left: "A~B~C" becomes "B~C", then "C". A name without
    // "~" is not trimmed.
    while (pats.contains(QLatin1Char('~')))
        pats = pats.mid(pats.indexOf(QLatin1Char('~')) + 1).trimmed();
    db::Query q(c, QStringLiteral("SELECT ISN, ISPARENT, GNOS FROM N_PRGRUP WHERE ISN = :ISN"));
    // One query serves every step, so each call replaces the current row; fields must be read
    // before the next call.
    const auto lasit = [&q](qint64 isn) {
        q.close();
        q.setParam(u"ISN", isn);
        q.open();
        return !q.eof();
    };
    // A group that is not in the table yet gets its own name without a path.
    if (!lasit(grupa)) return pats;
    QString cels;
    QSet<qint64> redzetie{grupa};
    qint64 vecaks = q.field(1).asInt64();
    // Climbs one parent at a time and puts each name in front. For Siers under Piena produkti
    // under Pārtika, cels grows from "Piena produkti~" to "Pārtika~Piena produkti~". The group's
    // own key is in redzetie from the start, so a group that is its own parent adds nothing.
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

// Reads "12,30," as 12 and 30. Parts that are not whole numbers are skipped and repeated keys
// collapse into one.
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
    // A root may name itself as its parent, so the group's own row must not count as a sub-group.
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE ISPARENT = :P AND ISN <> :P"));
    q.setParam(u"P", grupa);
    q.open();
    return !q.eof();
}

WebKaskade KaskadetWebNesutit(db::Connection& c, db::Connection& zurnals, const Lietotajs& l, int grupa,
                              const QString& nosaukums, const QString& vertiba) {
    PrasitTiesibas(l, RakstitajaVeids::PrecuGrupas, Darbiba::Labot);
    WebKaskade k;
    // the tree read once and walked in memory, depth first, each child in the order the table gives
    std::multimap<qint64, qint64> berni;
    {
        db::Query q(
            c, QStringLiteral("SELECT ISN, ISPARENT FROM N_PRGRUP WHERE ISPARENT IS NOT NULL AND ISPARENT <> "
                              "ISN ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            berni.emplace(q.field(1).asInt64(), q.field(0).asInt64());
    }
    std::vector<qint64> mainitas;
    // Starting with the group itself keeps it out of mainitas, so its own flag is not written
    // here, and a loop leading back to it is noticed.
    QSet<qint64> redzetie{grupa};
    std::function<void(qint64)> iet = [&](qint64 vecaks) {
        const auto [no, lidz] = berni.equal_range(vecaks);
        // k.cikls is tested at every level, so one repeated key ends the whole recursion. Keys
        // collected until then are still updated: with 1 over 2 over 3 over 1, groups 2 and 3 get
        // the flag and cikls is true.
        for (auto it = no; it != lidz && !k.cikls; ++it) {
            if (redzetie.contains(it->second)) {
                k.cikls = true;
                return;
            }
            redzetie.insert(it->second);
            mainitas.push_back(it->second);
            iet(it->second);
        }
    };
    iet(grupa);
    {
        db::SaveScope save(c);
        // whole-number keys from the table itself, written in blocks
        for (size_t i = 0; i < mainitas.size(); i += 500) {
            const std::vector<qint64> bloks(mainitas.begin() + qsizetype(i),
                                            mainitas.begin() + qsizetype(std::min(mainitas.size(), i + 500)));
            db::Query q(c, QStringLiteral("UPDATE N_PRGRUP SET WEB_NESUTIT = :V WHERE ISN IN (%1)")
                               .arg(db::keyListSql(bloks)));
            q.setParam(u"V", vertiba);
            q.exec();
        }
        save.commit();
    }
    if (!mainitas.empty()) {
        // one log row per group changed, together in one transaction of the log's own connection
        db::Transaction t(zurnals);
        t.start();
        db::Query q(zurnals,
                    OperacijasIevietosana({"'L'", ":IEVKODS", ":IEVDAT", ":DATUMS", ":NUMURS", "'N_PRGRUP'",
                                           ":ISN_BAZE", ":PIEZIMES", "0", "NULL"}),
                    &t);
        q.setParam(u"IEVKODS", l.LietotajaVards.left(20));
        q.setParam(u"IEVDAT", core::now());
        q.setParam(u"DATUMS", core::today());
        q.setParam(u"NUMURS", nosaukums.left(15));
        q.setParam(u"ISN_BAZE", grupa);
        q.setParam(u"PIEZIMES", (QStringLiteral("Maina WEB_NESUTIT=") + vertiba).left(100));
        // The parameters stay bound between runs, so the same row is inserted once per changed
        // group.
        for (size_t i = 0; i < mainitas.size(); ++i)
            q.exec();
        t.commit();
    }
    k.mainitas = int(mainitas.size());
    return k;
}

// With the new right alone, a freshly inserted row may be saved but an older one may not.
bool GrupuDrikstSaglabat(bool drikstLabot, bool drikstJaunu, bool tikkoIevietota) {
    return drikstLabot || (drikstJaunu && tikkoIevietota);
}
