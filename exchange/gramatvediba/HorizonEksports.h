#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The Horizon accounting service over its REST interface: receiving, issued and return waybills sent
// as its documents, each split into rows by posting kind, marked with the key the service gave it;
// clients the service does not know are looked up by registration number or created there first.

// The Horizon tab's connection: address (every resource path appended as it stands), basic
// authentication, the limit to connect and as many more seconds for an answer, and a certificate
// trusted instead of the system's store when given.
struct HorizonPieeja {
    QString adrese, lietotajs, parole;
    int sekundes = 60;
    QString sertifikats;
};

// The document kinds, by the numbers a run is given.
enum class HorizonVeids { Sanemsana = 1, Izrakstisana = 3, Atgriesana = 4 };

// One row of the document query: a waybill and one distinct combination of its lines' VAT rate,
// reverse-VAT code, deposit flag (and their accounts, currency), with the amount K of those lines.
struct HorizonRinda {
    int isn = 0;
    QDate datums;
    QString nr, serija;
    double kopsumma = 0; // the waybill's amount the postings add up to
    QString pvnReverss, es, depozitatara;
    int precPvnReverss = 0;
    int nodala = 0, klients = 0, apmaksasVeids = -1, fromWhat = 0;
    double k = 0;
    double nodoklis = 0;
    QString klientaNos, regNr, pvnKods, adrese;
    qint64 klientaHorizonId = 0;
    QString nodalasHorizonId, nodalasNos;
    // the department's key as a number: 0 when none or not a whole number
    qint64 NodalasAtslega() const;
};

// One posting kind of O_QUIVOKONTI as the export reads it.
struct HorizonKonts {
    QString gnos;
    int nodala = 1;         // 1: every department
    int apmaksasVeids = -1; // -1: every payment kind
    QString tips, pamats, operacija, debets;
};

// Whether a posting kind takes a row of a document of the kind, and whether it carries the
// waybill's other costs and rounding remainder. Names count letter for letter.
enum class HorizonNem { Ne, Nem, NemArParnesumu };
HorizonNem HorizonVeidaNoteikums(HorizonVeids v, const QString& nosaukums, const HorizonRinda& r);

// What a waybill's postings carry besides their rows' own rounded amounts: its KOPSUMMA less those
// amounts, to the cent (the other costs KOPSUMMA holds and the rounding remainder).
double HorizonParnesums(const std::vector<HorizonRinda>& dokumenta);

// The postings of one waybill in their order: for each row, each posting kind that applies to the
// waybill's department and payment kind and takes the row, with the row's rounded amount; the first
// carrying kind that takes a row also gets the carry, once. Amounts of 0 give no posting. So the
// postings of a waybill whose rows are each taken once add up to its KOPSUMMA.
struct HorizonGramatojums {
    const HorizonKonts* konts = nullptr;
    double summa = 0;
};
std::vector<HorizonGramatojums> HorizonGramatojumi(HorizonVeids v, const std::vector<HorizonRinda>& dokumenta,
                                                   const std::vector<HorizonKonts>& konti);

// A posting kind's nomenclature key as a JSON number: its PAMATS up to the first "|", trimmed; nothing
// when that is not a whole number.
std::optional<QString> HorizonNomenklatura(const QString& pamats);
// The waybill's number as the service gets it: series "-" number, or the number alone.
QString HorizonNumuraTeksts(const HorizonRinda& r);

// The resource that receives a document, from its kind and the values of its last row.
QString HorizonResurss(HorizonVeids v, const HorizonRinda& pedeja);

// The text of one Horizon document: a header, one row per posting, in the order given; texts escaped.
class HorizonDokuments {
public:
    // `klientaAtslega` is the client's key in the service; `sakuma` the posting kind that starts it.
    HorizonDokuments(HorizonVeids v, const HorizonRinda& galva, const HorizonKonts& sakuma,
                     const QString& klientaAtslega);
    // One row of `summa` (its absolute value is sent) on the posting kind's nomenclature; false when
    // the kind's nomenclature key is not a whole number (nothing is added).
    bool Rinda(const HorizonKonts& konts, double summa);
    QByteArray Teksts() const;
    QString Tips() const { return m_tips; }
    QString NumuraTeksts() const { return m_nr; }

private:
    QString m_galva, m_tips, m_nr;
    QStringList m_rindas;
};

// The body of a new client card for the service.
QByteArray HorizonKlientaKarte(const HorizonRinda& r, int puse, const QString& operacija);
// The side of a waybill's client card: 2 supplier, 1 buyer.
int HorizonPuse(HorizonVeids v, int fromWhat);

// Where a run's messages go: boxes when the clerk pressed the button, the error log when the timer ran.
struct IHorizonZinas {
    virtual ~IHorizonZinas() = default;
    // a message shown as it stands
    virtual void Zina(const QString& teksts) = 0;
    // a failure under the export's tag
    virtual void Kluda(const QString& tags, const QString& teksts) = 0;
};

// One run of one document kind.
struct HorizonDarbs {
    HorizonPieeja pieeja;
    QDate no, lidz;
    db::Condition klienti;  // ISKLIENT
    db::Condition klGrupas; // ISKLGRUPA
    db::Condition agenti;   // O_PAVADZ.ISAGENTS, O_PAVOUT.ISAGENTS or O_ATGPAV.ISAGENTS, by the kind
};
struct HorizonEksportaRezultats {
    int nosutitas = 0;       // waybills the service took and that are marked
    int nenosutitas = 0;     // documents the service refused or that could not be sent
    bool partraukts = false; // a client could not be got: the kind's run ended there
};
// Sends the waybills of the period that are ready and not exported, one document each, and marks
// each one the service took with its key at once; the clients' keys got on the way are kept. A
// stop (core::Cancelled) between two waybills keeps those sent before. Refused (TiesibuAtteikums)
// before anything is sent unless the user may run the export.
HorizonEksportaRezultats EksportetUzHorizon(db::Connection& c, const Lietotajs& l, const HorizonDarbs& d,
                                            HorizonVeids v, IHorizonZinas& z, ui::IProgress& p);

// Deletes in the service the receiving and issued waybills of the period that hold its key, and
// clears the mark and key of each one the service confirms deleted (204). Returns how many. Refused
// (TiesibuAtteikums) before anything is sent unless the user may run the export.
int DzestHorizonEksportu(db::Connection& c, const Lietotajs& l, const HorizonPieeja& pieeja, const QDate& no,
                         const QDate& lidz, bool sanemsana, bool izrakstisana, IHorizonZinas& z,
                         ui::IProgress& p);
