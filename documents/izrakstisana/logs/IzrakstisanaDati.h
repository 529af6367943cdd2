#pragma once
#include "common/aprekini/ApmaksuSummas.h"
#include "common/data/Lietotajs.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "platform/db/Condition.h"
#include "platform/db/DataSet.h"
#include "platform/db/SaveScope.h"
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TMainFormDati;

// What the list filter holds, as the waybill list turns it into conditions.
struct IzrakstFiltrs {
    QDate DatumsNo{1900, 1, 1}, DatumsLidz{3000, 1, 1};
    QString NrPavadz;
    bool Satur = false;
    QString PzSerija;
    // the selection dialog's departments, clients, client groups and agents
    db::Condition Nodalas, Klienti, KlGrupas, Agenti;
    bool KlientsIzvelets = false;
    bool StrukturvVisas = true;
    int Strukturv = 0;
    int Apstipr = 0, Apmaksa = 0, Blokets = 0, Izsutits = 0;
    QString Komentars, AutoNumurs;
    QString ApmaksuRinda; // payment-kind keys, each followed by ","
    int Masina = 0;
    bool MasinaVisi = false;
};

// The user as the list sees him.
struct IzrakstLietotajs {
    QString Vards;
    QString Nodalas; // comma-separated department keys; shorter than two characters = all
    bool DrikstBlack = false;
    bool TikaiLietotajaKl = false;
};

// The list filter's values kept between runs (key IzrakstisanaFiltrs); missing or mistyped ones
// keep what the filter holds.
void IeladetIzrakstFiltru(IzrakstFiltrs& f);
void SaglabatIzrakstFiltru(const IzrakstFiltrs& f);

// A stored order is used only as a list column (or one of the title-click orders) followed by
// " ASCENDING" or " DESCENDING"; the text that goes after ORDER BY, empty for anything else.
QString IzrakstKartiba(const QString& kartiba);
QString IzrakstRinduKartiba(const QString& kartiba);
// A title click: the column's order, turned against the present one.
QString NakamaIzrakstKartiba(const QString& lauks, const QString& tagadeja);
QString NakamaIzrakstRinduKartiba(const QString& lauks, const QString& tagadeja);

// One page of the waybill list without its order; its conditions bound as parameters.
QString IzrakstPavadzSql(db::Connection& c, const IzrakstFiltrs& f, const IzrakstLietotajs& l, int lapa,
                         int lapasIzmers, db::Params& p);
// The lines of the waybill :ISPAVOUT, without order.
QString IzrakstRinduSql();
// The list's and the lines' columns (fields and aliases).
const QStringList& IzrakstPavadzKolonnas();
const QStringList& IzrakstRinduKolonnas();

// A waybill handed to an outside system can be neither changed nor deleted.
bool IrEksporteta(const db::Value& d365Sent, const QString& d365Id);
extern const QString EksportetaPavadzimeZina;

// An unpaid waybill past its pay-by day (a waybill due today is not yet late).
bool IrNokavets(double kopsumma, double apmUnAtgr, const db::Value& apmLidz, const QDate& sodien);

// The totals panel of one waybill.
struct PavadzimesSummasTeksti {
    QString BezPVN, PVN, Kopa, ValBezPVN, ValArPVN;
};
PavadzimesSummasTeksti PavadzimesSummas(db::Connection& c, qint64 isn);

// The paid and unpaid parts of the waybills a list holds.
using IzrakstSummas = ApmaksuSummas;
inline IzrakstSummas SummetSarakstu(db::DataSet& saraksts) {
    return SaskaititApmaksuSummas(saraksts);
}

// The search of the list as loaded: 0 date (text dd.mm.yyyy), 1 client key, 2 waybill number,
// 3 order number (both: the column begins with the text, case ignored). False and no move when
// nothing matches; core::Error for a date that is not a date.
bool MekletSaraksta(db::DataSet& saraksts, int veids, const QString& teksts, qint64 klients);

// Rights of the register for the user, read once.
struct IzrakstTiesibas {
    bool VarLabot = false, VarJaunu = false, VarDzest = false, VarAtbloket = false;
    bool VarAtgriezt = false, VarParvietot = false, VarInventarizet = false;
    bool AizliegtsAizvietot = false, AizliegtaNoapalosana = false;
    bool VarApmaksat = false, VarSummas = false;
    bool VarSanemt = false; // new receiving waybills
};
IzrakstTiesibas LasitIzrakstTiesibas(const Lietotajs& l);

// A menu entry's object name: the ASCII letters and digits of its caption and "1".
QString IzvelnesVards(const QString& teksts);
// Line entries that need the right to make waybills (besides the line buttons).
const QStringList& RinduJaunaIzvelnes();

// Which header and line entries may be enabled (by the entries' object names).
using PoguStavoklis = std::map<QString, bool>;
PoguStavoklis PavadzimesPogas(const IzrakstTiesibas& t, db::DataSet::State galva, bool eksporteta);
PoguStavoklis RinduPogas(const IzrakstTiesibas& t, db::DataSet::State rinda, bool eksporteta,
                         const QString& valuta);

// The register's own values kept between runs (key IzrakstOrder).
struct IzrakstIestatijumi {
    QString Kartiba, KartibaO_PRECE;
    int LastIsNodala = 1, LastIsAgents = 1, LastIsMasina = 1;
    int TekPZNr = 0;
    QString Serija, DarijumaVeids, KopProcents, SablonaFails;
    // Serija is this workstation's own: a new waybill was stored here (else the plain numbering
    // continues the series of the newest waybill)
    bool SerijaSava = false;
    int Height = 0, Width = 0; // 0: the design size
    int KasesKlients = 1;
    QMap<QString, bool> Iespejas; // check boxes and options by value name
    static const QStringList& IespejuNosaukumi();
};
void IeladetIzrakstIestatijumus(IzrakstIestatijumi& i);
void SaglabatIzrakstIestatijumus(const IzrakstIestatijumi& i);

