#include "common/data/SlepenasKolonnas.h"
#include "common/data/LietotajaAizsardziba.h"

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

QString AizsargatSlepenu(const QString& vertiba) {
    return InstalacijasAizsardziba().Aizsargat(vertiba);
}
