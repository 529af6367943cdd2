#include "common/data/SlepenasKolonnas.h"
#include "common/data/LietotajaAizsardziba.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include <QDateTime>
#include <QFileInfo>
#include <QSet>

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

void SagatavotInstalacijasAtslegu(db::Connection& c, bool izveidot) {
    // a database once found to be read by this key file is not asked again
    static QSet<QString> derigas;
    const QString cels = InstalacijasAtslegasFails();
    if (!IrInstalacijasAtslega()) {
        const QString v = aizsargataVertiba(c);
        if (!v.isEmpty()) (void)AtklatSlepenu(v); // throws: the key the database needs is missing
        if (!izveidot) return;
        IzveidotInstalacijasAtslegu();
    }
    const QFileInfo fi(cels);
    const QString zime = c.params().database + QLatin1Char('|') + fi.absoluteFilePath() + QLatin1Char('|') +
                         QString::number(fi.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') +
                         QString::number(fi.size());
    if (derigas.contains(zime)) return;
    const QString v = aizsargataVertiba(c);
    if (!v.isEmpty()) (void)AtklatSlepenu(v); // throws where the key is another installation's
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
