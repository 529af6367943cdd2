#include "common/data/SlepenasKolonnas.h"
#include "common/data/LietotajaAizsardziba.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>

const std::vector<SlepenaKolonna>& SlepenasKolonnas() {
    static const std::vector<SlepenaKolonna> k = {
        {"N_ISI", "USER_MAIL_PASWORD"},      // the mail server's password
        {"N_ISI2", "E_SHOP_FTP_PASWORD"},    // the first shop's FTP
        {"N_ISI2", "E_SHOP_MYSQL_PASWORD"},  // and database
        {"N_ISI2", "ETOP_SECRETKEY"},        // the first shop's API secret (E-Top, WooCommerce)
        {"N_ISI2", "E_SHOP2_SECRETKEY"},     // the second WooCommerce shop's
        {"N_ISI2", "E_SHOP2_FTP_PASWORD"},   // FTP
        {"N_ISI2", "E_SHOP2_MYSQL_PASWORD"}, // and database
        {"N_ISI2", "SHOPIFY_APIKEY"},
        {"N_ISI2", "SHOPIFY_APIPASSWORD"},
        {"N_ISI2", "LATAKKO_SECRETKEY"},
        {"N_ISI2", "RIEPUZONA_PASSWORD"},
        {"N_ISI2", "TIKITAKAPASSWORD"},
        {"N_ISI2", "OMNIVA_PASSWORD"},
        {"N_ISI2", "SMSAPIKEY"},
        {"N_ISI2", "PASTS_SECRET_KEY"},
        {"N_ISI2", "DRAVEX_USERPASW"},
        {"N_ISI2", "SORTIM_DB_PASW"},      // the outer database's password
        {"N_ISI2", "PRESTASHOP_CLIENTID"}, // the PrestaShop web-service key
        {"N_KLIENT", "FTP_USERPASW"},      // the client's EDI operator's or order FTP's password
    };
    return k;
}

bool IrSlepenaIestatijumuKolonna(const QString& kolonna, const QString& tabula) {
    const QString k = kolonna.trimmed().toUpper(), t = tabula.trimmed().toUpper();
    for (const SlepenaKolonna& s : SlepenasKolonnas())
        if (k == QLatin1String(s.kolonna) && (t.isEmpty() || t == QLatin1String(s.tabula))) return true;
    return false;
}

QString AtklatSlepenu(const QString& glabata) {
    return InstalacijasAizsardziba().Atklat(glabata);
}

namespace {
// One value of the list stored under an installation's key, empty where none is.
QString aizsargataVertiba(db::Connection& c) {
    for (const SlepenaKolonna& k : SlepenasKolonnas()) {
        // names from the fixed list above, never from data
        db::Query q(c, QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %1 STARTING WITH :S")
                           .arg(QLatin1String(k.kolonna), QLatin1String(k.tabula)));
        q.setParam(u"S", InstalacijasAizsardzibasSakums());
        q.open();
        if (!q.eof()) return q.field(0).asString();
    }
    return {};
}
} // namespace

namespace {

// The fingerprint of the key the database's secrets are stored under, empty where none is recorded
// (a database from before the record, or no secret stored yet).
QString ierakstitaAtslega(db::Connection& c) {
    auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
    const QString n =
        db::scalar<QString>(c, QStringLiteral("SELECT NOSPIEDUMS FROM O_INSTALACIJAS_ATSLEGA WHERE ID = 1"),
                            {}, QString(), tr.get());
    tr->commit();
    return n;
}

// Records `nospiedums` as the database's key, committed at once: true when it is, or was already.
// Two workstations recording at the same moment meet on the one row: the second waits for the first
// to commit and then finds it taken, so only one key is ever the database's.
bool ierakstitAtslegu(db::Connection& c, const QString& nospiedums) {
    auto tr = c.newTransaction(db::Transaction::Kind::WaitingWrite);
    try {
        db::Query q(c, QStringLiteral("INSERT INTO O_INSTALACIJAS_ATSLEGA (ID, NOSPIEDUMS) VALUES (1, :N)"),
                    tr.get());
        q.setParam(u"N", nospiedums);
        q.exec();
        tr->commit();
        return true;
    } catch (const db::Error& e) {
        if (!e.isDuplicateKey() && !e.isLockConflict()) throw;
        tr->rollback();
    }
    return ierakstitaAtslega(c) == nospiedums;
}

// A refusal: what is wrong, then what to do about it.
core::Error atteikums(const QString& kas) {
    return core::Error(kas + InstalacijasAtslegasLabojums() +
                       QStringLiteral(" Līdz tam paroles netiek lasītas un netiek mainītas."));
}

// The refusal of a workstation whose new key another one beat to the record: the key it made is gone,
// and the one to copy is the first workstation's.
core::Error pirmaIzveidoja(const QString& cels) {
    return atteikums(
        QStringLiteral("Instalācijas paroļu atslēgu šai datu bāzei mirkli iepriekš izveidoja cita "
                       "darba vieta, tāpēc šīs darba vietas jaunā atslēga %1 ir izdzēsta. ")
            .arg(QDir::toNativeSeparators(cels)));
}

// A key this call has just made serves only once the database records it: what was read before it
// was made (no key recorded, no secret stored) may no longer hold, as another workstation may have
// recorded its own and stored under it meanwhile. Refused or failed, the new file goes.
void ierakstitJaunu(db::Connection& c, const QString& cels) {
    bool ierakstita = false;
    try {
        ierakstita = ierakstitAtslegu(c, InstalacijasAtslegasNospiedums());
    } catch (...) {
        QFile::remove(cels);
        throw;
    }
    if (ierakstita) return;
    QFile::remove(cels);
    throw pirmaIzveidoja(cels);
}

core::Error citaAtslega(const QString& cels) {
    return atteikums(QStringLiteral("Instalācijas paroļu atslēgas fails %1 neder šīs datu bāzes parolēm: "
                                    "datu bāze lieto citas instalācijas atslēgu, ko izveidoja cita darba "
                                    "vieta. ")
                         .arg(QDir::toNativeSeparators(cels)));
}

} // namespace

