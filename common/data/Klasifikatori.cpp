#include "common/data/Klasifikatori.h"
#include "common/data/Kludas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QSet>
#include <QThread>

const QStringList& KlasifikatoruTabuluSaraksts() {
    // goods groups before goods: the goods' not-defined row points at group 1
    static const QStringList t = {"N_SERTIF",      "N_DEPART",      "N_PRGRUP",      "N_KLGRUPPAP1",
                                  "N_KLIENT",      "N_PAPILDGRUP1", "N_PAPILDGRUP2", "N_PAPILDGRUP3",
                                  "N_PAPILDGRUP4", "N_PAPILDGRUP5", "N_PAPILDGRUP6", "N_PAPILDGRUP7",
                                  "N_KLPREC",      "N_KLGRUP",      "N_LICENC",      "N_BANKA",
                                  "N_AGENTS",      "N_MASINA",      "N_USERGROUPS",  "N_TIKLS"};
    return t;
}

void PievienoNav(db::Connection& c, const QString& table) {
    static const QSet<QString> allowed(KlasifikatoruTabuluSaraksts().begin(),
                                       KlasifikatoruTabuluSaraksts().end());
    const QString t = db::checkedIdentifier(table, allowed);
    const QString nav = QStringLiteral("Nav noteikts");
    if (db::scalar<int>(c, QStringLiteral("SELECT ISN FROM %1 WHERE ISN=1").arg(t)) != 0) return;
    try {
        db::SaveScope save(c);
        db::Query ins(c,
                      t == QLatin1String("N_KLPREC")
                          ? QStringLiteral("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS) VALUES (1, 1, :GNOS)")
                          : QStringLiteral("INSERT INTO %1 (ISN, GNOS) VALUES (1, :GNOS)").arg(t));
        ins.setParam(u"GNOS", nav);
        ins.exec();
        save.commit();
    } catch (const core::Error& e) {
        // another workstation may be adding the same row right now: then nothing is wrong
        bool ir = false;
        for (int i = 0; i < 25 && !ir; ++i) {
            ir = db::scalar<int>(c, QStringLiteral("SELECT ISN FROM %1 WHERE ISN=1").arg(t)) != 0;
            if (!ir) QThread::msleep(200);
        }
        if (ir) return;
        MyErrorHandle(c, {}, QStringLiteral("PievienoNav"), e.message(), e.detail());
    }
    // When the insert could not give key 1, the newest not-defined row takes it; a row 1 that
    // exists now is never renumbered onto (that would clash with the key).
    if (db::scalar<int>(c, QStringLiteral("SELECT ISN FROM %1 WHERE ISN=1").arg(t)) != 0) return;
    int key = db::scalar<int>(
        c, QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE GNOS = :GNOS ORDER BY ISN DESC").arg(t),
        {{"GNOS", nav}});
    if (key > 1) {
        db::SaveScope save(c);
        db::Query upd(c, QStringLiteral("UPDATE %1 SET ISN = 1 WHERE ISN = :K").arg(t));
        upd.setParam(u"K", key);
        upd.exec();
        save.commit();
    }
}

void KlasifikatoruTabulas(db::Connection& c) {
    for (const QString& t : KlasifikatoruTabuluSaraksts())
        PievienoNav(c, t);
}
