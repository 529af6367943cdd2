#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Query;
} // namespace db
struct Lietotajs;

namespace rakstitaji {

// What a writer needs of one goods item found or created for a line.
struct RindasPrece {
    int ISN = 0; // 0: nothing found
    double NODOKLIS = 0;
    int PVN_REVERSS = 0;
    int ISSERTIF1 = 0;
    QString ARTIKULS;
    double PardCena = 0;
    double NEWIEPCENA = 0;
};

// Inputs of goods created for a line that found none.
struct JaunaPrece {
    QString ARTIKULS, ARTIKULS2, ARTIKULS7, GNOS, MERVIENIBA;
    double NODOKLIS = 0;
    double SKKASTE = 0;
    double LITRAZA = 0;
    double PARDCENA1 = 0;
    int PVN_REVERSS = 0;
    int ISPRGRUPA = 0;
    QString REG_NR; // the supplier's registration or VAT number
    QString IDKODS; // the logistics firm's code
};

// The goods lookup the writers call, one function per way of finding goods. The goods object
// is wired in at start-up; until it is, a writer that needs goods reports
// that they are missing.
// Each is handed the connection of the writer that asks, and finds, creates or prices the goods there;
// what the writer's user decides (the right to add goods, the name on them, the forbidden price
// numbers) comes with the user the writer was given.
struct PrecuAvots {
    std::function<RindasPrece(db::Connection& c, int isn)> pecIsn;
    // veids 1 articles, 5 the fifth article, otherwise the exact name
    std::function<RindasPrece(db::Connection& c, const QString& teksts, int veids)> pecTeksta;
    std::function<RindasPrece(db::Connection& c, const QString& artikuls, const QString& artikuls2,
                              int veids)>
        pecDiviemArtikuliem;
    std::function<RindasPrece(db::Connection& c, const ::Lietotajs& l, const JaunaPrece& jauna)> ievietot;
    // The goods' sale price with VAT for a client in a department on a date; -1 marks a
    // price number the user may not use.
    std::function<double(db::Connection& c, const ::Lietotajs& l, int prece, int klients, int nodala,
                         const QDate& datums)>
        klientaCena;
    // Entry n of the goods' price list for today without a department, as a number; nothing
    // when the list has no such entry or it is no number.
    std::function<std::optional<double>(db::Connection& c, const ::Lietotajs& l, int prece, int cenasNr)>
        cenuSarakstaCena;
};

PrecuAvots& Preces();

// The calls themselves, on the writer's connection: a missing lookup is a core::Error.
RindasPrece PrecePecIsn(db::Connection& c, int isn);
// The goods of a writer's many lines as PrecePecIsn gives each, with their VAT rates as stored.
struct PrecuRindas {
    QHash<int, RindasPrece> preces;
    QHash<int, double> nodokli;
};
// The columns of N_KLPREC a goods row of PrecuRindas is read from, for a caller's own select, and
// the row read from them (starting at column `no`).
extern const QString PrecuRindasKolonnas;
void PievienotPreci(PrecuRindas& r, const db::Query& q, int no = 0);
// Reads the goods of the keys that `r` does not hold yet, in blocks; a key without goods stays missing.
void PrecesPecIsn(db::Connection& c, const std::vector<int>& atslegas, PrecuRindas& r);
RindasPrece PrecePecTeksta(db::Connection& c, const QString& teksts, int veids);
RindasPrece PrecePecDiviemArtikuliem(db::Connection& c, const QString& artikuls, const QString& artikuls2,
                                     int veids);
RindasPrece IevietotPreci(db::Connection& c, const ::Lietotajs& l, const JaunaPrece& jauna);
// Two articles together when the second is given, otherwise the first (in ARTIKULS5 only when asked).
RindasPrece PrecePecArtikuliem(db::Connection& c, const QString& artikuls, const QString& artikuls2,
                               bool tikaiArtikuls5);
// New goods from a line's members; the writer adds what else it knows.
JaunaPrece JaunaPreceNo(const QString& artikuls, const QString& artikuls2, const QString& gnos,
                        double nodoklis, const QString& mervieniba);
double KlientaCena(db::Connection& c, const ::Lietotajs& l, int prece, int klients, int nodala,
                   const QDate& datums);
std::optional<double> CenuSarakstaCena(db::Connection& c, const ::Lietotajs& l, int prece, int cenasNr);

} // namespace rakstitaji