void SagatavotInstalacijasAtslegu(db::Connection& c, bool izveidot) {
    // a database once found to be read by this key file is not asked again
    static QSet<QString> derigas;
    const QString cels = InstalacijasAtslegasFails();
    const QString ierakstita = ierakstitaAtslega(c);
    if (!IrInstalacijasAtslega()) {
        if (!ierakstita.isEmpty())
            throw atteikums(QStringLiteral("Instalācijas paroļu atslēgas fails %1 nav atrasts, bet datu bāze "
                                           "jau lieto instalācijas atslēgu, ko izveidoja cita darba vieta. ")
                                .arg(QDir::toNativeSeparators(cels)));
        const QString v = aizsargataVertiba(c);
        if (!v.isEmpty()) (void)AtklatSlepenu(v); // throws: the key the database needs is missing
        if (!izveidot) return;
        if (IzveidotInstalacijasAtslegu()) {
            ierakstitJaunu(c, cels);
            return;
        }
        // another process of this machine made the file a moment ago: checked as any found there
    }
    const QString savs = InstalacijasAtslegasNospiedums();
    if (!ierakstita.isEmpty() && ierakstita != savs) throw citaAtslega(cels);
    const QFileInfo fi(cels);
    const QString zime = c.params().database + QLatin1Char('|') + fi.absoluteFilePath() + QLatin1Char('|') +
                         QString::number(fi.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') +
                         QString::number(fi.size());
    if (!ierakstita.isEmpty() || (!izveidot && derigas.contains(zime))) return;
    const QString v = aizsargataVertiba(c);
    if (!v.isEmpty()) (void)AtklatSlepenu(v); // throws where the key is another installation's
    // another workstation recorded its key a moment before: the one found here is another installation's
    if (izveidot && !ierakstitAtslegu(c, savs)) throw citaAtslega(cels);
    derigas.insert(zime);
}

QString AizsargatKlajuSlepenu(db::Connection& c, const QString& glabata) {
    return InstalacijasAizsardziba().IrAizsargata(glabata) ? glabata : AizsargatSlepenu(c, glabata);
}

QString AizsargatSlepenu(db::Connection& c, const QString& vertiba) {
    if (vertiba.isEmpty()) return {};
    SagatavotInstalacijasAtslegu(c);
    return InstalacijasAizsardziba().Aizsargat(vertiba);
}

namespace {
// The clear values of one column of the list: names from the fixed list, never from data.
QString klajasNosacijums(const SlepenaKolonna& k) {
    return QStringLiteral("COALESCE(%1, '') <> '' AND %1 NOT STARTING WITH :S").arg(QLatin1String(k.kolonna));
}
} // namespace

int KlajasSlepenas(db::Connection& c) {
    // one statement a table, every sign-in asks: its columns' clear values counted in one read
    QStringList tabulas;
    QHash<QString, QStringList> skaitli;
    for (const SlepenaKolonna& k : SlepenasKolonnas()) {
        const QString t = QLatin1String(k.tabula);
        if (!skaitli.contains(t)) tabulas << t;
        skaitli[t] << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(klajasNosacijums(k));
    }
    int n = 0;
    auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
    for (const QString& t : tabulas)
        n += db::scalar<int>(c,
                             QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2")
                                 .arg(skaitli.value(t).join(QStringLiteral(" + ")), t),
                             {{"S", InstalacijasAizsardzibasSakums()}}, 0, tr.get());
    tr->commit();
    return n;
}

int AizsargatKlajasSlepenas(db::Connection& c) {
    if (!IrInstalacijasAtslega() || KlajasSlepenas(c) == 0) return 0;
    SagatavotInstalacijasAtslegu(c);
    for (int meginajums = 0;; ++meginajums) {
        auto tr = c.newTransaction(db::Transaction::Kind::WaitingWrite);
        try {
            db::SaveScope save(*tr);
            int sis = 0;
            for (const SlepenaKolonna& k : SlepenasKolonnas()) {
                std::vector<std::pair<int, QString>> klajas;
                db::Query q(c,
                            QStringLiteral("SELECT ISN, %1 FROM %2 WHERE %3")
                                .arg(QLatin1String(k.kolonna), QLatin1String(k.tabula), klajasNosacijums(k)),
                            tr.get());
                q.setParam(u"S", InstalacijasAizsardzibasSakums());
                for (q.open(); !q.eof(); q.next())
                    klajas.emplace_back(q.field(0).asInt(), q.field(1).asString());
                q.close();
                for (const auto& [isn, vertiba] : klajas) {
                    // only the value read: one another workstation protected meanwhile stays as it is
                    db::Query u(c,
                                QStringLiteral("UPDATE %1 SET %2 = :A WHERE ISN = :I AND %2 = :V AND %2 NOT "
                                               "STARTING WITH :S")
                                    .arg(QLatin1String(k.tabula), QLatin1String(k.kolonna)),
                                tr.get());
                    u.setParams({{"A", InstalacijasAizsardziba().Aizsargat(vertiba)},
                                 {"I", isn},
                                 {"V", vertiba},
                                 {"S", InstalacijasAizsardzibasSakums()}});
                    u.exec();
                    sis += u.rowsAffected();
                }
            }
            save.commit();
            return sis;
        } catch (const db::Error& e) {
            // another workstation is protecting the same rows: read again once it has
            if (!e.isLockConflict() || meginajums >= 3) throw;
            if (tr->active()) tr->rollback();
        }
    }
}
