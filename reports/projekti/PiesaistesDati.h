#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

struct Lietotajs;

// Payments and orders attached to projects (O_PROJ_IZM): the candidate list, attaching wholly, by an
// amount or in the proportions of other documents' attachments, detaching, and the clients'
// standing projects. Every action is one save: all its rows or none.

// The table of an attached document.
enum class DokTabula { Apmaksa, Pasutijums };
QString TabulasVards(DokTabula t); // "O_APMAKS" or "O_PASPAV"

// One payment or order of the candidate list, with what is attached of it.
struct Kandidats {
    QString klients;
    qint64 isn = 0;
    double summa = 0;       // the document's total, without sign
    QString numurs;
    QDate datums;
    int sanemIzr = 0;       // payment SANEM_IZR or order PIEGADPIRCEJS
    DokTabula tabula = DokTabula::Apmaksa;
    qint64 pastavigais = 0; // the client's standing project
    qint64 klientaIsn = 0;
    QString projekts;       // names of the projects it is attached to, ", " between
    double piesaistits = 0; // attached amount, without sign
    double nepiesaistits() const { return summa - piesaistits; }
    QString zime() const { return sanemIzr == 1 ? QStringLiteral("-") : QStringLiteral("+"); }
    QString veids() const;  // "Apmaksa" or "Pasūtījums"
};

enum class KandidatuKartiba { Klients, Summa, Numurs, Datums };
struct KandidatuAtlase {
    bool tikaiPiesaistitie = false; // "Jau piesaistītie"; otherwise "Tikai nepiesaistītie"
    int veids = 0;                  // 0 both, 1 payments only, 2 orders only
    qint64 klientuGrupa = 0;        // a group key above 1 limits to clients directly in it
    bool visiDatumi = false;
    QDate no, lidz;                 // both ends included
    KandidatuKartiba kartiba = KandidatuKartiba::Datums;
};
std::vector<Kandidats> Kandidati(db::Connection& c, const KandidatuAtlase& a);

// Writes `dala` (a percentage with flag 0, an amount otherwise) of each document to the project,
// each with its log row; one save.
void PievienotProjektam(db::Connection& c, const Lietotajs& l, qint64 projekts,
                        const std::vector<Kandidats>& dokumenti, double dala, int flag,
                        const QString& nosaukums);

enum class SummasKluda { Nav, Nulle, Parsniedz };
// Whether `summa` may be attached of a document whose unattached amount is `nepiesaistits`.
SummasKluda ParbauditSummu(double summa, double nepiesaistits);

// The document put into memory for a distribution; isn 0 is an empty memory.
struct DokumentaAtmina {
    DokTabula tabula = DokTabula::Apmaksa;
    qint64 isn = 0;
    double summa = 0;
};
// One share of a distribution: the project, and the marked document whose number and date the log
// row carries.
struct SadalijumaDala {
    qint64 projekts = 0;
    double summa = 0;
    QString numurs;
    QDate datums;
};
enum class SadalijumaKluda { Nav, TuksaAtmina, NullesBaze };
// The shares of the memorised amount over the payment attachments of the marked documents, in
// proportion to them; they add up to the memorised amount in cents (the last takes the remainder).
SadalijumaKluda SadalijumaDalas(db::Connection& c, const DokumentaAtmina& atmina,
                                const std::vector<Kandidats>& iezimetie, std::vector<SadalijumaDala>& dalas);
// Writes those shares as amounts of the memorised document (its own table); one save.
SadalijumaKluda Sadalit(db::Connection& c, const Lietotajs& l, const DokumentaAtmina& atmina,
                        const std::vector<Kandidats>& iezimetie, const QString& nosaukums);

// Removes the documents' attachments to `projekts` (its own rows only), or to every project when
// `noVisiem`; a "D" log row each naming `projekts`; one save.
void Atvienot(db::Connection& c, const Lietotajs& l, qint64 projekts, bool noVisiem,
              const std::vector<Kandidats>& dokumenti);
// Attaches 100 % of each listed document whose client has a standing project to that project.
void PievienotJauZinamos(db::Connection& c, const Lietotajs& l, const std::vector<Kandidats>& dokumenti,
                         const QString& nosaukums);

// Moves the attachments (keys of O_PROJ_IZM) to the project; one save.
void MainitPiesaistuProjektu(db::Connection& c, const Lietotajs& l, const QList<qint64>& piesaistes,
                             qint64 projekts);
// Sets the clients' standing projects (client, project), or clears them (project 0); one save.
void IestatitPastavigosProjektus(db::Connection& c, const Lietotajs& l,
                                 const std::vector<std::pair<qint64, qint64>>& klientiUnProjekti);
