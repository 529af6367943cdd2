#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/DataSet.h"
#include <QStringList>
#include <functional>
#include <vector>

// Kinds of the client row's columns, as the database holds them.
enum class KlKolonnasVeids { Vesels, Mazs, Skaitlis, Datums, Teksts, Karodzins, Garais };

struct KlientaKolonna {
    QString nosaukums;
    KlKolonnasVeids veids;
    int garums = 0; // characters of a text column
};

// Every column of the client row the card edits, ISN first, in the row's order within each kind.
const std::vector<KlientaKolonna>& KlientaKolonnas();

// The caption columns of the second extra-data tab; their defaults sit in N_ISI as "ISI" + name.
const QStringList& PapildDatuNosaukumuKolonnas();

// Price kind of a special or goods-group price: 1 sale price, 2 discount, 3 price number.
QString CenasVeidaTeksts(int flag);

// Texts of one order and delivery schedule row.
struct GrafikaTeksti {
    QString Termins, ShDienaDatums, PiegTermins, ShPiegade;
};
GrafikaTeksti GrafikaTekstus(int terminsFlag, int dienaDatums, int piegTerminsFlag, int piegade);

// The next client code: the largest code that reads as a whole number (at least 1), plus one.
int NakamaisKlientaKods(db::Connection& c);
// The name of another client (key above 0, other than `isn`) with the same registration number.
QString MekletRegNrDublikatu(db::Connection& c, qint64 isn, const QString& regnr);
QString MekletRegNrDublikatu(db::DataSet& klients);
// Writes each non-empty caption of the row as the new default in N_ISI (in the caller's save).
void SaglabatPapildDatuNosaukumus(db::Connection& c, db::DataSet& klients);
// Fills the row's empty captions from the defaults in N_ISI; reads nothing when all are filled.
void IeladetPapildDatuNosaukumus(db::Connection& c, db::DataSet& klients);

// "adrese|adrese|" ↔ lines; text after the last "|" is dropped.
QStringList AdresuRindas(const QString& adreselist);
QString AdresuTeksts(const QStringList& rindas);
// The message of a delete the database refused because other rows use the row.
QString SaistitoDatuZina(const QString& kluda);
// Mobile numbers: line feeds and blanks go, carriage returns and commas stay.
QString TirtMobiloTelefonu(const QString& teksts);

// The names of the departments (not 3D places) and of the client's structural units whose
// "|key|" occurs in the schedule row's lists, each in name order.
struct GrafikaSaraksti {
    QStringList nodalas, strukturvienibas;
};
GrafikaSaraksti GrafikaSarakstus(db::Connection& c, qint64 klients, const QString& nodalas,
                                 const QString& strukturvien);

// The outcome of the card's save: saved, or stopped with the message to show (empty when the
// user answered No to the registration-number question).
struct KlientaSaglabasRezultats {
    bool saglabats = false;
    QString zina;
};
// Yes/No question of the save; true = Yes.
using KlientaJautajums = std::function<bool(const QString& jautajums)>;

// Whether the user may change the client row on the card: the edit right of clients, or their new
// right while the row is a new client being entered. The card's save and its dialogs (price numbers
// per department, extra bank accounts) ask the same.
bool VarMainitKlientaKarti(const Lietotajs& l);

// The client data module: the row being edited, the lookup lists of the card and the
// per-client lists of its tabs. One instance for the program (n_klientDati).
class Tn_klientDati {
public:
    explicit Tn_klientDati(db::Connection& c);
    Tn_klientDati(const Tn_klientDati&) = delete;
    Tn_klientDati& operator=(const Tn_klientDati&) = delete;

    db::Connection& savienojums() const { return m_c; }

    db::DataSet EditN_KLIENT;
    db::DataSet N_BANKA, N_KLGRUP, N_KLGRUPPAP1, N_LICENC, N_AGENTS, N_MASINA, N_DEPART, N_TIKLS;
    db::DataSet ApmaksVeidiSQL;
    db::DataSet SpecCenas, O_CENASPRGRUPAS, N_KLPASGRAF;
    // The client's automatic-invoice templates not marked deleted, with the amount of each month.
    db::DataSet O_AUTOREKINI;
    // The accounting export's posting kinds (TIPS) and bases (PAMATS) of receiving, payments and sales.
    db::DataSet qTipsSanem, qPamatsSanem, qTipsApmaks, qPamatsApmaks, qTipsIzrakst, qPamatsIzrakst;

    // The schedule list's row change hands the card its two lists; unset while no card exists.
    std::function<void(const GrafikaSaraksti&)> grafikaSarakstiMainiti;

    // Opens the row by the card's key: 0 new, positive that client, negative a new copy of -key
    // (every column but the key; HORIZON_ID and the stamps cleared so the save stamps the copy).
    void AtvertKlientu(int klientaISN);
    // Opens the per-client lists for the client being edited.
    void AtvertKlientaSarakstus();
    // Reopens the six posting lists.
    void AtvertGramatosanasSarakstus();
    // The client's FTP password as the card shows it: the row keeps it under the installation's key
    // (an older row in the clear, read as it is). Throws core::Error naming the key file where the key
    // cannot serve, so the card never offers a password to type over.
    QString FtpParole();
    // The password typed on the card goes into the row protected; the row changes only where it differs
    // from what the card showed.
    void IestatitFtpParoli(const QString& parole);

    // The card's save: checks in order, then stamps, writes the row with its log rows (and the
    // document marks of a changed exchange format) in one unit, in the name of `l`. A new key goes to
    // klientaISN.
    // Throws on a database failure; nothing is then kept.
    KlientaSaglabasRezultats Saglabat(const Lietotajs& l, int& klientaISN, int sakumaAgents,
                                      const KlientaJautajums& jautat);

private:
    db::Connection& m_c;
};

extern Tn_klientDati* n_klientDati;
