#pragma once
#include "common/data/Lietotajs.h"
#include "platform/core/Clock.h"
#include "platform/db/DataSet.h"
#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// One item of an order box: the header key and its text (key, "| ", date, " Nr: ", number).
struct PasutNrVienums {
    int isn = 0;
    QString teksts;
};
// Every order of the client, newest first.
std::vector<PasutNrVienums> PiegPasutNrSaraksts(db::Connection& c, int klients);
// The key at the front of an order box text ("15230| …"); 0 when the text does not begin with a
// whole number followed by "|".
int PiegPasutNrAtslega(const QString& teksts);

// A refused step: its number in the order of checks and the message (translation form, key, text).
struct PiegKluda {
    int nr = 0;
    QString forma, atslega, teksts;
    explicit operator bool() const { return nr != 0; }
};

// A new order to the supplier `klients` in the register's last department by its last agent.
struct PiegJaunsPasutijums {
    int klients = 0, nodala = 0, agents = 0;
    QString lietotajaNodalas;
    QDate datums = core::today();
    bool parbauditPirceju = false; // the minimums window refuses a buyer
    bool arRakstitaju = false;     // written by the order writer (its defaults and log note)
    QString piezimes;              // the writer's operation-log note
};
struct PiegJaunsRezultats {
    PiegKluda kluda;
    int isn = 0;
    QString numurs;
};
// The checks in order, then the header with the first number from `tekPZNr` up that no order
// carries yet. The number is taken under the numbering lock, so two workstations never write the
// same one (a refused lock retries); header and log row are one unit. `tekPZNr` moves past the
// number only when the order was written.
PiegJaunsRezultats PiegIzveidotPasutijumu(db::Connection& c, const Lietotajs& lietotajs,
                                          const PiegJaunsPasutijums& j, int& tekPZNr);
// Inside the caller's save: the first order number from `no` up that no order carries, under the
// numbering lock that the save holds until it ends.
QString PiegNemtNumuru(db::Connection& c, int no);

// A goods line into an order, committed. Through the order writer: price without VAT as given,
// the writer's defaults for the rest.
void PiegPievienotArRakstitaju(db::Connection& c, const Lietotajs& lietotajs, int pasutijums, int prece,
                               double cena, double daudzums);
// The minimums window's own line: the price given with VAT is stored without it, the currency
// rate of today for `valuta`.
struct PiegRinda {
    int pasutijums = 0, prece = 0, artikulaNr = 0;
    double cenaArPVN = 0, daudzums = 0, nodoklis = 0;
    QString valuta;
};
// Each of the three refused (TiesibuAtteikums) unless `l` may add, edit or delete order lines.
int PiegPievienotRindu(db::Connection& c, const Lietotajs& l, const PiegRinda& r);

// An edited line: the approved quantity is also the ordered one; committed at once.
void PiegSaglabatRindu(db::Connection& c, const Lietotajs& l, int isn, double apstiprinDaudz, double cena,
                       int artikulaNr);
void PiegDzestRindu(db::Connection& c, const Lietotajs& l, int isn);
// The order's stored total as "%10.2f".
QString PiegPasutijumaSumma(db::Connection& c, int pasutijums);
// The statement of an order's lines (parameter ISPASPAV), ordered by line key.
QString PiegRinduSql();
// The goods' article that a line uses: ARTIKULS2 to ARTIKULS7 by number, else ARTIKULS.
QString PiegRindasArtikuls(db::Connection& c, int prece, int artikulaNr);

// The lines of one order; a changed line is written and committed at once, a deleted one likewise.
// The writes are the user's: refused as the functions above refuse them.
class PiegPasutijumaRindas : public db::DataSet {
public:
    PiegPasutijumaRindas(db::Connection& c, Lietotajs l) : db::DataSet(c), m_lietotajs(std::move(l)) {}

protected:
    void write(Record& rec, const Record& old, bool inserting) override;
    void erase(const Record& rec) override;

private:
    Lietotajs m_lietotajs;
};
