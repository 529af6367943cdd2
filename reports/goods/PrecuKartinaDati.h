#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The cards that share the movements of the goods card: the standard card, the card in the third
// additional price (approved only, opening balance worked back from the end), the card of sales and
// orders with the client's structural unit, the excise goods card (row numbers, the registering
// person's name) and the certificate card (the lines with a certificate, a running balance per goods
// item and certificate).
enum class KartinasForma { Standarta, Papildcena3, Strukturv, Akcizeta, Sertifikati };

// The goods card: every document line that moved or touched a goods item in a period, with a
// running balance from the day before, per goods item.
struct KartinasPieprasijums {
    KartinasForma Forma = KartinasForma::Standarta;
    QDate DatumsNo, DatumsLidz;
    int Apstiprinasana = 0; // 0 all, 1 approved only, 2 unapproved only
    int Operacijas = 0;     // 0 all, 1 receipts only, 2 sales only, 3 all but orders
    int Kartosana = 0;      // 0 by date, 1 by kind
    bool NeveiktAtlikumuAprekinu = false;
    bool KlientiNoDokumenta = false;
    QString Sertifikats; // certificate name; empty: any
    QString ArtikulaNr;  // "1" to "6"
    // Conditions on the columns "ISNODALA" (departments), "ISPRGRUPA", "ISPRECE", "N_KLIENT.ISN"
    // and "N_KLPREC.ISPAPILDGRUP1" to 3; each kind maps them onto its own tables.
    db::Condition NodaluWhere, PrecuGrupuWhere, PrecuWhere, KlientuWhere;
    db::Condition Papild1GrupuWhere, Papild2GrupuWhere, Papild3GrupuWhere;
};

// The movement kinds, by the code the query carries.
enum KartinasVeids {
    KvSanemsana = 1,
    KvParvUz = 2,
    KvAtgrNoPirceja = 3,
    KvParcenosana = 7,
    KvIzrakstisana = 10,
    KvParvNo = 11,
    KvAtgrPiegadatajam = 12,
    KvAtlikums = 13,
    KvPasutijums = 14,
    KvAkcija = 16,
};

// The statement with its parameters, and the caption of the operations choice.
struct KartinasSql {
    QString teksts;
    db::Params parametri;
    QString operacijas; // "Visas", …, with " Bez atlikumiem un pārvietošanas" where those are left out
    QString statuss;    // "Visas", "Tikai apstiprinātās operācijas", "Tikai neapstiprinātās operācijas"
    qint64 sertifikats = -1; // the certificate's key (0: no such name); -1 without a certificate
};

// The union of the kinds the choices ask for; the certificate name is looked up bound.
KartinasSql PrecuKartinasSql(db::Connection& c, const KartinasPieprasijums& p, db::Transaction* tr = nullptr);

struct KartinasRinda {
    // as read
    QString Prece, Artikuls, Klients, Mervieniba, NrPavadz;
    QDate Datums;
    int Flag = 0;
    double IepCena = 0, Daudzums = 0, PardCena = 0, DaudzumsNocen = 0;
    qint64 IsPrece = 0, IsNodala = 0, IsNodala2 = 0, Isn = 0;
    bool Neapstiprinats = false, NeriepCenuUser = false;
    int FlagPrcout = 0;
    QString Strukturv;   // the structural unit's name (sales and orders card)
    qint64 IsPavadz = 0; // the document's key (excise card)
    qint64 IsSertif = 0; // the certificate and its name (certificate card)
    QString Sertif;
    // worked out
    QString OperacijaTXT, KlientsNodala, NosaukMervieniba, AtlikumsTXT, Statuss;
    QString SanemtsDaudzums, IzdotsDaudzums; // empty where the quantity is 0 or the kind has none
    bool pirmaPrecei = false;                // the first row of its goods item (the band's top line)
    int Numurs = 0;                          // the row's number through the card (excise card)
    QString Ievkods;                         // the registering person's full name (excise card)
    double SakAtlikums = 0; // the certificate's opening balance, on the first row of its group
};

struct KartinasKopsummas {
    double IevAtlik = 0, Sanemts = 0, ParvUz = 0, ParvNo = 0, Izrakst = 0, AtgrUz = 0, AtgrNo = 0;
};

struct PrecuKartina {
    KartinasSql sql;
    std::vector<KartinasRinda> rindas;
    KartinasKopsummas kopsummas;
    double atlikums = 0; // the running balance after the last row
    // The opening and closing stock of the last goods item at its last purchase price; the opening
    // value is unset without opening balances or rows.
    std::optional<double> sakAtlSumma;
    double beiguAtlSumma = 0;
    bool sakAtlSummaPrecesAtzime = false; // the goods item behind both values hides its price
};

