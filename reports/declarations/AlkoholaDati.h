#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The circulation of alcoholic drinks in wholesale over a period, as the goods reports hub selects it:
// departments (bare ISNODALA, and ISNODALANO / ISNODALAUZ for transfers), goods groups (ISPRGRUPA), the
// extra groups (N_KLPREC.ISPAPILDGRUP1..3), goods (ISPRECE), and the clients on one of three scopes:
// the goods card's supplier (ISPRKLIENT), the suppliers of the period's receipts or the buyers of the
// period's sales (bare ISKLIENT).
struct AlkoholaApritesPieprasijums {
    QDate no, lidz;
    int apstiprinasana = 0;
    db::Condition nodalas, nodalasNo, nodalasUz, precuGrupas, papild1, papild2, papild3, preces;
    db::Condition precuPiegadataji, piegadataji, pirceji;
};

// A Table 1 row: a drink kind (extra group 1) and a supplier (the goods card's, by key), in decalitres.
struct ApritesRinda {
    QString kods, grupa, piegadatajs, pvnKods, valsts;
    qint64 piegadatajaIsn = 0;
    double sakAtlik = 0, sanemts = 0, realizets = 0, parvSavu = 0, beigAtlik = 0;
};

// A Table 2 row: a buyer holding a wholesale licence ("VT…") and a drink kind, the decalitres sold.
struct ApritesPircejs {
    QString klients, pvnKods, licence, kods, grupa;
    double daudzums = 0;
};

struct AlkoholaAprite {
    std::vector<ApritesRinda> tabula1; // rows whose five figures are not all below 0.001 dal
    std::vector<ApritesPircejs> tabula2;
    double vertiba = 0; // the period's sales without VAT
    QString licence;
    QDate licencesDatums;
    // totals of Table 1
    ApritesRinda kopa;
};

// The rule that receipts from two client cards are transfers into the firm's own departments, on when
// the firm's registration number equals `regNr` (empty: off).
struct ApritesNoteikums {
    QString regNr;
    qint64 klients1 = 464, klients2 = 1669;
};
ApritesNoteikums LasitApritesNoteikumu(db::Connection& c, db::Transaction& lasisana);

// The licence number and date of the lowest-key chosen department that has a licence (of any department
// when none is chosen); empty when none has one.
std::pair<QString, QDate> LasitLicenci(db::Connection& c, db::Transaction& lasisana,
                                       const db::Condition& nodalas);

// Every chosen department takes its own last stock-taking act before the period as its base date (none:
// 01.01.1900): the act's count is its opening stock, the documents after it and before the period move
// it. `firmasRegNr` is N_ISI.ISINOD_NR as stored.
AlkoholaAprite LasitAlkoholaApriti(db::Connection& c, db::Transaction& lasisana,
                                   const AlkoholaApritesPieprasijums& p, const ApritesNoteikums& noteikums,
                                   const QString& firmasRegNr);

// The statement of Table 1's movements, for its plan and for the benchmark beside bare SQL.
QString AlkoholaVaicajums(const AlkoholaApritesPieprasijums& p, const ApritesNoteikums& noteikums,
                          bool noteikumsSpeka, db::Params& parametri);

// The unit of the per-goods circulation: decalitres through the volume (beer), thousands of pieces through
// the pieces per box (tobacco).
enum class Vieniba { Dekalitri, TukstosiGabalu };

// A goods item's line of the beer or tobacco circulation report, in decalitres: transfers from and to the
// firm's own departments apart.
struct AlusRinda {
    qint64 prece = 0;
    QString grupa, artikuls, piegadatajs, pvnKods;
    std::optional<double> alkohols, litraza, skKaste;
    double sakAtlik = 0, sanemts = 0, parvUz = 0, realizets = 0, parvNo = 0, beigAtlik = 0;
};
// The goods items of the period whose six figures are not all below 0.001 dal, in the statement's order
// (kind, supplier, article); `vertiba` receives the period's sales without VAT.
std::vector<AlusRinda> LasitAlusApriti(db::Connection& c, db::Transaction& lasisana,
                                       const AlkoholaApritesPieprasijums& p,
                                       const ApritesNoteikums& noteikums, const QString& firmasRegNr,
                                       double* vertiba, Vieniba vieniba = Vieniba::Dekalitri);
// The totals of the goods items' figures.
AlusRinda AlusKopa(const std::vector<AlusRinda>& rindas);

struct ApritesFirma {
    QString nodoklaNr, nosaukums, adrese, telefons, epasts, vaditajs, gramatvedis;
};
ApritesFirma LasitApritesFirmu(db::Connection& c, db::Transaction& lasisana);

// Writes "DOKAVV2.XML" whole to `cels`; core::Error when it cannot.
void RakstitAlkoholaXml(const QString& cels, const ApritesFirma& f, const QDate& no, const AlkoholaAprite& a);

// Writes "DOKTVV1.XML" of the tobacco lines (thousands of pieces) whole to `cels`; core::Error when it
// cannot.
void RakstitTabakasXml(const QString& cels, const ApritesFirma& f, const QDate& no, const QString& licence,
                       const QDate& licencesDatums, const std::vector<AlusRinda>& rindas);
