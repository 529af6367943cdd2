/*
 * Changes a set of marked waybills in one go: one function locks them, the other clears their
 * checked quantities. Both test the right to edit sales waybills first and then run prepared
 * updates for each key inside a single save scope, so the whole set changes or none of it.
 */
#include "documents/izrakstisana/operacijas/IzrakstBloksParbaude.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

void BloketIezimetasPavadzimes(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& iezimetas,
                               qint64 tekosa) {
    // Asked before the selection is looked at, so it applies even when there is nothing to lock.
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    std::vector<qint64> k = iezimetas;
    // The current waybill counts only when none is marked: marked 5 and 7 with current 9 locks 5
    // and 7, while no marks locks 9. A current key of 0 means none, and nothing is written.
    if (k.empty() && tekosa != 0) k.push_back(tekosa);
    if (k.empty()) return;
    db::SaveScope save(c);
    db::Query u(c, QStringLiteral("UPDATE O_PAVOUT SET PZ_BLOK='T' WHERE ISN=:ISN"));
    for (const qint64 p : k) {
        u.setParam(u"ISN", p);
        u.exec();
    }
    save.commit();
}

QString AttiritParbaudesDaudzumu(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& iezimetas,
                                 const std::function<bool(const QString&)>& apstiprinat) {
    if (iezimetas.empty())
        return TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("AttiritParbDaudzumu1"),
                             QStringLiteral("Nav atzīmētas pavadzīmes, kurām attīrīt !!!"));
    if (!VarRakstit(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot))
        return TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("AttiritParbDaudzumu2"),
                             QStringLiteral("Jums nav tiesības labot !!!"));
    // Asked last, after the selection and the rights have passed. An empty callback skips the
    // question, and a refusal returns the same empty text as success, so the caller cannot tell
    // them apart.
    if (apstiprinat &&
        !apstiprinat(TranslateLine(QStringLiteral("TIzrakstisana"), QStringLiteral("AttiritParbDaudzQ1"),
                                   QStringLiteral("Vai tīešām vēlaties dzēst pārbaudes daudzumu ?"))))
        return {};
    db::SaveScope save(c);
    db::Query r(c, QStringLiteral("UPDATE O_PRCOUT SET DAUDZUMS_PARB = 0 WHERE ISPAVOUT = :P"));
    db::Query h(c, QStringLiteral("UPDATE O_PAVOUT SET DROVIK_NEATRASTIE = NULL WHERE ISN = :P"));
    // The waybill's rows and its head are reset together, so a zeroed quantity does not stay
    // beside an old DROVIK_NEATRASTIE.
    for (const qint64 p : iezimetas) {
        r.setParam(u"P", p);
        r.exec();
        h.setParam(u"P", p);
        h.exec();
    }
    save.commit();
    return {};
}