// The ORDER BY of a sort choice: article, goods key, then date and kind (0) or kind and date (1);
// none for any other choice.
QString KartinasOrderBy(int kartosana, KartinasForma f = KartinasForma::Standarta);

// The state of one run over the card's rows in their order: the running balance, the goods item,
// kind and date of the previous row, the totals and the two values in last purchase prices.
class KartinasGaita {
public:
    // `tr`: the transaction the card's rows were read in, so balances and prices agree with them.
    KartinasGaita(db::Connection& c, const KartinasPieprasijums& p, db::Transaction* tr = nullptr);
    // The card in the third additional price works each goods item's opening balance back from its
    // balance at the end of the period over the card's rows (in their order), before the run.
    void AtlikumiNoBeigam(const std::vector<KartinasRinda>& rindas);
    // Reads one row of the card's statement (a query or a data set).
    template <class D> static KartinasRinda Nolasit(D& d);
    // Works out the row's texts and moves the run on by it.
    void Apstradat(KartinasRinda& r);
    // The certificate card: starts the group of the row's goods item and certificate at its opening
    // balance, unless the row belongs to the group already started; returns that balance.
    double GrupasSakums(const KartinasRinda& r);
    // The closing value after the last row; 0 without rows.
    void Pabeigt();

    PrecuKartina k;

private:
    double SakumaAtlikums(const KartinasRinda& r, const QDate& datums);
    double TresaCena(const KartinasRinda& r);
    QString Registretajs(const KartinasRinda& r);

    db::Connection& m_c;
    db::Transaction* m_tr;
    const KartinasPieprasijums& m_p;
    std::vector<qint64> m_nodalas;
    std::map<qint64, double> m_noBeigam;
    std::map<qint64, double> m_nodaluAtl; // the running balance's part in each department
    std::map<qint64, QDate> m_nodaluAkts; // the day of each department's last count
    std::map<std::pair<qint64, qint64>, double> m_tresasCenas; // by goods and price in cents
    std::map<QString, QString> m_lietotaji;                    // full names by scrambled user name
    struct Sakums {
        double atlikums;
        qint64 prece, nodala;
    };
    std::optional<Sakums> m_sakums; // the last goods item's opening balance, valued in Pabeigt
    int m_numurs = 0;
    qint64 m_prece = 0, m_nodala = 0, m_sertif = -1;
    int m_veids = -1;
    QDate m_datums;
    bool m_arRindam = false;
};

template <class D> KartinasRinda KartinasGaita::Nolasit(D& d) {
    KartinasRinda r;
    r.Prece = d.field(u"PRECE").asString();
    r.Datums = d.field(u"DATUMS").asDate();
    r.Flag = d.field(u"FLAG").asInt();
    r.Artikuls = d.field(u"ARTIKULS").asString();
    r.Klients = d.field(u"KLIENTS").asString();
    r.Mervieniba = d.field(u"MERVIENIBA").asString();
    r.IepCena = d.field(u"IEP_CENA").asDouble();
    r.Daudzums = d.field(u"DAUDZUMS").asDouble();
    r.PardCena = d.field(u"PARD_CENA").asDouble();
    r.NrPavadz = d.field(u"NR_PAVADZ").asString();
    r.IsPrece = d.field(u"ISPRECE").asInt64();
    r.IsNodala = d.field(u"ISNODALA").asInt64();
    r.IsNodala2 = d.field(u"ISNODALA2").asInt64();
    r.Isn = d.field(u"ISN").asInt64();
    r.Neapstiprinats = d.field(u"NELEGALIZ").asString() == QLatin1String("T");
    r.NeriepCenuUser = d.field(u"NERIEPCENUUSER").asString() == QLatin1String("T");
    r.DaudzumsNocen = d.field(u"DAUDZUMS_NOCEN").asDouble();
    r.FlagPrcout = d.field(u"FLAG_PRCOUT").asInt();
    if (d.fieldIndex(u"STRUKTURV") >= 0) r.Strukturv = d.field(u"STRUKTURV").asString();
    if (d.fieldIndex(u"ISPAVADZ") >= 0) r.IsPavadz = d.field(u"ISPAVADZ").asInt64();
    if (d.fieldIndex(u"ISSERTIF") >= 0) {
        r.IsSertif = d.field(u"ISSERTIF").asInt64();
        r.Sertif = d.field(u"SERTIF").asString();
    }
    return r;
}

// Reads the card and works out its rows, balances, status codes and totals.
PrecuKartina LasitPrecuKartinu(db::Connection& c, const KartinasPieprasijums& p,
                               db::Transaction* tr = nullptr);

// "%10.3f": the number right-aligned in ten characters with three decimals.
QString Daudzums10(double v);
// The bare file name of the card's spreadsheet.
QString KartinasFails(KartinasForma f);
// The fixed kind text of a code.
QString KartinasOperacija(int flag);
