/*
 * Loads, pre-fills and stores the rows of N_ISI and N_ISI2, holding each in memory as two value
 * maps: the current values and those last stored. Edits go through iestatit into the current map,
 * and the difference between the maps decides which columns a save writes. A row is read first,
 * may then receive defaults, and is saved last; a successful save copies the current map over the
 * stored one, so the next difference starts empty.
 */
#include "settings/SysConDati.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QDate>

namespace {
// Text of blanks alone counts as empty, so such a column takes a default just as a NULL one does.
bool iestTukss(const db::Value& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

QHash<QString, int> iestGarumi(db::Connection& c, const QString& tabula) {
    return db::textColumnLengths(c, tabula);
}
} // namespace

void IestatijumuRinda::iestatit(const QString& k, const db::Value& v) {
    vertibas[k] = v;
    labo = true;
    redige = true;
}

void IestatijumuRinda::atcelt() {
    vertibas = saglabatas;
    labo = false;
    redige = false;
}

QStringList IestatijumuRinda::mainitas() const {
    QStringList out;
    // Walking kolonnas gives table order, which a hash would not. A value changed and then set
    // back compares equal and drops out, although labo stays true.
    for (const QString& k : kolonnas)
        if (!(vertibas.value(k) == saglabatas.value(k))) out << k;
    return out;
}

IestatijumuRinda LasitIestatijumuRindu(db::Connection& c, const QString& tabula) {
    // A table name cannot be a bound parameter and is spliced into the SQL text, so it is first
    // checked against the two permitted names.
    const QString t = db::checkedIdentifier(tabula, {QStringLiteral("N_ISI"), QStringLiteral("N_ISI2")});
    IestatijumuRinda r;
    r.tabula = t;
    const QString sql = QStringLiteral("SELECT FIRST 1 * FROM %1 ORDER BY ISN").arg(t);
    db::Query q(c, sql);
    q.open();
    if (q.eof()) {
        q.close();
        db::SaveScope save(c);
        db::Query ins(c, QStringLiteral("INSERT INTO %1 (ISN) VALUES (10)").arg(t));
        ins.exec();
        save.commit();
        // Runs the same SELECT again, so the new row is read back with whatever the table filled
        // in itself.
        q.open();
    }
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString k = q.fieldName(i);
        r.kolonnas << k;
        r.vertibas.insert(k, q.eof() ? db::Value() : q.field(i).value());
    }
    r.saglabatas = r.vertibas;
    r.garumi = iestGarumi(c, t);
    return r;
}

void IestatitNoklusetos(IestatijumuRinda& isi, IestatijumuRinda& isi2, const QString& mervienibas) {
    // Zero counts as unset here, so a stored 0 also becomes 3.
    if (isi.lauks(QStringLiteral("ISIIZRBEZPVNZIMES")).toInt() == 0)
        isi.iestatit(QStringLiteral("ISIIZRBEZPVNZIMES"), 3);
    if (iestTukss(isi2.lauks(QStringLiteral("MERVIENIBAS"))) && !mervienibas.isEmpty())
        isi2.iestatit(QStringLiteral("MERVIENIBAS"), mervienibas);
    reg::RegKey r;
    if (!r.openKey(QStringLiteral("Software\\Microsoft\\Internet Account Manager\\Accounts\\00000001"),
                   false))
        return;
    const std::pair<const char*, const char*> konts[] = {{"ISIHOST_MY", "SMTP Server"},
                                                         {"ISIUSER_MAIL", "POP3 User Name"},
                                                         {"ISIFROM_ADRESS", "SMTP Email Address"}};
    for (const auto& [kolonna, vertiba] : konts) {
        const QString k = QString::fromLatin1(kolonna);
        const QString v = r.readString(QString::fromLatin1(vertiba));
        if (iestTukss(isi.lauks(k)) && !v.isEmpty()) isi.iestatit(k, v);
    }
}

void SaglabatIestatijumuRindu(db::Connection& c, const Lietotajs& l, IestatijumuRinda& r) {
    PrasitTiesibas(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    // only the columns changed here: a column another window wrote meanwhile (a goods-window
    // switch, a register's colour) keeps that value instead of the one read when this opened
    const QStringList mainitas = r.mainitas();
    QStringList set;
    db::Params p;
    for (const QString& k : mainitas) {
        // ISN identifies the row in the WHERE clause and is bound separately below, so it never
        // enters the SET list.
        if (k == QLatin1String("ISN")) continue;
        // Changing ISIORGNOS and ISIREGNR gives "ISIORGNOS=:ISIORGNOS,ISIREGNR=:ISIREGNR" once
        // joined.
        set << k + QStringLiteral("=:") + k;
        p.set(k, r.lauks(k));
    }
    p.set(QStringLiteral("ISN"), r.isn());
    db::SaveScope save(c);
    if (!set.isEmpty()) {
        // logged first, so the change list compares with the stored row; pictures stay out of it
        InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("L"), QStringLiteral("SYSCON"), r.tabula,
                          core::today(), r.isn(), QString(),
                          [&r, &mainitas](const QString& k) -> std::optional<db::Value> {
                              if (!mainitas.contains(k) || r.lauks(k).isBytes()) return std::nullopt;
                              return r.lauks(k);
                          });
        db::Query q(
            c, QStringLiteral("UPDATE %1 SET %2 WHERE ISN=:ISN").arg(r.tabula, set.join(QLatin1Char(','))));
        q.setParams(p);
        q.exec();
    }
    save.commit();
    // Reached only after the commit: an exception earlier leaves saglabatas and labo alone, so a
    // retry finds the same columns to write.
    r.saglabatas = r.vertibas;
    r.labo = false;
}
