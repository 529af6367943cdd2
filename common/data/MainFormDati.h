#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>

class QWidget;

// The one data module: connections, transactions, procedures, the logged-in
// user's state and the cache of the settings tables. Created first, freed last.
// The session is the signed-in user and the firm's loaded settings, which data code takes as the plain
// values Lietotajs and FirmasIestatijumi (LietotajaDati(), FirmasDati()), and what only the session has.
class TMainFormDati : public Lietotajs, public FirmasIestatijumi {
public:
    TMainFormDati();
    ~TMainFormDati();
    TMainFormDati(const TMainFormDati&) = delete;
    TMainFormDati& operator=(const TMainFormDati&) = delete;

    // ---- connections
    // The main connection; null until the login connects it.
    db::Connection* ZOVADE_DB = nullptr;
    // The shared transaction of every window.
    db::Transaction& ZOVADE_DB_TRAN();
    // The second transaction for long calculations.
    db::Transaction& TRAN_APREKINS();
    // The second connection, each statement committing by itself (operation log, error log, translations),
    // over the main connection's attachment when it is the same login.
    db::Connection* fdcZOVADE = nullptr;
    // The self-committing connection; before the login has connected it, the main one.
    db::Connection& AutoSavienojums();
    // A self-committing connection of the operation log's own, beside the self-committing one over its
    // attachment, so a print run commits its log row on another thread while the form goes on, and that
    // row never waits for a page another attachment of this workstation holds; shared, so that a row
    // still being written keeps it open when the data module connects anew. Null without the
    // self-committing connection; then the log row is written as before.
    std::shared_ptr<db::Connection> ZurnalaSavienojums();
    // The report builder's dictionary database, connected on demand.
    db::Connection& dbVidevuDodu();
    bool dbVidevuDoduConnected() const { return m_videvuDodu != nullptr; }
    // Ends each of the session's kept transactions that has only read for at least minMs with no save
    // open: a workstation left on a list all day would otherwise keep every row version replaced
    // since it began from being collected.
    void BeigtDikstavosasTransakcijas(qint64 minMs);

    // Connects ZOVADE_DB to the database (reconnecting with UTF8 when the database is UTF8),
    // loads the settings cache. Throws core::Error; nothing of the old connection is kept.
    void PieslegtZOVADE_DB(const QString& path, const QString& password,
                           const QString& user = QStringLiteral("SYSDBA"));
    // Connects the second connection to the same database.
    void PieslegtFdc(const QString& path, const QString& password,
                     const QString& user = QStringLiteral("SYSDBA"));
    void Atvienot();

    // ---- the logged-in user (filled by the login; the rest is the Lietotajs part)
    QColor ObligatoLaukuKrasa;
    QString AtskaisuKatalogs;
    QString BrevnikDatuBaze;
    bool DbUTF8 = false;
    // The user as the value data code takes.
    const ::Lietotajs& LietotajaDati() const { return *this; }

    // ---- environment
    int FontaIzmers = 12;
    bool NeMaksimizet = false;
    QString ProgrammasKatalogs;
    QString ZovadeKartesSkats;

    // ---- settings cache (N_ISI; the rest is the FirmasIestatijumi part)
    QString ISIORGTIRADR;
    QString ISIORGTEL;
    // ---- settings cache (N_ISI2)
    QString DRAVEX_USERNAME;
    QString DRAVEX_HOST;
    QString DRAVEX_REQUEST;
    QString DRAVEX_TODIR;
    QString DRAVEX_FROMDIR;
    QString DRAVEX_PASUTDIR;
    QString E_ADRESE;
    QString WB_PARTRAUKUMI;
    QString WB_SVETKI;
    QDateTime WB_DIENA_SAKAS;
    // The settings data code reads, as the value it takes.
    const FirmasIestatijumi& FirmasDati() const { return *this; }
    // row colours (blue-green-red integers) and whether each is switched on
    int SANEMCOLOR1 = 0;
    int SANEMCOLOR2 = 0;
    int SANEMCOLOR3 = 0;
    int SANEMCOLOR4 = 0;
    int PARVCOLOR1 = 0;
    int PARVCOLOR2 = 0;
    int PARCENCOLOR1 = 0;
    int APMAKSCOLOR1 = 0;
    int ATGRCOLOR1 = 0;
    int ATGRCOLOR2 = 0;
    int ATGRCOLOR3 = 0;
    int PASUTCOLOR1 = 0;
    int PASUTCOLOR2 = 0;
    int PASUTCOLOR3 = 0;
    int PASUTCOLOR4 = 0;
    int PASUTCOLOR5 = 0;
    int PASUTCOLOR6 = 0;
    int IZRCOLOR1 = 0;
    int IZRCOLOR2 = 0;
    bool SANEMCOLOR1FLAG = false;
    bool SANEMCOLOR2FLAG = false;
    bool SANEMCOLOR3FLAG = false;
    bool SANEMCOLOR4FLAG = false;
    bool PARVCOLOR1FLAG = false;
    bool PARVCOLOR2FLAG = false;
    bool PARCENCOLOR1FLAG = false;
    bool APMAKSCOLOR1FLAG = false;
    bool ATGRCOLOR1FLAG = false;
    bool ATGRCOLOR2FLAG = false;
    bool ATGRCOLOR3FLAG = false;
    bool PASUTCOLOR1FLAG = false;
    bool PASUTCOLOR2FLAG = false;
    bool PASUTCOLOR3FLAG = false;
    bool PASUTCOLOR4FLAG = false;
    bool PASUTCOLOR5FLAG = false;
    bool PASUTCOLOR6FLAG = false;
    bool IZRCOLOR1FLAG = false;
    bool IZRCOLOR2FLAG = false;

    // Loads the settings cache, creating the settings rows when missing.
    void IeladetIestatijumus();
    // Names price number n (1..16) "n. cena" in N_ISI.
    void IestatitCenasNosaukumu(const QString& n);

    // After every connect of ZOVADE_DB.
    void ZOVADE_DBAfterConnect();
    // Gives a new database's classifier tables their not-defined rows: KlasifikatoruTabulas, handed
    // in by whoever creates the data module, since it reports through the error log above this file.
    // A new database is refused without it rather than left without those rows.
    std::function<void(db::Connection&)> KlasifikatoruRindas;

private:
    void AtvienotZurnalu();
    void atlaistTulkosanu();
    std::unique_ptr<db::Connection> m_db, m_fdc, m_videvuDodu;
    std::shared_ptr<db::Connection> m_zurnals;
    std::unique_ptr<db::Transaction> m_aprekini;
    // the print runs' log that was handed before this session, given back when it ends
    std::function<std::future<void>(const QString&, const QString&)> m_iepriekssZurnals;
};

// The toolkit's money green (0xC0DCC0 in blue-green-red order): mandatory fields when the user chose none.
QColor NaudasZala();

// The database administrator password for a database entry of the list: the value
// named after the entry under Bazes_Psw, else the installation's default setting.
QString AdministratoraParole(const QString& datuBazesNosaukums);
// The database user beside that password (Bazes_User, else the installation's default, else SYSDBA),
// so that a firm's server can give the program an owner that is not the server's administrator.
QString AdministratoraLietotajs(const QString& datuBazesNosaukums);
