#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace db {
class Connection;
class Transaction;
} // namespace db
class TN_KlprecCenuAvots;
struct Lietotajs;
struct FirmasIestatijumi;

// One goods row of N_KLPREC and the state of one price question about it. Created per line,
// document or dialog, never shared. Works in the shared transaction or in the one it is given;
// the goods insert writes without committing and leaves the commit to its caller.
// The user and the firm's settings it is made with decide the forbidden price numbers, the price-list
// mode, whether a discount may go below the minimum price, and who may insert goods (and is written
// on them); they are read when a price or an insert asks, so both must outlive the card.
class TN_KlprecInfo {
public:
    // By goods key.
    TN_KlprecInfo(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int isn,
                  db::Transaction* tr = nullptr);
    // By search text: kind 1 articles, 5 the fifth article only, any other the exact name.
    TN_KlprecInfo(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const QString& teksts,
                  int veids, db::Transaction* tr = nullptr);
    // By two articles (kind 1), else by the exact name of the first text.
    TN_KlprecInfo(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const QString& artikuls1,
                  const QString& artikuls2, int veids, db::Transaction* tr = nullptr);
    TN_KlprecInfo(const TN_KlprecInfo&) = delete;
    TN_KlprecInfo& operator=(const TN_KlprecInfo&) = delete;
    ~TN_KlprecInfo();

    int ISN = 0;
    int ISKLIENT = 0;
    int KLIENTNODALAFLAG = 0; // 1 client, otherwise department
    int ISNODALA = 0;
    int ISPRGRUPA = 0;
    int ISNODALA2 = 0;
    int CenasNrFiltrs = 0;
    QStringList* CenuSaraksts = nullptr; // not owned
    std::unique_ptr<QStringList> SavsSaraksts;
    double PasreizejaCena = 0;
    double NoklAtlaide = 0;
    double LITRAZA = 0;
    QDateTime DATUMS;
    bool ArPaskaidrojumu = false;
    bool BezPVN = false;
    QString MERVIENIBA;
    QString REG_NR;
    QString IDKODS;
    double NODOKLIS = 0;
    double PardCena = 0;
    double PARDCENA1 = 0;
    double Atlaide = 0;
    double PIECEN1 = 0;
    double SKKASTE = 0;
    double CENA_UZ[16] = {};
    double CENA_NO[16] = {};
    double NEWIEPCENA = 0;
    QString GNOS;
    QString PAKALPOJ;
    QString ARTIKULS;
    QString ARTIKULS2;
    QString ARTIKULS6;
    QString ARTIKULS7;
    QString ARTIKULI_N;
    QString NERIEPCENUUSER;
    int CenasRinda = 0;
    int ISSERTIF1 = 0;
    int TiesibasIevietot = -1; // -1 not asked yet
    int PVN_REVERSS = 0;
    bool SpecCena = false;
    QDateTime AKCIJA_NO[16];
    QDateTime AKCIJA_LIDZ[16];
    // Not owned. When set, the goods row and the price questions it covers are answered from its
    // rows instead of the database.
    const TN_KlprecCenuAvots* CenuAvots = nullptr;

    // Reloads the goods of ISN and clears the price state; true when the row exists.
    bool IeladetPecISN();
    // Inserts a goods row from the insert inputs and loads it; without the right to add goods
    // loads goods 1 instead.
    bool IevietotPreci();
    // Rebuilds the price list and the promotion outputs.
    void AkcijasCena();
    // The sale price for the counterparty; also sets Atlaide, CenasRinda and SpecCena.
    double Cena();

    // The value of a price line: the text before its first "<"; nullopt when it is no number.
    static std::optional<double> RindasVertiba(const QString& rinda);
    // The zero date of the date scale.
    static QDateTime NullesDatums();
    // The goods columns the object loads, as a select list of N_KLPREC.
    static QString PrecesKolonnas();
    // The names of those columns in the same order.
    static QStringList PrecesKolonnuVardi();

private:
    struct Rinda;
    void atrast(const QString& kur, const QString& a1, const QString& a2);
    void notiritCenas();
    void NolasitRindu();
    db::Connection& m_c;
    const Lietotajs& m_l;
    const FirmasIestatijumi& m_f;
    db::Transaction* m_tr;
    std::unique_ptr<Rinda> m_r;
};
