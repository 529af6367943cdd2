#include "common/data/Kludas.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Messages.h"
#include <QCoreApplication>
#include <QDebug>

QString ProgrammasNosaukums() {
    const QString n = QCoreApplication::applicationName();
    return n.isEmpty() ? QStringLiteral("Zovade") : n;
}

namespace {
// Stores the row as InsertErrorDB does; the clerk's words for a lost connection to the server when that
// is what kept it out, else nothing.
QString ierakstitKludu(db::Connection& c, const QString& user, const QString& tag, const QString& message) {
    try {
        db::Transaction sava(c);
        sava.start();
        db::SaveScope save(sava);
        db::Query q(c,
                    QStringLiteral(
                        "INSERT INTO O_ERRORINFO (GNOS, PIETEICEJS, E_MAIL, PROGRAMMA, LOGA_NOS, PIEZIMES) "
                        "VALUES (:GNOS, :PIETEICEJS, 'NAV', :PROGRAMMA, :LOGA_NOS, :PIEZIMES)"),
                    &sava);
        q.setParam(u"GNOS", QStringLiteral("ERROR"));
        q.setParam(u"PIETEICEJS", user);
        q.setParam(u"PROGRAMMA", ProgrammasNosaukums().left(200));
        q.setParam(u"LOGA_NOS", tag.left(200));
        q.setParam(u"PIEZIMES", message);
        q.exec();
        save.commit();
    } catch (const core::Error& e) {
        // the server is gone: the clerk is told that once by the failure itself, and the row has no
        // place to go but the program's own log
        if (const auto* d = dynamic_cast<const db::Error*>(&e); d && d->isConnectionLost()) {
            qWarning().noquote() << tag << message;
            return d->message();
        }
        ui::msg().show(TranslateLine(QStringLiteral("my_proc"), QStringLiteral("InsertErrorDB1"),
                                     QStringLiteral("Procedūra : InsertErrorDB, Kļūda :\n")) +
                           e.message(),
                       ProgrammasNosaukums());
    }
    return {};
}
} // namespace

void InsertErrorDB(db::Connection& c, const QString& user, const QString& tag, const QString& message) {
    ierakstitKludu(c, user, tag, message);
}

void MyErrorHandle(db::Connection& c, const QString& user, const QString& tag, const QString& message,
                   const QString& detail) {
    // a write refused while a killed run holds the firm, its engine's words put in a window's message:
    // said in the hold's words alone, as the login says them, and no error row, since nothing failed
    if (const QString vardi = AizturetasFirmasVardi(c, message + QLatin1Char('\n') + detail);
        !vardi.isEmpty()) {
        ui::msg().show(vardi, ProgrammasNosaukums(), ui::Icon::Warning);
        return;
    }
    const QString zudis = ierakstitKludu(
        c, user, tag, detail.isEmpty() || detail == message ? message : message + QLatin1Char('\n') + detail);
    // the server is gone: that is what the clerk needs to know, once, whatever failed first
    if (!zudis.isEmpty()) {
        ui::msg().show(zudis, ProgrammasNosaukums(), ui::Icon::Error);
        return;
    }
    RaditKludu(tag, message);
}

void MyErrorHandle(db::Connection& c, const QString& user, const QString& tag, const std::exception& e) {
    if (RaditAtteikumu(c, e)) return;
    const auto* d = dynamic_cast<const db::Error*>(&e);
    if (d && d->isConnectionLost()) {
        qWarning().noquote() << tag << d->detail();
        ui::msg().show(d->message(), ProgrammasNosaukums(), ui::Icon::Error);
        return;
    }
    MyErrorHandle(c, user, tag, QString::fromUtf8(e.what()), d ? d->detail() : QString());
}

bool RaditAtteikumu(db::Connection& c, const std::exception& e) {
    QString vardi;
    // the user's rights refuse it: the refusal's own words, no error row
    if (const auto* atteikums = dynamic_cast<const TiesibuAtteikums*>(&e))
        vardi = atteikums->message();
    else if (const auto* aiznemts = dynamic_cast<const DarbsAiznemts*>(&e))
        vardi = aiznemts->message();
    // a save refused by the database while a killed run holds the firm is said as the job lock's refusal
    else if (const auto* d = dynamic_cast<const db::Error*>(&e))
        vardi = AizturetasFirmasVardi(c, *d);
    if (vardi.isEmpty()) return false;
    ui::msg().show(vardi, ProgrammasNosaukums(), ui::Icon::Warning);
    return true;
}

bool AtteiktAizturetaFirma(db::Connection& c) {
    const QString aiztur = AizturetasFirmasZina(c);
    if (aiztur.isEmpty()) return false;
    ui::msg().show(aiztur, ProgrammasNosaukums(), ui::Icon::Warning);
    return true;
}

bool DzinejaVardi(const core::Error& e) {
    const auto* d = dynamic_cast<const db::Error*>(&e);
    return d && d->detail() == d->message() && !d->isOwnException();
}

QString KlerkaKludasTeksts(db::Connection& c, const QString& user, const QString& tag, const core::Error& e,
                           const QString& neizdevas) {
    if (const auto* d = dynamic_cast<const db::Error*>(&e))
        if (const QString vardi = AizturetasFirmasVardi(c, *d); !vardi.isEmpty()) return vardi;
    if (!DzinejaVardi(e)) return e.message();
    InsertErrorDB(c, user, tag, e.detail());
    return neizdevas;
}

void RaditKludu(const QString& tag, const QString& message) {
    const QString pazinojums = TranslateLine(QStringLiteral("my_proc"), QStringLiteral("MyErrorHandle2"),
                                             QStringLiteral("PAZIŅOJUMS :"));
    const QString kluda = TranslateLine(QStringLiteral("my_proc"), QStringLiteral("MyErrorHandle1"),
                                        QStringLiteral("KĻŪDA FUNKCIJĀ :"));
    ui::msg().show(kluda + tag + QLatin1Char(' ') + pazinojums + QLatin1Char(' ') + message,
                   ProgrammasNosaukums());
}

void NoveerstLockConflict(db::Connection& c, const Lietotajs& l, const QString& message) {
    static const QString phrase = QStringLiteral("concurrent transaction number is");
    const int at = int(message.indexOf(phrase));
    if (at < 0) return;
    QString nr = message.mid(at + phrase.size());
    const int cr = int(nr.indexOf(QLatin1Char('\r')));
    if (cr >= 0) nr = nr.left(cr);
    nr = nr.section(QLatin1Char('\n'), 0, 0).trimmed();
    bool ok = false;
    const qint64 tr = nr.toLongLong(&ok);
    if (!ok) return;
    // Cancelling another connection's work is an administrator's step, and it is logged.
    if (!IrAdministrators(l))
        throw core::Error(
            TranslateLine(QStringLiteral("my_proc"), QStringLiteral("NoveerstLockConflict1"),
                          QStringLiteral("Bloķēšanas konfliktu var novērst tikai administrators !!!")));
    InsertOperacija(c, l.LietotajaVards, QStringLiteral("LOCK"), QString(), QStringLiteral("MON$STATEMENTS"),
                    core::today(), int(tr), QStringLiteral("Atcelti transakcijas %1 vaicājumi").arg(tr));
    db::Query q(c, QStringLiteral("DELETE FROM MON$STATEMENTS WHERE MON$TRANSACTION_ID = :TR"));
    q.setParam(u"TR", tr);
    q.exec();
}
