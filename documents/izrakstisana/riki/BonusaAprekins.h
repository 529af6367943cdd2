#pragma once
#include "platform/db/Value.h"
#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// The bonus programme's list: every buyer in the programme (a buyer with a programme start after
// 1970) that has a line on a waybill with a bonus percent, once per structural unit, with its sums.
// Lines of the bonus payment goods item are payouts: neither sales nor bonus; their value with VAT,
// on waybills from the programme start on, lowers the bonus not yet taken out.

enum class BonusaDzimums { Abi, Virietis, Sieviete };

// The filter panel's texts as typed; an empty field adds no condition, a date or number field
// whose text is no date or number is ignored.
struct BonusaFiltrs {
    QString klients, kontakts, dzimsDiena, amats, telefons;
    BonusaDzimums dzimums = BonusaDzimums::Abi;
    bool papildinfo = false;
    QString pedejaisDatums, bonuss, neiznemtais; // on the computed columns
};

// Orders of the title clicks, by the list's field.
enum class BonusaKartiba { Klients, Kontakts, DzDiena, Dzimums, Amats, Telefons, Papildinfo, KlientaKods };
// The order a title click on `lauks` chooses; false: that title keeps the order.
bool BonusaKartibaPecLauka(const QString& lauks, BonusaKartiba& kartiba);
// The list's fields the order sorts by first (for the bold title).
QString BonusaKartibasLauks(BonusaKartiba kartiba);

struct BonusaVaicajums {
    QString sql;
    db::Params parametri;
};
// The list's statement, columns ISKLIENT, ISKLSTRV, IDKODS, KLIENTS, STRUKTURV, ATBILDPERSONA1,
// PEDEJAIS, DZIMS_DIENA1, VS, IENEM_AMATS1, TELEFONS1, SUBSCRIBE_FLAG, REALIZ, BONUSS, NEIZNEMTS,
// E_MAIL1, SUBSCRIBE_MAIL. `prece` is the bonus payment goods item (0: none).
BonusaVaicajums BonusaSarakstaVaicajums(int prece, const BonusaFiltrs& f, BonusaKartiba kartiba);

struct BonusaRinda {
    int klients = 0, strukturvieniba = 0;
    QString kods, nosaukums, strukturv, kontakts, vs, amats, telefons, papildinfo, epasts, abonentaEpasts;
    QDate pedejais, dzimsDiena;
    double realizacija = 0, bonuss = 0, neiznemts = 0;
};
std::vector<BonusaRinda> BonusaKlienti(db::Connection& c, int prece, const BonusaFiltrs& f,
                                       BonusaKartiba kartiba = BonusaKartiba::Klients);

// One client's breakdown by waybill date and number, newest first: sales with VAT and bonus of the
// waybills with a bonus percent, and the payouts' value with VAT (sales 0); equal rows once.
struct BonusaDetala {
    QDate datums;
    QString numurs;
    double realizacija = 0, bonuss = 0;
};
std::vector<BonusaDetala> BonusaDetalas(db::Connection& c, int klient, int prece);

// "mailto:?bcc=" and the rows' unit and subscription addresses, each once, ";" between, each address
// percent-encoded; empty when there is none.
QString BonusaEpastaSaite(const std::vector<std::pair<QString, QString>>& adreses);
