/*
 * Copies a goods item's web comments to other items with the same ARTIKULS7, and reads such
 * comments in their right encoding. Both work on a hash of values keyed by column name:
 * IelasitWebKomentarus replaces entries in it, and KopetKomentarusArVienaduArtikulu takes its
 * texts from it.
 */
#include "Klasifikatori/preces/PrecesKomentari.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "sesija/Operacijas.h"

#include "common/data/Operacijas.h"
#include "platform/core/CodePage.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QStringList>

// The order is relied on: the notes in KopetKomentarusArVienaduArtikulu and the SELECT in
// IelasitWebKomentarus are matched to it by index.
const QStringList& WebKomentaruKolonnas() {
    static const QStringList k = {"WWW_COMENT", "WWW_COMENT2", "WWW_COMENT3", "WWW_COMENT4",
                                  "WWW_COMENT_RUS"};
    return k;
}

int KopetKomentarusArVienaduArtikulu(TMainFormDati& sesija, db::Connection& c, qint64 prece,
                                     const QString& artikuls7, const QHash<QString, db::Value>& rinda) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    static const char* const piezimes[] = {
        "Kopēts WWW komentārs ar vienādu 7. artikulu ", "Kopēts WWW 2. komentārs ar vienādu 7. artikulu ",
        "Kopēts WWW 3. komentārs ar vienādu 7. artikulu ", "Kopēts WWW 4. komentārs ar vienādu 7. artikulu ",
        "Kopēts WWW RUS komentārs ar vienādu 7. artikulu "};
    QStringList logs;
    db::SaveScope save(c);
    for (int i = 0; i < WebKomentaruKolonnas().size(); ++i) {
        const QString& kol = WebKomentaruKolonnas()[i];
        const QString teksts = rinda.value(kol).toString();
        // An empty comment is skipped, so it does not wipe the texts of the other goods.
        if (teksts.isEmpty()) continue;
        // the column comes from the fixed list above
        db::Query q(
            c, QStringLiteral("UPDATE N_KLPREC SET %1 = :COMENT WHERE ARTIKULS7 = :ARTIKULS7 AND ISN <> :ISN")
                   .arg(kol));
        q.setParam(u"COMENT", teksts);
        q.setParam(u"ARTIKULS7", artikuls7);
        q.setParam(u"ISN", prece);
        q.exec();
        logs << QString::fromUtf8(piezimes[i]) + artikuls7;
    }
    save.commit();
    // Logged after the commit, so a failed UPDATE leaves no entry about a copy that did not
    // happen.
    for (const QString& p : logs)
        InsertOperacija(sesija, QStringLiteral("L"), QString(), QStringLiteral("N_KLPREC"), core::today(),
                        int(prece), p, {}, int(prece));
    // Counts the comment columns copied, not the goods changed: two filled comments give 2 however
    // many items matched.
    return int(logs.size());
}

QString WebKomentarsNoBaitiem(const QByteArray& baiti) {
    const QString t = QString::fromUtf8(baiti);
    // Bytes that are not valid UTF-8 do not survive decoding and encoding back, and are then read
    // as CP1257. The bytes C4 81 pass and give "ā"; a lone E2 fails and becomes "ā" through
    // CP1257.
    return t.toUtf8() == baiti ? t : core::fromCp1257(baiti);
}

void IelasitWebKomentarus(db::Connection& c, qint64 prece, QHash<QString, db::Value>& rinda) {
    if (!c.utf8()) return;
    // The binary cast delivers the stored bytes without character set conversion, which
    // WebKomentarsNoBaitiem needs to judge them.
    db::Query q(c, QStringLiteral("SELECT CAST(WWW_COMENT AS BLOB SUB_TYPE BINARY), CAST(WWW_COMENT2 AS BLOB "
                                  "SUB_TYPE BINARY), CAST(WWW_COMENT3 AS BLOB SUB_TYPE BINARY), "
                                  "CAST(WWW_COMENT4 AS BLOB SUB_TYPE BINARY) FROM N_KLPREC WHERE ISN = :K"));
    q.setParam(u"K", prece);
    q.open();
    if (q.eof()) return;
    // A NULL column leaves its entry in the hash as it was, and so does WWW_COMENT_RUS, the fifth
    // column, which is not selected.
    for (int i = 0; i < 4; ++i)
        if (!q.field(i).isNull())
            rinda.insert(WebKomentaruKolonnas()[i], WebKomentarsNoBaitiem(q.field(i).value().toBytes()));
}
