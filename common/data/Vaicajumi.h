#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

namespace db {
class Connection;
}
struct Lietotajs;
enum class RakstitajaVeids;
enum class Darbiba;

// A text with blanks and control characters cut from both ends.
QString ApgrieztsTeksts(const QString& teksts);

// One column of one row by its key on `c`. Table and column are checked against the database's own;
// a failure is reported (shown, and stored on `c` in the name of `lietotajs`) and the empty value
// returned.
QString GetNotUseString(db::Connection& c, const QString& table, int key, const QString& field,
                        const QString& lietotajs = {});
double GetNotUseFloat(db::Connection& c, const QString& table, int key, const QString& field,
                      const QString& lietotajs = {});
QDateTime GetNotUseDate(db::Connection& c, const QString& table, int key, const QString& field,
                        const QString& lietotajs = {});

// Lookups that turn a name or code from outside into a classifier key, most
// of them inserting the row when it is missing (in the caller's transaction), on the connection
// they are handed. A row found asks no right; a row to be inserted asks `l`'s new right of its own
// kind first (a goods group the goods groups', an extra group its own, a client the clients', a client
// group the client groups', an agent the agents', a vehicle the vehicles', a bank the banks'), and the
// refusal (TiesibuAtteikums) reaches the caller before anything is written. A certificate is a line's serial
// number made with the line: it asks the right `veids`/`d` its caller's document asks (a received
// line's the receiving one), or the certificates' own where the caller writes no document.
int PrecuGrupaAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                                const QString& vecaks, const QString& vecvecaks, int veids);
int SertifikatsAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids, Darbiba d,
                                 const QString& nosaukums, const QDate& derigsLidz);
int KlientsPecIDKoda(db::Connection& c, const QString& kods, int& strukturvieniba);
int KlientsPecFTPKoda(db::Connection& c, const QString& kods, int& strukturvieniba);
int KlientsPecPVNKoda(db::Connection& c, const QString& kods);
int KlientsPecRegNr(db::Connection& c, const QString& regNr);
// veids 1: a supplier, otherwise a buyer.
int KlientsAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                             const QString& regNr, const QString& pvnKods, const QString& adrese,
                             const QString& konts, const QString& bankasKods, int veids);
int KlientsPecNosaukuma(db::Connection& c, const Lietotajs& l, const QString& nosaukums, bool varIevietot);
int PircejsPecNosaukuma(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                        bool lieliSakumburti);
int AgentsAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums);
int AgentsPecKoda(db::Connection& c, const QString& kods);
int MasinaAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                            const QString& vaditajs);
// veids 1 KODS, 2 TELEMAA_KODS, 3 EDISOFT_KODS.
int NodalaPecKoda(db::Connection& c, const QString& kods, int veids);
int StrukturvienibaAtrastVaiIevietot(db::Connection& c, int klients, const QString& adrese);
int KlientuGrupaAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums);
int BankaAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                           const QString& kods);
int BankaPecKodaVaiKonta(db::Connection& c, const Lietotajs& l, const QString& bankasKods,
                         const QString& konts);
int KodsNoTabulas(db::Connection& c, const QString& kods);
// What AtrastArtikulu knows of goods that it must create.
struct AtrastaJaunaPrece {
    QString artikuls, artikuls2, artikuls6, nosaukums, mervieniba;
    double nodoklis = 0;
};
// Creates goods in the shared transaction of the connection, as the goods object does; set at
// start-up by the application. Without one, AtrastArtikulu inserts the bare row itself.
using PrecesIevietosana = std::function<void(db::Connection&, const AtrastaJaunaPrece&)>;
void IestatitPrecesIevietosanu(PrecesIevietosana f);
// The article by which an EDI line's goods are found on `c`; creates the goods when none match, with the
// line's VAT rate or, without one, `noklusetaLikme` (the firm's DEF_PVN), once `l`'s new goods right
// lets it.
QString AtrastArtikulu(db::Connection& c, const Lietotajs& l, double noklusetaLikme, const QString& artikuls,
                       const QString& pircejaKods, const QString& piegadatajaKods, const QString& nosaukums,
                       const QString& mervieniba, const QString& pvnLikme, const QString& pircejaSufikss,
                       const QString& piegadatajaSufikss);

// True when other clients or structural units carry the code; their list goes to `saraksts`.
bool KlientuStrukturvSaraksts(db::Connection& c, int klients, int strukturvieniba, const QString& kods,
                              QString& saraksts);

// The document exchanges a sales waybill can go to; the exchange subsystem fills them in.
struct DokumentuApmaina {
    std::function<void(int pavadzime)> dravex;                       // format 1
    std::function<void(int pavadzime, const QString& mape)> edisoft; // format 3
};
DokumentuApmaina& DokumentuApmainasSutitaji();
// Sends the sales waybill through the exchange its client chose (read on `c`).
void KlientaFTPParametri(db::Connection& c, int pavadzime);