// The defaults of a new waybill's header; the number and series are given already.
struct JaunaGalva {
    int Nodala = 1, Agents = 1, Masina = 1;
    bool KlientuAgentuLogs = false;
    QDate Datums;
    QString Numurs, Serija, DarijumaVeids, Lietotajs;
    QDateTime Ievadits;
    // the number and series are the program's proposal (PieskirtPZNumuru), not typed or copied
    bool NumursPiedavats = false;
};

// A header's values when its edit began (a new waybill: its starting values); the save compares
// with them.
struct GalvasSakums {
    int Nodala = 0;
    double Atlaide = 0, CitasIzm = 0, Citas2Izm = 0, Citas18 = 0, Citas2_18 = 0, Apmaksa = 0;
};
// The payment note of the log rows: empty, or the payment's old and new sums.
QString ApmaksasPiezime(double sakuma, double tagad);

// The numbering entries of the "Operācijas" menu, which follow "&Jauns".
const QStringList& JaunasPavadzimesIzvelnes();

// The data module of the sales register: the waybill list, the lines of the open waybill and the
// settings queries, all on the shared transaction. A post is committed at once, unless a unit
// (Vieniba) is open: then its commit or rollback decides for everything posted inside it.
class TIzrakstisanaDati {
public:
    explicit TIzrakstisanaDati(db::Connection& c);
    ~TIzrakstisanaDati();

    db::Connection& conn() const { return *m_conn; }
    db::DataSet O_PAVADZ, O_PRECE, N_ISI_DB, N_ISI2_DB, N_KL_STRV, qApmaksVeidi;
    int LapasIzmers = 1000;
    // The statement text the list last ran (without parameters).
    QString PedejaisSql;

    // Rebuilds the list for the filter, page and order and stands on `isn`. An empty page past
    // the first steps back. With `parlikt`, a waybill outside the filter moves the filter's dates
    // to it (zinojums shows the notice first).
    void MakeO_PAVADZSQL(IzrakstFiltrs& f, const IzrakstLietotajs& l, int& lapa, const QString& kartiba,
                         qint64 isn, bool parlikt, const std::function<void(const QString&)>& zinojums);
    void AtvertPavadzimesRindas(qint64 isPavout, const QString& kartiba);
    // Whether page `lapa` of the list is full, so that another may follow. Known from the rows the
    // grid has read, else counted with the order left out: the grid asks at every move, and reading
    // the page's thousand rows for it costs ten times the first block a title click shows.
    bool LapaPilna(int lapa);
    // The same when it is known without asking the database (from the rows read, or counted since).
    std::optional<bool> LapaPilnaZinama() const;
    qint64 TekosaPavadzime() const;
    bool PavadzimeEksporteta() const;
    // The one check before a change of the current waybill: true (after the notice) when it is
    // exported; a Part without a text of its own gives EksportetaPavadzimeZina.
    bool EksportaBloks(const std::function<void(const QString&)>& zinojums,
                       const QString& teksts = EksportetaPavadzimeZina) const;
    // The currency and rate of the open waybill's lines.
    QString RinduValuta() const { return m_valuta; }
    void AtvertIestatijumus();
    // Appends a new header (insert state, not posted) with the defaults of `g`.
    void JaunaPavadzime(const JaunaGalva& g);
    // Stores the header being inserted or edited as one unit: the post, the edit's discount
    // pushed into the lines, the stock moved by a department change and the totals after changed
    // costs are committed once or rolled back whole. The log row ("J" with the new key, "L" with
    // the changes taken before the post) follows the commit. Returns the stored key; throws
    // core::Error with the header left in its state. Browsing: nothing, 0. Just before the post the
    // number is checked again under its range's lock (PZNumursPedejais): a number another workstation
    // took since the header's check is put to `jautat`, and refused without one.
    qint64 SaglabatGalvu(TMainFormDati& sesija, const GalvasSakums& s, const QString& lietotajs,
                         bool varZemMinCen, const PZNumuraJautajums& jautat = {});
    // The duplicate-number answer of a save: a new header still carrying the number and series the
    // program proposed takes the next free number of its series without a word when another
    // workstation took that number meanwhile (the numbers stay gapless per series: the next one is
    // taken under the range's lock); a number the clerk typed or changed is put to `klerkam`. Asked
    // once however often the save's checks run.
    PZNumuraJautajums NumuraJautajums(PZNumuraJautajums klerkam);
    // A header being inserted takes its department's reverse-charge VAT flag (department 1 none).
    void IestatitPVNReverssNoNodalas();
    void AtvertStrukturvienibas(qint64 klients);

    class Vieniba {
    public:
        explicit Vieniba(TIzrakstisanaDati& d) : m_s(d.conn()) {}
        void commit() { m_s.commit(); }
        // opened inside another save, whose earlier writes it would hold while waiting
        bool ieklauta() const { return m_s.ieklauta(); }

    private:
        IzrVieniba m_s;
    };

private:
    void pecPost();
    db::Connection* m_conn;
    // the proposal the header being inserted was given; nullopt for a typed or copied number
    std::optional<std::pair<QString, QString>> m_piedavatais;
    QString m_valuta;
    QDate m_datums;
    double m_valKurss = 0;
    // LapaPilna's answer since the list was opened, and the rows read when it was counted: a fetch,
    // an insert or a removal asks again.
    int m_lapaPilnaPie = -1;
    bool m_lapaPilna = false;
};
